#include "fakes.h"

#include "device/adbcontroller.h"
#include "device/companion.h"
#include "device/devicestatus.h"
#include "device/input.h"
#include "vision/manifest.h"
#include "vision/screens.h"
#include "platform/namedlock.h"
#include "core/runstate.h"
#include "core/timescale.h"
#include "core/translations.h"

#include "support/fakescreen.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace qv;

namespace {

struct InputFixture : ::testing::Test {
    void SetUp() override
    {
        setTimeScale(0.001);
        state.Stoped = false;
        input.setController(&device);
        desk.wins = {{7, "BlueStacks App Player"}};
        desk.rects[7] = QRect(0, 0, 1280, 720);
        input.setDesktop(&desk);
        input.seed(42);
    }
    void TearDown() override { setTimeScale(1.0); }
    void mouseMode(const MouseGeometry &g)
    {
        state.UsarMouse = true;
        input.setGeometry(g);
    }
    QList<QPoint> moves() const
    {
        QList<QPoint> out;
        for (const QString &e : desk.events)
            if (e.startsWith("move ")) {
                const QStringList p = e.split(' ');
                out << QPoint(p[1].toInt(), p[2].toInt());
            }
        return out;
    }

    qvtest::FakeAdb fake;
    qvtest::FakeDesktop desk;
    RunState state;
    AdbController device{Adb("15555", "emulator-5554")};
    Input input{state};
};

MouseGeometry fullSize() { return geometryFromRect(7, QRect(0, 0, 1280, 720)); }

} // namespace

TEST(MouseGeometryMath, ProportionAndTitleStrip)
{
    const struct {
        int w, h;
        qint64 prop;
        int titulo;
    } cases[] = {
        {1280, 720, 10000, 0}, {1281, 720, 10008, 0}, {960, 540, 7500, 0},
        {960, 573, 7500, 33},  {1000, 563, 7812, 0},   {1001, 600, 7820, 33},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(proportionForWidth(c.w), c.prop) << c.w;
        EXPECT_EQ(titleStripFor(c.w, c.h), c.titulo) << c.w << "x" << c.h;
    }
    MouseGeometry g;
    g.WX = 100;
    g.WY = 50;
    g.WProporcional = 7500;
    g.Titulo = 33;
    EXPECT_EQ(toDesktop({640, 360}, g), QPoint(580, 353));
    EXPECT_EQ(toDesktop({0, 0}, g), QPoint(100, 83));
}

TEST_F(InputFixture, AdbTapIsAShortSwipeOnOnePointWithinRange)
{
    for (int i = 0; i < 25; ++i)
        input.ClicaMouseFixo(648, 629);
    const QList<QStringList> calls = fake.calls();
    ASSERT_EQ(calls.size(), 25);
    for (const QStringList &c : calls) {
        ASSERT_EQ(c.mid(0, 5), QStringList({"-P", "15555", "-s", "emulator-5554", "shell"}));
        const QStringList w = c[5].split(' ');
        ASSERT_EQ(w.size(), 7);
        EXPECT_EQ(w.mid(0, 2), QStringList({"input", "swipe"}));
        const int x = w[2].toInt(), y = w[3].toInt(), d = w[6].toInt();
        // fixed-point offset 0..9 plus the adb jitter 0..9
        EXPECT_TRUE(x >= 648 && x <= 666) << x;
        EXPECT_TRUE(y >= 629 && y <= 647) << y;
        EXPECT_EQ(w[4].toInt(), x);
        EXPECT_EQ(w[5].toInt(), y);
        EXPECT_TRUE(d >= 5 && d <= 10) << d;
    }
}

TEST_F(InputFixture, GuardsAndIdleCounter)
{
    state.TempoParado = 40;
    state.Stoped = true;
    input.ClicaMouse(100, 100);
    input.ClicaMouseFixo(100, 100);
    state.Stoped = false;
    input.ClicaMouseSimples(0, 0);
    EXPECT_TRUE(fake.calls().isEmpty());
    EXPECT_EQ(state.TempoParado, 40);

    state.ADBErro = true; // taps and drags wait until the capture works again
    input.ClickADB(10, 10);
    input.ArrastarADB(1, 1, 2, 2);
    EXPECT_TRUE(fake.calls().isEmpty());

    state.ADBErro = false;
    input.ClickADB(10, 10);
    EXPECT_EQ(fake.calls().size(), 1);
    EXPECT_EQ(state.TempoParado, 0);
    state.TempoParado = 9;
    input.ArrastarADB(1, 1, 2, 2);
    EXPECT_EQ(state.TempoParado, 0);
}

TEST_F(InputFixture, AdbDragKeepsOneOffsetForBothEnds)
{
    for (int i = 0; i < 15; ++i)
        input.ArrastarADB(121, 300, 680, 300);
    for (const QStringList &c : fake.calls()) {
        const QStringList w = c.last().split(' ');
        ASSERT_EQ(w.size(), 7);
        const int c1 = w[2].toInt() - 121, d1 = w[3].toInt() - 300;
        EXPECT_TRUE(c1 >= 0 && c1 <= 9 && d1 >= 0 && d1 <= 9);
        EXPECT_EQ(w[4].toInt() - 680, c1);
        EXPECT_EQ(w[5].toInt() - 300, d1);
        EXPECT_TRUE(w[6].toInt() >= 300 && w[6].toInt() <= 499);
    }
}

