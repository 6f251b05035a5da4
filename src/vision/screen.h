#pragma once
// The port every activity, rule table and drop routine uses to look at the game and act on it:
// find a template on the current screenshot, tap what was found or a fixed point, wait, take a
// new screenshot. The engine implements it over its vision and input; tests put in their own.
#include "vision/manifest.h"

#include <QPoint>
#include <QSize>

namespace qv {

// A search result: where the template's top-left corner was found and its size. (0, 0) means
// not found, as the game logic has always tested it.
struct Match {
    QPoint pos;
    QSize size;
    const char *name = nullptr;

    bool found() const { return pos.x() > 0 && pos.y() > 0; }
    explicit operator bool() const { return found(); }
    operator QPoint() const { return pos; }
    int x() const { return pos.x(); }
    int y() const { return pos.y(); }
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual Match find(const TemplateSearch &s) = 0;   // on the current screenshot; not found while stopped
    virtual void tapFound(const QPoint &at) = 0;       // inside the template found last; waits, new screenshot
    virtual void tapFixed(int x, int y) = 0;           // near a fixed point; waits, new screenshot
    virtual void plainTap(int x, int y) = 0;           // one tap, no wait
    virtual void wait(int ms) = 0;
    virtual void capture() = 0;                        // a new screenshot
    virtual bool stopped() const = 0;                  // `Stoped`: nothing more is tried

    bool sees(const TemplateSearch &s) { return find(s).found(); }
    // Taps the match when there is one; true when it tapped.
    bool tapIfFound(const TemplateSearch &s)
    {
        const Match m = find(s);
        if (m)
            tapFound(m.pos);
        return m.found();
    }
};

} // namespace qv
