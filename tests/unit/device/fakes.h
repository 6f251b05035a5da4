#pragma once
// Test stand-ins: an adb that records its arguments (a shell script behind the real runner, so
// the command shapes are checked exactly as they leave the program) and a desktop that records
// mouse events.
#include "platform/desktop.h"
#include "core/datadir.h"
#include "core/store.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace qvtest {

// adb replaced by a script: each call appends its arguments, joined by '|', as one line to the
// log. FAKE_ADB_OUT (printed), FAKE_ADB_EXIT and FAKE_ADB_SLEEP steer it.
class FakeAdb {
public:
    FakeAdb()
    {
        qv::setDataDir(dir.path());
        script = dir.filePath("fake-adb.sh");
        logPath = dir.filePath("adb.log");
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\n"
                "for a in \"$@\"; do printf '%s|' \"$a\"; done >> \"$FAKE_ADB_LOG\"\n"
                "echo >> \"$FAKE_ADB_LOG\"\n"
                "[ -n \"$FAKE_ADB_SLEEP\" ] && sleep \"$FAKE_ADB_SLEEP\"\n"
                "[ -n \"$FAKE_ADB_OUT\" ] && printf '%s' \"$FAKE_ADB_OUT\"\n"
                "exit ${FAKE_ADB_EXIT:-0}\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qv::store::setValue("Paths/adb", script);
        qputenv("FAKE_ADB_LOG", logPath.toLocal8Bit());
        qunsetenv("FAKE_ADB_OUT");
        qunsetenv("FAKE_ADB_EXIT");
        qunsetenv("FAKE_ADB_SLEEP");
    }
    ~FakeAdb()
    {
        qv::store::remove("Paths/adb");
        qunsetenv("FAKE_ADB_LOG");
    }
    // One entry per adb call, each a list of its arguments.
    QList<QStringList> calls() const
    {
        QList<QStringList> out;
        QFile f(logPath);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray &line : f.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            QStringList args = QString::fromUtf8(line).split('|');
            args.removeLast(); // after the trailing separator
            out << args;
        }
        return out;
    }
    void clear() { QFile::remove(logPath); }

    QTemporaryDir dir;
    QString script, logPath;
};

class FakeDesktop : public qv::Desktop {
public:
    bool available() const override { return true; }
    QString unavailableReason() const override { return {}; }
    QList<qv::TopLevelWindow> windows() const override { return wins; }
    QRect outerRect(quint64 id) const override { return rects.value(id); }
    bool bringToFront(quint64 id) override
    {
        events << QString("front %1").arg(id);
        return true;
    }
    QImage capture(const QRect &r) const override
    {
        captured << r;
        QImage img(r.size(), QImage::Format_RGB888);
        img.fill(Qt::gray);
        return img;
    }
    bool moveCursor(const QPoint &p) override
    {
        events << QString("move %1 %2").arg(p.x()).arg(p.y());
        return true;
    }
    bool leftButton(bool down) override
    {
        events << (down ? "down" : "up");
        return true;
    }

    QList<qv::TopLevelWindow> wins;
    QHash<quint64, QRect> rects;
    QStringList events;
    mutable QList<QRect> captured;
};

} // namespace qvtest