TEST_F(InputFixture, MouseTapIsScaledAndHoldsTheSharedLock)
{
    MouseGeometry g;
    g.window = 7;
    g.WX = 100;
    g.WY = 50;
    g.WProporcional = 7500;
    g.Titulo = 33;
    g.valid = true;
    mouseMode(g);
    input.ClickADB(640, 360);
    EXPECT_EQ(desk.events, QStringList({"front 7", "move 580 353", "down", "up"}));
    EXPECT_TRUE(fake.calls().isEmpty());
    NamedLock other("Connections");
    EXPECT_TRUE(other.tryLock()); // released after the tap
    other.unlock();

    desk.events.clear();
    input.ArrastarADB(0, 0, 1280, 0);
    ASSERT_EQ(moves().size(), 2);
    EXPECT_EQ(desk.events.value(2), "down");
    EXPECT_EQ(desk.events.last(), "up");
}

TEST_F(InputFixture, MouseModeWithoutWindowSendsNothing)
{
    mouseMode(MouseGeometry{});
    input.ClickADB(640, 360);
    EXPECT_TRUE(desk.events.isEmpty());
    EXPECT_TRUE(fake.calls().isEmpty());
}

TEST_F(InputFixture, TemplateTapStaysInsideTheTemplateEvenWithoutSize)
{
    mouseMode(fullSize());
    qvtest::FakeScreen screen;
    input.setFinder(&screen);
    state.FatorX = 0; // after a failed whole-screen search
    state.FatorY = 0;
    state.UltimaImagem = "SW-Batalha.bmp";
    QSignalSpy labels(&input, &Input::tapped);
    for (int i = 0; i < 30; ++i)
        input.ClicaMouse(677, 665);
    for (const QPoint &p : moves()) {
        EXPECT_TRUE(p.x() >= 677 && p.x() <= 686) << p.x();
        EXPECT_TRUE(p.y() >= 665 && p.y() <= 674) << p.y();
    }
    EXPECT_EQ(moves().size(), 30);
    EXPECT_EQ(screen.captures, 30);
    EXPECT_TRUE(labels.first().first().toString().endsWith("-SW-Batalha.bmp"));
    EXPECT_EQ(state.UltimaImagem, "SemImagem.bmp");
}

TEST_F(InputFixture, RememberedTapArea)
{
    mouseMode(fullSize());
    const QString name = "Arena-Refresh.bmp";
    state.lista = {QString("other.bmp").leftJustified(50) + "####1####1####2####2",
                        name.toUpper().leftJustified(50) + "##100##200##300##400"};
    EXPECT_EQ(rememberedTapArea(state.lista, name), QRect(QPoint(100, 200), QPoint(300, 400)));
    EXPECT_FALSE(rememberedTapArea({name.leftJustified(50) + "##1x0##200##300##400"}, name));
    for (int i = 0; i < 20; ++i) {
        state.UltimaImagem = name;
        input.ClicaMouseSimples(5, 5);
    }
    for (const QPoint &p : moves())
        EXPECT_TRUE(p.x() >= 100 && p.x() < 300 && p.y() >= 200 && p.y() < 400) << p.x() << "," << p.y();
    EXPECT_EQ(state.UltimaImagem, "SemImagem.bmp");

    desk.events.clear();
    input.ClicaMouseSimples(5, 5); // no remembered name: inside the 10 x 10 box
    ASSERT_EQ(moves().size(), 1);
    EXPECT_TRUE(moves()[0].x() >= 5 && moves()[0].x() <= 14);
}

TEST_F(InputFixture, CompanionModeSendsLines)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray received;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [&, s] { received += s->readAll(); });
    });
    Companion companion(device.adb(), server.serverPort());
    input.setCompanion(&companion);
    input.setClickMode(ClickMode::Companion);
    input.ClickADB(100, 200);
    input.ArrastarADB(10, 20, 30, 40);
    EXPECT_TRUE(fake.calls().isEmpty());
    const QList<QByteArray> lines = received.split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "tap 100 200\r");
    const QList<QByteArray> w = lines[1].trimmed().split(' ');
    ASSERT_EQ(w.size(), 6);
    EXPECT_EQ(w[0], "swipe");
    EXPECT_EQ(w[3].toInt() - w[1].toInt(), 20);
    EXPECT_TRUE(w[5].toInt() >= 300 && w[5].toInt() <= 499);

    server.close();
    Companion nobody(device.adb(), server.serverPort());
    EXPECT_FALSE(nobody.EnviarComandoTCP("tap 1 1"));
    EXPECT_FALSE(nobody.lastError().isEmpty());
}

