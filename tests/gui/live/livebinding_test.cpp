// The window's live parts on an engine with a scripted device: the log panel fills and "Show
// messages in the panel" hides it; the live picture shows the last capture; a device that stops
// answering shows its notice, stops the run with its reason after the limit and notifies; the
// webhook posts its JSON to a listener, and a webhook that fails is logged and nothing more.
#include "core/log.h"
#include "engine/bot.h"
#include "settings/tdm.h"
#include "ui/live/livebinding.h"
#include "ui/live/livepreview.h"
#include "ui/live/logpanel.h"
#include "ui/live/notifier.h"
#include "ui/main/tfrmmain.h"
#include "ui/run/runbinding.h"

#include <QDockWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include "support/enginefixture.h"
#include "support/fakecontroller.h"

using namespace qv;
using namespace qv::ui;

namespace {

struct LiveTest : ::testing::Test {
    enginetest::EngineFixture env;
    std::unique_ptr<Bot> bot;
    qvtest::FakeController device;
    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<RunBinding> binding;
    std::unique_ptr<LiveBinding> live;
    QStringList notes;

    void SetUp() override
    {
        ASSERT_TRUE(env.init(QString::fromLatin1(enginetest::EngineFixture::kSerial), 0.001));
        ASSERT_TRUE(env.openTaskDatabase());
        bot = env.makeEngine();
        bot->setController(&device);
        bot->setShutdownAction([] {});
        bot->setMonitorPower([](bool) {});
        w = std::make_unique<TfrmMain>(bot->settings());
        RunBindingOptions o;
        o.showMessage = [](const QString &) {};
        o.askYesNo = [](const QString &) { return false; };
        o.useTray = false;
        o.useGlobalHotKeys = false;
        binding = std::make_unique<RunBinding>(*bot, *w, o);
        live = std::make_unique<LiveBinding>(*bot, *w);
        live->notifier()->desktop = [this](const QString &title, const QString &body) { notes << title + ": " + body; };
        w->show();
    }
    void TearDown() override
    {
        live.reset();
        binding.reset();
        w.reset();
        bot.reset();
    }
};

QImage frame(QColor c)
{
    QImage img(1280, 720, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

} // namespace

TEST_F(LiveTest, LogPanelFillsAndTheBoxHidesIt)
{
    bot->settings().setChecked(Ctl::chkPainelMsg, true);
    EXPECT_TRUE(live->logDock()->isVisible());
    bot->showStatus("Running dungeon");
    log::warning("Template missing or unreadable: x.png");
    log::error("Something broke");
    const QString text = live->logPanel()->text();
    EXPECT_TRUE(text.contains("Running dungeon"));
    EXPECT_TRUE(text.contains("Template missing or unreadable: x.png"));
    EXPECT_TRUE(text.contains("Something broke"));
    EXPECT_EQ(live->logPanel()->lineCount(), 3);
    bot->settings().setChecked(Ctl::chkPainelMsg, false);
    EXPECT_FALSE(live->logDock()->isVisible());
}

TEST_F(LiveTest, PanelKeepsTheLastLinesOnly)
{
    for (int i = 0; i < LogPanel::kMaxLines + 20; ++i)
        live->logPanel()->addLine('I', QString("line %1").arg(i));
    EXPECT_EQ(live->logPanel()->lineCount(), LogPanel::kMaxLines);
    EXPECT_FALSE(live->logPanel()->text().contains("line 19\n"));
    EXPECT_TRUE(live->logPanel()->text().endsWith(QString("line %1").arg(LogPanel::kMaxLines + 19)));
}

TEST_F(LiveTest, PreviewShowsTheLastCaptureAndTheConnection)
{
    device.frames = {frame(Qt::blue), frame(Qt::green)};
    bot->capture();
    bot->capture();
    const QImage shown = live->preview()->picture();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(device.captures, 2) << "the preview takes no captures of its own";
    live->refreshConnection();
    EXPECT_TRUE(live->connectionLabel()->text().contains("last capture 0 s ago")) << qPrintable(live->connectionLabel()->text());
}

TEST_F(LiveTest, LostDeviceShowsItsNoticeThenStopsWithTheReasonAndNotifies)
{
    bot->settings().setIndex(Ctl::rgClicks, 1);
    bot->settings().setNumber(Ctl::edtDeviceLostMinutes, 1); // one game minute: 60 ms here
    QStringList statuses;
    QObject::connect(bot.get(), &Bot::statusText, [&](const QString &t) { statuses << t; });
    QString endedWhy;
    QObject::connect(bot.get(), &Bot::runEnded, [&](const QString &why, const QString &) { endedWhy = why; });
    // No frames: every capture fails.
    bot->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bot->phase() == RunPhase::Stopped && !endedWhy.isEmpty(); }, 30000));
    EXPECT_EQ(endedWhy, "device-lost");
    EXPECT_EQ(bot->stopWhy(), "device-lost");
    EXPECT_FALSE(statuses.filter(QRegularExpression("^Device not reachable since \\d\\d:\\d\\d:\\d\\d — retrying \\(\\d+\\)$")).isEmpty())
        << qPrintable(statuses.join('\n'));
    EXPECT_TRUE(statuses.last().startsWith("Stopped: the device has not answered since")) << qPrintable(statuses.last());
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].startsWith("Quorvantix: error: Stopped: the device has not answered")) << qPrintable(notes[0]);
    EXPECT_TRUE(live->logPanel()->text().contains("Stopped: the device has not answered"));
}

