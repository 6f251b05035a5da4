#pragma once
// A device for tests: serves pictures (a list of images, or picture files) as screenshots, takes
// scripted capture answers first (failures, error texts), and records every command it gets.
#include "device/controller.h"

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace qvtest {

class FakeController : public qv::Controller {
public:
    // Screenshots, in order; the last one repeats. Empty: a capture brings nothing.
    QList<QImage> frames;
    // Answers used before the frames, one per capture (see png() and failure()).
    QList<qv::CaptureData> answers;
    QString serialText = QStringLiteral("fake-device");
    // Every command, as "tap X Y", "swipe X1 Y1 X2 Y2 MS", "key K", "keys K xN", "text T",
    // "start P", "stop P", "shell A B ...", "screencap", "reconnect".
    QStringList calls;
    int captures = 0;
    // Duration each command reports, and whether it reached the device.
    qint64 commandMs = 1;
    bool reaches = true;

    QString linkName() const override { return QStringLiteral("fake"); }

    static qv::CaptureData png(const QImage &img)
    {
        qv::CaptureData d;
        d.started = true;
        QBuffer buf(&d.picture);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return d;
    }
    static qv::CaptureData failure(bool started, bool timedOut, const QByteArray &out, const QByteArray &err)
    {
        qv::CaptureData d;
        d.started = started;
        d.timedOut = timedOut;
        d.picture = out;
        d.said = err;
        return d;
    }
    // Frames read from picture files (a file that cannot be read gives a null frame).
    void loadFrames(const QStringList &files)
    {
        for (const QString &f : files)
            frames << QImage(f);
    }
    // The taps as points, in order.
    QList<QPoint> taps() const
    {
        QList<QPoint> out;
        for (const QString &c : calls) {
            const QStringList w = c.split(' ');
            if (w.value(0) == QLatin1String("tap"))
                out << QPoint(w[1].toInt(), w[2].toInt());
            else if (w.value(0) == QLatin1String("swipe") && w[1] == w[3] && w[2] == w[4])
                out << QPoint(w[1].toInt(), w[2].toInt());
        }
        return out;
    }

    QString serial() const override { return serialText; }
    qv::CaptureData screencap(int) override
    {
        record(QStringLiteral("screencap"));
        const int i = captures++;
        if (!answers.isEmpty())
            return answers.takeFirst();
        if (frames.isEmpty())
            return failure(true, false, {}, {});
        return png(frames.at(qMin(i, int(frames.size()) - 1)));
    }
    bool tap(int x, int y) override { return record(QStringLiteral("tap %1 %2").arg(x).arg(y)); }
    bool swipe(int x1, int y1, int x2, int y2, int ms) override
    {
        return record(QStringLiteral("swipe %1 %2 %3 %4 %5").arg(x1).arg(y1).arg(x2).arg(y2).arg(ms));
    }
    bool key(int k) override { return record(QStringLiteral("key %1").arg(k)); }
    bool keyRepeat(int k, int times) override { return record(QStringLiteral("keys %1 x%2").arg(k).arg(times)); }
    bool text(const QString &t) override { return record(QStringLiteral("text ") + t); }
    bool startApp(const QString &p) override { return record(QStringLiteral("start ") + p); }
    bool stopApp(const QString &p) override { return record(QStringLiteral("stop ") + p); }
    qv::CommandResult shell(const QStringList &argv) override
    {
        return {record(QStringLiteral("shell ") + argv.join(QLatin1Char(' '))), QString()};
    }
    void reconnect() override { calls << QStringLiteral("reconnect"); }

private:
    bool record(const QString &call)
    {
        calls << call;
        measured(commandMs, reaches);
        return reaches;
    }
};

} // namespace qvtest
