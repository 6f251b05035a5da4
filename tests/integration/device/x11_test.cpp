// The X11 desktop against a private Xvfb server: window lookup by title, outer rectangle,
// cursor moves through XTest and a copy of a desktop rectangle.
#include "platform/desktop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class X11OnXvfb : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        for (int n = 180; n < 260; ++n)
            if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && !QFile::exists(QString("/tmp/.X%1-lock").arg(n))) {
                display = QString(":%1").arg(n);
                break;
            }
        ASSERT_FALSE(display.isEmpty());
        server.start(xvfb, {display, "-screen", "0", "1600x900x24", "-nolisten", "tcp"});
        ASSERT_TRUE(server.waitForStarted(5000));
        oldDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", display.toLocal8Bit());
        for (int i = 0; i < 100 && !dpy; ++i) {
            dpy = XOpenDisplay(display.toLocal8Bit().constData());
            if (!dpy)
                QThread::msleep(50);
        }
        ASSERT_NE(dpy, nullptr);
    }
    void TearDown() override
    {
        if (dpy)
            XCloseDisplay(dpy);
        if (server.state() != QProcess::NotRunning) {
            server.terminate();
            if (!server.waitForFinished(3000)) {
                server.kill();
                server.waitForFinished(3000);
            }
        }
        if (oldDisplay.isEmpty())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", oldDisplay);
    }
    Window makeWindow(const char *title, int x, int y, int w, int h, unsigned long colour)
    {
        const Window win = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), x, y, unsigned(w), unsigned(h), 0, 0, colour);
        XStoreName(dpy, win, title);
        XMapWindow(dpy, win);
        XSync(dpy, False);
        return win;
    }

    QString display;
    QByteArray oldDisplay;
    QProcess server;
    Display *dpy = nullptr;
};

} // namespace

TEST_F(X11OnXvfb, FindsMeasuresCapturesAndMovesTheMouse)
{
    std::unique_ptr<qv::Desktop> d = qv::createX11Desktop();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->available());
    makeWindow("Quorvantix 1.0 - BlueStacks App Player", 0, 0, 300, 200, 0x0000ff);
    const Window bs = makeWindow("BlueStacks App Player", 100, 50, 960, 540, 0xff0000);

    const auto found = qv::findWindowExtd(d->windows(), "bluestacks app player");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, quint64(bs));
    EXPECT_EQ(d->outerRect(found->id), QRect(100, 50, 960, 540));
    EXPECT_TRUE(d->bringToFront(found->id));

    // The server paints a newly mapped and raised window on its own time: give it a moment.
    QImage strip;
    for (int i = 0; i < 40; ++i) {
        strip = d->capture(QRect(1040, 100, 20, 490));
        if (strip.size() == QSize(20, 490) && strip.pixelColor(5, 5) == QColor(255, 0, 0))
            break;
        QThread::msleep(50);
    }
    ASSERT_EQ(strip.size(), QSize(20, 490));
    EXPECT_EQ(strip.pixelColor(5, 5), QColor(255, 0, 0));
    // Beyond the screen's edge the copy is black, never garbage.
    const QImage edge = d->capture(QRect(1590, 0, 20, 10));
    EXPECT_EQ(edge.pixelColor(15, 5), QColor(0, 0, 0));

    EXPECT_TRUE(d->moveCursor({580, 353}));
    EXPECT_TRUE(d->leftButton(true));
    EXPECT_TRUE(d->leftButton(false));
    Window root, child;
    int rx = 0, ry = 0, wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rx, &ry, &wx, &wy, &mask);
    EXPECT_EQ(rx, 580);
    EXPECT_EQ(ry, 353);

    XDestroyWindow(dpy, bs);
    XSync(dpy, False);
    EXPECT_FALSE(qv::findWindowExtd(d->windows(), "bluestacks app player"));
    EXPECT_TRUE(d->outerRect(quint64(bs)).isNull()); // a vanished window does not end the program
}