TEST_F(LiveTest, StopByTheUserSaysSoAndNotifies)
{
    device.frames = {frame(Qt::black)};
    bot->settings().setIndex(Ctl::rgClicks, 1);
    bot->start();
    ASSERT_NE(bot->phase(), RunPhase::Stopped);
    bot->stop();
    EXPECT_EQ(bot->stopWhy(), "user");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0], "Quorvantix: run stopped: Stopped by the user");
}

// A step that was inside a wait when Stop came finishes afterwards and shows its own status: the
// log keeps it, but the status bar keeps saying why the run stopped until the next Start.
TEST_F(LiveTest, TheStopSentenceStaysInTheStatusBarUntilTheNextStart)
{
    device.frames = {frame(Qt::black)};
    bot->settings().setIndex(Ctl::rgClicks, 1);
    const QLabel *status = w->findChild<QLabel *>("lblStatus");
    bot->start();
    ASSERT_NE(bot->phase(), RunPhase::Stopped);
    bot->stop();
    ASSERT_EQ(bot->phase(), RunPhase::Stopped);
    const QString sentence = status->text();
    EXPECT_EQ(sentence, "Stopped by the user");

    bot->showStatus("Running dungeon: Giant"); // the late step
    QCoreApplication::processEvents();
    EXPECT_EQ(status->text(), sentence);
    EXPECT_TRUE(live->logPanel()->text().contains("Running dungeon: Giant"));

    // The next Start shows its own text again, and its run's later texts follow.
    bot->start();
    ASSERT_NE(bot->phase(), RunPhase::Stopped);
    EXPECT_NE(status->text(), sentence);
    bot->showStatus("Running dungeon: Dragon");
    EXPECT_EQ(status->text(), "Running dungeon: Dragon");
    bot->stop();
}

TEST_F(LiveTest, WebhookPostsItsJsonAndItsFailureIsOnlyLogged)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket *s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, [&, s] {
            request += s->readAll();
            if (request.contains("\r\n\r\n{") && request.endsWith('}'))
                s->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        });
    });
    QStringList results;
    QObject::connect(live->notifier(), &Notifier::webhookDone, [&](const QString &e) { results << e; });
    const QString url = QString("http://127.0.0.1:%1/hook").arg(server.serverPort());
    live->notifier()->notify("finish", "empty-list", "Stopped: the task list is done", url, "127.0.0.1:5555");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.isEmpty(); }, 20000));
    EXPECT_EQ(results[0], QString());
    ASSERT_TRUE(request.startsWith("POST /hook ")) << request.constData();
    const QJsonObject o = QJsonDocument::fromJson(request.mid(request.indexOf("\r\n\r\n") + 4)).object();
    EXPECT_EQ(o["event"].toString(), "finish");
    EXPECT_EQ(o["why"].toString(), "empty-list");
    EXPECT_EQ(o["device"].toString(), "127.0.0.1:5555");

    // A closed port and a URL that is no web address: a log line each, nothing thrown.
    server.close();
    live->notifier()->notify("stop", "user", "x", url, "d");
    live->notifier()->notify("stop", "user", "x", "file:///etc/passwd", "d");
    ASSERT_TRUE(QTest::qWaitFor([&] { return results.size() == 3; }, 20000));
    // The refused address answers at once, the closed port when the connection fails.
    const QStringList failures = results.mid(1);
    EXPECT_EQ(failures.filter(QRegularExpression("^Webhook failed: ")).size(), 1) << qPrintable(failures.join('\n'));
    EXPECT_EQ(failures.filter(QRegularExpression("^Webhook not sent: ")).size(), 1) << qPrintable(failures.join('\n'));
    EXPECT_TRUE(live->logPanel()->text().contains("Webhook"));
}