TEST_F(InputFixture, CompanionStartCommands)
{
    qputenv("FAKE_ADB_OUT", "package:com.example.androidtouchservice\n    versionName=2.0\n");
    Companion companion(device.adb(), 19876);
    EXPECT_EQ(companion.StartVedirEvedudi(), "");
    const QList<QStringList> calls = fake.calls();
    QStringList tails;
    for (const QStringList &c : calls)
        tails << c.mid(4).join(' ');
    ASSERT_EQ(tails.size(), 6);
    EXPECT_EQ(tails[0], "shell pm list packages com.example.androidtouchservice");
    EXPECT_TRUE(tails[2].startsWith("push /"));
    EXPECT_TRUE(tails[2].endsWith(" /sdcard/Android/data/com.example.androidtouchservice/files/port.txt"));
    EXPECT_EQ(tails[3], "shell settings put secure enabled_accessibility_services "
                        "com.example.androidtouchservice/com.example.androidtouchservice.TouchAccessibilityService");
    EXPECT_EQ(tails[4], "shell settings put secure accessibility_enabled 1");
    EXPECT_EQ(tails[5], "forward tcp:19876 tcp:19876");

    // Outdated app and no archive: a clear message, nothing installed.
    fake.clear();
    qputenv("FAKE_ADB_OUT", "package:com.example.androidtouchservice\n    versionName=1.0\n");
    const QString problem = companion.StartVedirEvedudi();
    EXPECT_TRUE(problem.contains("VedirEvedudi.zip")) << problem.toStdString();
    EXPECT_EQ(fake.calls().size(), 2);
    qunsetenv("FAKE_ADB_OUT");
}

TEST_F(InputFixture, HumanisedPauses)
{
    QSignalSpy status(&DeviceEvents::instance(), &DeviceEvents::status);
    input.setHumanization(false);
    input.HumanizarTempo();
    EXPECT_EQ(status.count(), 0);
    input.setHumanization(true);
    state.TempoParado = 12;
    input.HumanizarTempoDim();
    ASSERT_EQ(status.count(), 1);
    EXPECT_EQ(status.first().first().toString(), Translations::instance().text(170));
    EXPECT_EQ(state.TempoParado, 0);
    for (int i = 0; i < 200; ++i) {
        const int r = input.Random(2500);
        ASSERT_TRUE(r >= 0 && r < 2500);
    }
    EXPECT_EQ(input.Random(0), 0);
    EXPECT_EQ(input.Random(-3), 0);
}

TEST_F(InputFixture, MapScroll)
{
    int round = 0;
    qvtest::FakeScreen screen;
    screen.onLocate = [&](const QString &name) -> QPoint {
        if (name == "Back-MAP.bmp")
            return {1180, 640};
        if (name == "Mapa-LadoDireito.bmp")
            return ++round == 3 ? QPoint(1090, 110) : QPoint();
        return {};
    };
    input.setFinder(&screen);
    EXPECT_TRUE(input.ArrastarTela("D"));
    EXPECT_EQ(fake.calls().size(), 3);
    EXPECT_EQ(screen.captures, 3);
    for (const QStringList &c : fake.calls()) {
        const QStringList w = c.last().split(' ');
        EXPECT_GE(w[2].toInt(), 1000);
        EXPECT_LT(w[4].toInt(), 370);
    }
    EXPECT_FALSE(input.ArrastarTela("X"));
    fake.clear();
    EXPECT_FALSE(input.ArrastarTela("E")); // never reaches the left side
    EXPECT_EQ(fake.calls().size(), 10);

    qvtest::FakeScreen blank;
    input.setFinder(&blank);
    fake.clear();
    EXPECT_FALSE(input.ArrastarTela("D")); // not on the map
    EXPECT_TRUE(fake.calls().isEmpty());
}

TEST_F(InputFixture, MapDragSearchesTheSameRectanglesAsTheManifest)
{
    // The map drag looks for its landmarks itself; its rectangles must be the right/bottom-exclusive
    // ones every other search of the same picture uses.
    qvtest::FakeScreen screen;
    screen.onLocate = [](const QString &name) -> QPoint {
        if (name == "Back-MAP.bmp")
            return {1180, 640};
        if (name == "RR-BannerGoddessAmeriasBlessing.bmp")
            return {1130, 40};
        return {};
    };
    input.setFinder(&screen);
    EXPECT_FALSE(input.ArrastarTela("E"));
    EXPECT_FALSE(input.ArrastarTela("D"));
    for (const DeviceSearch &d : {mapdrag::kBackMap, mapdrag::kBanner, mapdrag::kRightEdge, mapdrag::kLeftEdge,
                                  mapdrag::kLeftEdgeReroll})
        ASSERT_TRUE(screen.areas.contains(d.file)) << d.file;
    int elsewhere = 0;
    for (auto it = screen.areas.cbegin(); it != screen.areas.cend(); ++it)
        for (const ManifestEntry &e : manifest())
            if (it.key() == QLatin1String(e.search.file)) {
                EXPECT_EQ(it.value(), e.search.area) << e.group << " " << e.search.file;
                elsewhere += QLatin1String(e.group) != QLatin1String("Device");
            }
    EXPECT_EQ(screen.areas.value("Back-MAP.bmp"), screens::kBackMAP.area);
    EXPECT_GE(elsewhere, 1) << "Back-MAP is also searched by the watchdog";
}
