// X11 + XTest desktop. Xlib is included last and only here: its macros (None, Bool, Status)
// collide with Qt names.
#include "platform/desktop.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace qv {
namespace {

// A window that vanishes between listing and use raises BadWindow; Xlib's default handler would
// end the process.
int ignoreXErrors(Display *, XErrorEvent *) { return 0; }

class X11Desktop final : public Desktop {
public:
    explicit X11Desktop(Display *dpy) : dpy_(dpy), root_(DefaultRootWindow(dpy)) {}
    ~X11Desktop() override { XCloseDisplay(dpy_); }

    bool available() const override { return true; }
    QString unavailableReason() const override { return {}; }

    QList<TopLevelWindow> windows() const override
    {
        QList<TopLevelWindow> out;
        const QList<Window> ids = clientList();
        for (Window w : ids) {
            const QString title = titleOf(w);
            if (!title.isEmpty())
                out.append({quint64(w), title});
        }
        return out;
    }

    QRect outerRect(quint64 id) const override
    {
        XWindowAttributes attr;
        if (!XGetWindowAttributes(dpy_, Window(id), &attr))
            return {};
        int x = 0, y = 0;
        Window child;
        if (!XTranslateCoordinates(dpy_, Window(id), root_, 0, 0, &x, &y, &child))
            return {};
        // Frame drawn by the window manager around the client (left, right, top, bottom).
        long ext[4] = {0, 0, 0, 0};
        const QList<long> frame = cardinals(Window(id), "_NET_FRAME_EXTENTS");
        for (int i = 0; i < 4 && i < frame.size(); ++i)
            ext[i] = frame[i];
        return QRect(int(x - ext[0]), int(y - ext[2]), int(attr.width + ext[0] + ext[1]),
                     int(attr.height + ext[2] + ext[3]));
    }

    bool bringToFront(quint64 id) override
    {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = Window(id);
        ev.xclient.message_type = XInternAtom(dpy_, "_NET_ACTIVE_WINDOW", False);
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = 2; // request from a pager-like tool: honoured by most managers
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(dpy_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
        XRaiseWindow(dpy_, Window(id));
        XSync(dpy_, False);
        return true;
    }

    QImage capture(const QRect &r) const override
    {
        QImage img(qMax(0, r.width()), qMax(0, r.height()), QImage::Format_RGB888);
        img.fill(Qt::black);
        if (img.isNull())
            return img;
        XWindowAttributes rootAttr;
        XGetWindowAttributes(dpy_, root_, &rootAttr);
        const QRect clipped = r.intersected(QRect(0, 0, rootAttr.width, rootAttr.height));
        if (clipped.isEmpty())
            return img;
        XImage *xi = XGetImage(dpy_, root_, clipped.x(), clipped.y(), unsigned(clipped.width()),
                               unsigned(clipped.height()), AllPlanes, ZPixmap);
        if (!xi)
            return img;
        const int dx = clipped.x() - r.x(), dy = clipped.y() - r.y();
        const unsigned long rm = xi->red_mask, gm = xi->green_mask, bm = xi->blue_mask;
        const auto channel = [](unsigned long pixel, unsigned long mask) {
            if (!mask)
                return 0;
            int shift = 0;
            while (!((mask >> shift) & 1))
                ++shift;
            const unsigned long max = mask >> shift;
            return int(((pixel & mask) >> shift) * 255 / max);
        };
        for (int y = 0; y < clipped.height(); ++y) {
            uchar *line = img.scanLine(y + dy);
            for (int x = 0; x < clipped.width(); ++x) {
                const unsigned long p = XGetPixel(xi, x, y);
                uchar *px = line + (x + dx) * 3;
                px[0] = uchar(channel(p, rm));
                px[1] = uchar(channel(p, gm));
                px[2] = uchar(channel(p, bm));
            }
        }
        XDestroyImage(xi);
        return img;
    }

    bool moveCursor(const QPoint &p) override
    {
        const bool ok = XTestFakeMotionEvent(dpy_, -1, p.x(), p.y(), CurrentTime);
        // Wait until the server has moved the cursor, so whoever looks next sees it there.
        XSync(dpy_, False);
        return ok;
    }

    bool leftButton(bool down) override
    {
        const bool ok = XTestFakeButtonEvent(dpy_, 1, down ? True : False, CurrentTime);
        XSync(dpy_, False);
        return ok;
    }

private:
    QList<long> cardinals(Window w, const char *property) const
    {
        QList<long> out;
        Atom type;
        int format;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        const Atom prop = XInternAtom(dpy_, property, False);
        if (XGetWindowProperty(dpy_, w, prop, 0, 1 << 16, False, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success &&
            data && format == 32) {
            const long *values = reinterpret_cast<const long *>(data);
            for (unsigned long i = 0; i < count; ++i)
                out << values[i];
        }
        if (data)
            XFree(data);
        return out;
    }

    QList<Window> clientList() const
    {
        QList<Window> out;
        const QList<long> managed = cardinals(root_, "_NET_CLIENT_LIST");
        if (!managed.isEmpty()) {
            for (long w : managed)
                out << Window(w);
            return out;
        }
        // No EWMH window manager: the root's children are the top-level windows.
        Window rootRet, parent;
        Window *children = nullptr;
        unsigned int n = 0;
        if (XQueryTree(dpy_, root_, &rootRet, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n; ++i)
                out << children[i];
            if (children)
                XFree(children);
        }
        return out;
    }

    QString titleOf(Window w) const
    {
        Atom type;
        int format;
        unsigned long count = 0, after = 0;
        unsigned char *data = nullptr;
        const Atom netName = XInternAtom(dpy_, "_NET_WM_NAME", False);
        const Atom utf8 = XInternAtom(dpy_, "UTF8_STRING", False);
        QString title;
        if (XGetWindowProperty(dpy_, w, netName, 0, 4096, False, utf8, &type, &format, &count, &after, &data) ==
                Success &&
            data && count > 0)
            title = QString::fromUtf8(reinterpret_cast<const char *>(data), int(count));
        if (data)
            XFree(data);
        if (title.isEmpty()) {
            char *name = nullptr;
            if (XFetchName(dpy_, w, &name) && name) {
                title = QString::fromLocal8Bit(name);
                XFree(name);
            }
        }
        return title;
    }

    Display *dpy_;
    Window root_;
};

} // namespace

std::unique_ptr<Desktop> createX11Desktop()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    XSetErrorHandler(ignoreXErrors);
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return nullptr;
    int ev = 0, err = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy, &ev, &err, &major, &minor)) {
        XCloseDisplay(dpy);
        return nullptr;
    }
    return std::make_unique<X11Desktop>(dpy);
}

} // namespace qv
