// The reroll on the demo phone through the real adb: the login prompts of a fresh account (the
// wrong-language question, a failing server connection, the update and download prompts), and a
// whole play-through from the signed-in account to the summons, their results and the reset.
#include "support/enginesim.h"
#include "support/trace.h"
#include "support/smtplistener.h"
#include "app/compose/activities.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "settings/tdm.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace enginetest;

namespace {

// The shipped demo with some counters changed in the file that defines them; the copies include
// each other by absolute path.
QByteArray demoWith(const QJsonObject &counters)
{
    static QTemporaryDir copies;
    static int calls = 0;
    const QDir shipped(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios"));
    const QDir copy(copies.filePath(QString::number(++calls)));
    if (!copies.isValid() || !QDir().mkpath(copy.path()))
        return {};
    QMap<QString, QJsonObject> files;
    for (const QString &name : shipped.entryList({"*.json"}, QDir::Files)) {
        QFile f(shipped.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        files[name] = QJsonDocument::fromJson(f.readAll()).object();
    }
    for (auto it = counters.begin(); it != counters.end(); ++it) {
        QString owner = "demo.json";
        for (auto file = files.begin(); file != files.end(); ++file)
            if (file.value()["counters"].toObject().contains(it.key()))
                owner = file.key();
        QJsonObject c = files[owner]["counters"].toObject();
        c[it.key()] = it.value();
        files[owner]["counters"] = c;
    }
    for (auto file = files.begin(); file != files.end(); ++file) {
        QFile f(copy.filePath(file.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(file.value()).toJson()) < 0)
            return {};
    }
    QJsonObject doc = files.value("demo.json");
    QJsonArray includes;
    for (const QJsonValue &v : doc["include"].toArray())
        includes.append(copy.absoluteFilePath(v.toString()));
    doc["include"] = includes;
    return QJsonDocument(doc).toJson();
}

bool isTap(const QJsonObject &o, const char *target) { return o["event"] == "tap" && o["target"] == target; }
bool isScreen(const QJsonObject &o, const char *name) { return o["event"] == "screen" && o["name"] == name; }
bool isWipe(const QJsonObject &o)
{
    const QJsonArray argv = o["argv"].toArray();
    return o["event"] == "command" && argv.size() >= 2 && argv[0] == "pm" && argv[1] == "clear";
}
// The run's log (the result lines go there, not to the console).
QString runLog(const EngineSim &sim)
{
    QString all;
    const QDir logs(sim.dataDir() + QStringLiteral("Logs"));
    for (const QString &name : logs.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile f(logs.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(f.readAll());
    }
    return all;
}


// The result mail's account on the page: the test's local server, trusted through its certificate.
QStringList mailSettings(quint16 port)
{
    return {"--set", "edtRREmail=you@example.org", "--set", "edtSmtpServer=127.0.0.1", "--set",
            "edtSmtpPort=" + QString::number(port), "--set", "edtSmtpSender=quorvantix@example.net", "--set",
            QStringLiteral("edtSmtpCAFile=" QV_TEST_DATA_MAIL "/local-cert.pem")};
}

// The pictures of the results, oldest first (their names are the time they were taken).
QStringList resultPictures(const EngineSim &sim)
{
    QStringList all;
    QDirIterator it(sim.dataDir() + QStringLiteral("Prints"), {QStringLiteral("*.jpg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.contains(QLatin1String("/Reroll/")))
            all << path;
    }
    std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).lastModified() < QFileInfo(b).lastModified();
    });
    return all;
}

QByteArray attachmentOf(const QByteArray &message)
{
    const qsizetype part = message.indexOf("Content-Disposition: attachment");
    if (part < 0)
        return {};
    const qsizetype start = message.indexOf("\r\n\r\n", part) + 4;
    const qsizetype end = message.indexOf("\r\n--", start);
    return QByteArray::fromBase64(message.mid(start, end - start).replace("\r\n", ""));
}

int count(const QList<QJsonObject> &events, const std::function<bool(const QJsonObject &)> &pred)
{
    int n = 0;
    for (const QJsonObject &o : events)
        n += pred(o) ? 1 : 0;
    return n;
}

// An engine on the Reroll page, driven in this process so the test answers its questions.
struct RerollEngine {
    EngineSim sim;
    std::unique_ptr<qv::Bot> bot;
    int shutdowns = 0;
    int finishes = 0;
    QList<bool> answers; // what the user answers to each question, in turn (then: no)
    int asked = 0;

    void startWith(const QJsonObject &counters)
    {
        QString error;
        ASSERT_TRUE(sim.start(demoWith(counters), 0.02, &error)) << qPrintable(error);
        bot = qv::makeEngine();
        bot->timers().rescale();
        bot->setSession(qv::dm());
        bot->settings().setIndex(qv::Ctl::rgClicks, 1);
        // "When finish" = shut down: a run that reached it by mistake would show.
        bot->settings().setIndex(qv::Ctl::rgFinish, 0);
        bot->setShutdownAction([this] { ++shutdowns; });
        bot->setMonitorPower([](bool) {});
        bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
        QObject::connect(bot.get(), &qv::Bot::finishReached, [this](int) { ++finishes; });
        qv::UserPrompts prompts;
        prompts.inform = [](const QString &) {};
        prompts.askYesNo = [this](const QString &) { return asked < answers.size() ? answers[asked++] : (++asked, false); };
        bot->setPrompts(prompts);
        ASSERT_TRUE(connectEngine()) << "the engine's adb server cannot reach the simulator";
        bot->setActivePage(qv::ModReroll);
        bot->start();
    }
    bool connectEngine()
    {
        for (int i = 0; i < 20; ++i) {
            const qv::AdbResult r = bot->adb().runServer({QStringLiteral("connect"), sim.serial()}, 20000);
            if (QString::fromLocal8Bit(r.out).contains(QLatin1String("connected to")))
                return waitFor([&] { return bot->adb().run({QStringLiteral("get-state")}).out.trimmed() == "device"; },
                               10000);
            QThread::msleep(200);
        }
        return false;
    }
    ~RerollEngine()
    {
        if (bot && bot->phase() != qv::RunPhase::Stopped)
            bot->Parar();
        bot.reset();
    }
};

} // namespace

TEST(RerollPrompts, WrongLanguageCancelStopsTheRunAndNothingElse)
{
    RerollEngine run;
    run.startWith({{"rr_fresh", 1}, {"rr_wrong_language", 1}});
    ASSERT_TRUE(waitFor([&] { return run.asked >= 1 && run.bot->phase() == qv::RunPhase::Stopped; }, 90000))
        << "the wrong-language question was not asked, or Cancel did not stop the run";
    EXPECT_EQ(run.asked, 1);
    EXPECT_EQ(run.finishes, 0) << "Cancel took the \"When finish\" action";
    EXPECT_EQ(run.shutdowns, 0);
    EXPECT_EQ(run.bot->endReason(), qv::EndReason::Stopped);
    EXPECT_EQ(count(run.sim.trace(), isWipe), 0) << "Cancel wiped the game's data";
}

TEST(RerollPrompts, WrongLanguageRetryWipesTheGameDataAndAsksAgain)
{
    RerollEngine run;
    run.answers = {true};
    run.startWith({{"rr_fresh", 1}, {"rr_wrong_language", 1}});
    ASSERT_TRUE(waitFor([&] { return run.asked >= 2 && run.bot->phase() == qv::RunPhase::Stopped; }, 120000));
    const auto events = run.sim.trace();
    EXPECT_EQ(count(events, isWipe), 1);
    // The game was launched again after the wipe and showed the question's screen again.
    const int wipe = EngineSim::indexOf(events, isWipe);
    EXPECT_GE(EngineSim::indexOf(events, [](const QJsonObject &o) { return isScreen(o, "rr-server-ptbr"); }, wipe), 0);
    EXPECT_EQ(run.finishes, 0);
    EXPECT_EQ(run.shutdowns, 0);
}

TEST(RerollPrompts, LoginPromptsAreAnsweredUntilTheTutorialBegins)
{
    const struct {
        const char *name;
        QJsonObject counters;
        QList<const char *> taps; // answered in this order
    } cases[] = {
        {"server connection fails twice", {{"rr_connect_failures", 2}, {"rr_update", 0}}, {"connect-retry", "connect-retry"}},
        {"update and download prompts", {{"rr_connect_failures", 0}, {"rr_update", 1}}, {"update", "download-yes"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject counters = c.counters;
        counters["rr_fresh"] = 1;
        RerollEngine run;
        run.startWith(counters);
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(run.sim.waitTrace([](const QJsonObject &o) { return isTap(o, "talk-ellia"); }, 120000))
            << "the tutorial's first dialogue was never skipped";
        const auto events = run.sim.trace();
        int at = EngineSim::indexOf(events, [](const QJsonObject &o) { return isTap(o, "server-ok"); });
        ASSERT_GE(at, 0) << "the server list was not answered";
        for (const char *tap : c.taps) {
            at = EngineSim::indexOf(events, [tap](const QJsonObject &o) { return isTap(o, tap); }, at + 1);
            ASSERT_GE(at, 0) << tap << " was not answered";
        }
        EXPECT_EQ(simtest::lastCounter(events, "rr_server"), 0) << "the chosen server is Global";
    }
}

// The play-through headless, as a user runs it: from the signed-in account on the island to the
// summonhenge of a fresh account, through the tutorial, nine areas, a mentor and the LD gift.
// The demo's second LD summon is a 5-star Dark monster: the first attempt's 3-star result is logged
// and the account wiped, the second attempt stops the run with the "When finish" action.
TEST(RerollPlayThrough, AccountsArePlayedAndSummonedUntilA5StarLightOrDark)
{
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(demoWith({}), 0.02, &error)) << qPrintable(error);
    qvtest::SmtpListener mail;
    ASSERT_TRUE(mail.start({}));
    QString out;
    const int rc = sim.runCli(QStringList{"run", "--device", sim.serial(), "--module", "10", "--set", "rgClicks=1",
                                          "--set", "rgFinish=1", "--time-scale", "0.02", "--max-seconds", "900"}
                                  + mailSettings(mail.port()),
                              &out, 1000000);
    EXPECT_EQ(rc, 0) << qPrintable(out);
    const auto events = sim.trace();
    EXPECT_EQ(count(events, isWipe), 2) << "the signed-in account, then the first summoned account";
    EXPECT_EQ(simtest::lastCounter(events, "rr_summons"), 2);
    EXPECT_EQ(simtest::lastCounter(events, "rr_ld_in"), 0);
    // The second account was played through as the first.
    EXPECT_EQ(simtest::lastCounter(events, "tutorial_steps"), 4);
    EXPECT_EQ(simtest::lastCounter(events, "maps_cleared"), 9);
    EXPECT_EQ(simtest::lastCounter(events, "mentors"), 1);
    EXPECT_EQ(simtest::lastCounter(events, "gifts"), 1);
    EXPECT_EQ(count(events, [](const QJsonObject &o) { return isScreen(o, "rr-summon-result"); }), 2);
    const QString log = runLog(sim);
    EXPECT_EQ(log.count("Nat 3 Star recebido."), 1) << qPrintable(log);
    EXPECT_TRUE(log.contains("wanted result, Nat LD 5 Star recebido.")) << qPrintable(log);
    EXPECT_TRUE(out.trimmed().split('\n').last().startsWith("summary: reason=finished")) << qPrintable(out);
    // The 5-star result's picture was kept and mailed (over STARTTLS) to the address on the page.
    const QStringList pictures = resultPictures(sim);
    ASSERT_EQ(pictures.size(), 2) << "one picture per result";
    ASSERT_EQ(mail.messages().size(), 1) << qPrintable(log);
    QFile newest(pictures.last());
    ASSERT_TRUE(newest.open(QIODevice::ReadOnly));
    EXPECT_EQ(attachmentOf(mail.messages().first()), newest.readAll());
    EXPECT_TRUE(mail.messages().first().contains("Subject: Reroll Quorvantix"));
    EXPECT_TRUE(mail.messages().first().contains("To: <you@example.org>"));
    EXPECT_TRUE(log.contains("the result picture was mailed to you@example.org")) << qPrintable(log);
}

// The account's first summon is the 5-star Dark monster, and the mail server speaks no TLS: the
// mail is refused, said in the log, and the run still ends as it should.
TEST(RerollPlayThrough, AFailedMailDoesNotStopTheRun)
{
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(demoWith({{"rr_ld_in", 1}}), 0.02, &error)) << qPrintable(error);
    qvtest::SmtpListener mail;
    ASSERT_TRUE(mail.start({qvtest::SmtpListener::Mode::PlainOnly}));
    QString out;
    const int rc = sim.runCli(QStringList{"run", "--device", sim.serial(), "--module", "10", "--set", "rgClicks=1",
                                          "--set", "rgFinish=1", "--time-scale", "0.02", "--max-seconds", "600"}
                                  + mailSettings(mail.port()),
                              &out, 700000);
    EXPECT_EQ(rc, 0) << qPrintable(out);
    EXPECT_EQ(simtest::lastCounter(sim.trace(), "rr_summons"), 1);
    const QString log = runLog(sim);
    EXPECT_TRUE(log.contains("wanted result, Nat LD 5 Star recebido.")) << qPrintable(log);
    EXPECT_TRUE(log.contains("the result picture was not mailed to you@example.org: the mail server offers no "
                             "encryption"))
        << qPrintable(log);
    EXPECT_TRUE(mail.messages().isEmpty());
    EXPECT_EQ(resultPictures(sim).size(), 1) << "the picture is kept all the same";
    EXPECT_TRUE(out.trimmed().split('\n').last().startsWith("summary: reason=finished")) << qPrintable(out);
}

// With one reset allowed (used by the signed-in account's wipe) the first account's result ends the
// work with the "When finish" action instead of another reset.
TEST(RerollPlayThrough, NoResetLeftEndsTheWork)
{
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(demoWith({{"rr_ld_in", 99}}), 0.02, &error)) << qPrintable(error);
    QString out;
    const int rc = sim.runCli({"run", "--device", sim.serial(), "--module", "10", "--set", "rgClicks=1", "--set",
                               "rgFinish=1", "--set", "edtResets=1", "--time-scale", "0.02", "--max-seconds", "600"},
                              &out, 700000);
    EXPECT_EQ(rc, 0) << qPrintable(out);
    const auto events = sim.trace();
    EXPECT_EQ(count(events, isWipe), 1);
    EXPECT_EQ(simtest::lastCounter(events, "rr_summons"), 1);
    const QString log = runLog(sim);
    EXPECT_EQ(log.count("Nat 3 Star recebido."), 1) << qPrintable(log);
    EXPECT_TRUE(out.trimmed().split('\n').last().startsWith("summary: reason=finished")) << qPrintable(out);
}
