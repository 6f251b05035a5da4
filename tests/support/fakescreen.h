#pragma once
// A scripted Screen for tests: searches answer from a table of shown templates (or a function),
// taps, waits and captures are recorded, and each can be given a reaction.
#include "device/finder.h"
#include "vision/screen.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace qvtest {

class FakeScreen : public qv::Screen, public qv::TemplateFinder {
public:
    // Template file name -> where it shows (any rectangle). onFind, when set, answers instead.
    QHash<QString, QPoint> shown;
    std::function<QPoint(const qv::TemplateSearch &)> onFind;
    std::function<void(const QPoint &)> onTapFound;
    std::function<void(int x, int y)> onTapFixed;
    std::function<void(int x, int y)> onPlainTap;
    std::function<void()> onCapture;
    std::function<bool()> onStopped;
    std::function<QPoint(const QString &name)> onLocate; // input's searches by file name
    bool isStopped = false;

    QStringList searched; // file names, in order
    QHash<QString, QRect> areas; // locate(): the last rectangle asked for each file
    QStringList taps;     // "found X,Y", "fixed X,Y", "plain X,Y"
    int captures = 0;
    int waitedMs = 0;

    qv::Match find(const qv::TemplateSearch &s) override
    {
        const QString file = QString::fromLatin1(s.file);
        searched << file;
        qv::Match m;
        if (stopped())
            return m;
        m.pos = onFind ? onFind(s) : shown.value(file);
        if (m.found())
            m.name = s.file;
        return m;
    }
    void tapFound(const QPoint &at) override
    {
        taps << QStringLiteral("found %1,%2").arg(at.x()).arg(at.y());
        if (onTapFound)
            onTapFound(at);
    }
    void tapFixed(int x, int y) override
    {
        taps << QStringLiteral("fixed %1,%2").arg(x).arg(y);
        if (onTapFixed)
            onTapFixed(x, y);
    }
    void plainTap(int x, int y) override
    {
        taps << QStringLiteral("plain %1,%2").arg(x).arg(y);
        if (onPlainTap)
            onPlainTap(x, y);
    }
    void wait(int ms) override { waitedMs += ms; }
    void capture() override
    {
        ++captures;
        if (onCapture)
            onCapture();
    }
    bool stopped() const override { return onStopped ? onStopped() : isStopped; }

    // For input and game control: the same table by file name.
    QPoint locate(const QString &name, int, const QRect &area) override
    {
        searched << name;
        areas[name] = area;
        if (stopped())
            return {};
        return onLocate ? onLocate(name) : shown.value(name);
    }
    void refresh() override { capture(); }
};

} // namespace qvtest
