#include "platform/hotkeys.h"

#include <QSocketNotifier>
#include <QStringList>

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace qv {

QList<HotKey> runHotKeys()
{
    return {{1, "Alt+F5"}, {2, "Alt+F6"}, {3, "Alt+F7"}, {4, "Alt+F8"}, {5, "Alt+F9"}};
}

namespace {

// Set by the error handler while a grab is checked: another client holds the key (BadAccess).
bool g_grabFailed = false;
int catchGrabError(Display *, XErrorEvent *e)
{
    if (e->error_code == BadAccess)
        g_grabFailed = true;
    return 0;
}

struct ParsedKey {
    KeySym sym = NoSymbol;
    unsigned mods = 0;
};

ParsedKey parseKey(const QString &text)
{
    ParsedKey out;
    const QStringList parts = text.split('+');
    for (int i = 0; i < parts.size(); ++i) {
        const QString p = parts.at(i).trimmed();
        if (i + 1 < parts.size()) {
            if (p.compare("Alt", Qt::CaseInsensitive) == 0)
                out.mods |= Mod1Mask;
            else if (p.compare("Ctrl", Qt::CaseInsensitive) == 0)
                out.mods |= ControlMask;
            else if (p.compare("Shift", Qt::CaseInsensitive) == 0)
                out.mods |= ShiftMask;
            else
                return {};
        } else {
            out.sym = XStringToKeysym(p.toLatin1().constData());
        }
    }
    return out;
}

// Caps Lock and Num Lock must not stop a key from working, so each key is grabbed with every
// combination of them.
constexpr unsigned kLockCombos[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

} // namespace

struct GlobalHotKeys::X11 {
    Display *dpy = nullptr;
    Window root = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    struct Grab {
        int id;
        int keycode;
        unsigned mods;
    };
    QList<Grab> grabs;
};

GlobalHotKeys::GlobalHotKeys(QObject *parent) : QObject(parent) {}

GlobalHotKeys::~GlobalHotKeys()
{
    unregisterAll();
    if (x_ && x_->dpy) {
        x_->notifier.reset();
        XCloseDisplay(x_->dpy);
    }
}

bool GlobalHotKeys::active() const { return x_ && !x_->grabs.isEmpty(); }

void GlobalHotKeys::unregisterAll()
{
    if (!x_ || !x_->dpy)
        return;
    for (const auto &g : std::as_const(x_->grabs))
        for (unsigned lock : kLockCombos)
            XUngrabKey(x_->dpy, g.keycode, g.mods | lock, x_->root);
    x_->grabs.clear();
    XFlush(x_->dpy);
}

bool GlobalHotKeys::registerKeys(const QList<HotKey> &keys)
{
    problem_.clear();
    if (!x_) {
        x_ = std::make_unique<X11>();
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !(x_->dpy = XOpenDisplay(nullptr))) {
            problem_ = QStringLiteral("Global hot keys are not available: no X11 display (only the window's own keys work).");
            return false;
        }
        x_->root = DefaultRootWindow(x_->dpy);
        x_->notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(x_->dpy), QSocketNotifier::Read);
        connect(x_->notifier.get(), &QSocketNotifier::activated, this, [this] {
            while (XPending(x_->dpy)) {
                XEvent ev;
                XNextEvent(x_->dpy, &ev);
                if (ev.type != KeyPress)
                    continue;
                const unsigned mods = ev.xkey.state & (ShiftMask | ControlMask | Mod1Mask);
                for (const auto &g : std::as_const(x_->grabs))
                    if (g.keycode == int(ev.xkey.keycode) && g.mods == mods) {
                        Q_EMIT activated(g.id);
                        break;
                    }
            }
        });
    }
    if (!x_->dpy) {
        problem_ = QStringLiteral("Global hot keys are not available: no X11 display (only the window's own keys work).");
        return false;
    }
    unregisterAll();

    QStringList taken, bad;
    for (const HotKey &k : keys) {
        const ParsedKey p = parseKey(k.key);
        const int code = p.sym == NoSymbol ? 0 : XKeysymToKeycode(x_->dpy, p.sym);
        if (code == 0) {
            bad << k.key;
            continue;
        }
        // Grab errors arrive asynchronously: sync under our own handler to see them for this key.
        g_grabFailed = false;
        XSync(x_->dpy, False);
        auto previous = XSetErrorHandler(catchGrabError);
        for (unsigned lock : kLockCombos)
            XGrabKey(x_->dpy, code, p.mods | lock, x_->root, False, GrabModeAsync, GrabModeAsync);
        XSync(x_->dpy, False);
        XSetErrorHandler(previous);
        if (g_grabFailed) {
            for (unsigned lock : kLockCombos)
                XUngrabKey(x_->dpy, code, p.mods | lock, x_->root);
            taken << k.key;
            continue;
        }
        x_->grabs.append({k.id, code, p.mods});
    }
    XFlush(x_->dpy);
    QStringList parts;
    if (!taken.isEmpty())
        parts << QStringLiteral("%1 already used by another program").arg(taken.join(", "));
    if (!bad.isEmpty())
        parts << QStringLiteral("%1 unknown on this keyboard").arg(bad.join(", "));
    if (!parts.isEmpty())
        problem_ = QStringLiteral("Global hot keys not registered: %1 (the window's own keys still work).")
                       .arg(parts.join("; "));
    return parts.isEmpty();
}

} // namespace qv
