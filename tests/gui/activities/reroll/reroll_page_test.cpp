// The Reroll page in the window: the confirmation code asked on entering it, the "Limpar Cache"
// button that wipes the game's data, and the result choices the summon and result check read (the
// result mail, not built, shown disabled with the reason).
#include "engine/bot.h"
#include "settings/tdm.h"
#include "ui/main/tfrmmain.h"
#include "ui/run/runbinding.h"
#include "core/datadir.h"
#include "core/store.h"
#include "settings/config.h"
#include "net/mailaccount.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "support/enginefixture.h"
#include "support/fakecontroller.h"

using namespace qv;
using qv::ui::RunBinding;
using qv::ui::RunBindingOptions;
using qv::ui::TfrmMain;

namespace {

struct RerollPage : ::testing::Test {
    enginetest::EngineFixture env;
    std::unique_ptr<Bot> bot;
    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<RunBinding> binding;
    qvtest::FakeController device;
    QStringList questions;
    std::function<QString(const QString &)> typed = [](const QString &) { return QString(); };

    void SetUp() override
    {
        ASSERT_TRUE(env.init(QString::fromLatin1(enginetest::EngineFixture::kSerial), 0.01));
        bot = env.makeEngine();
        bot->setController(&device);
        w = std::make_unique<TfrmMain>(bot->settings());
        RunBindingOptions o;
        o.showMessage = [](const QString &) {};
        o.askYesNo = [](const QString &) { return false; };
        o.askText = [this](const QString &title, const QString &text) {
            questions << title + ": " + text;
            return typed(text);
        };
        o.useTray = false;
        o.useGlobalHotKeys = false;
        binding = std::make_unique<RunBinding>(*bot, *w, o);
        w->show();
    }
    void TearDown() override
    {
        binding.reset();
        w.reset();
        bot.reset();
    }
    // The user clicks the Reroll tab; the question comes once the click is handled.
    void enterReroll()
    {
        w->pageMain()->setCurrentIndex(ModReroll);
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }
};

QString codeIn(const QString &text)
{
    const auto m = QRegularExpression(QStringLiteral("(\\d{3})\\s*$")).match(text);
    return m.captured(1);
}

} // namespace

TEST_F(RerollPage, EnteringThePageAsksForTheCodeAndAWrongAnswerGoesBackToTheFirstPage)
{
    const struct {
        const char *why;
        std::function<QString(const QString &)> answer;
        int page;
    } cases[] = {
        {"empty answer", [](const QString &) { return QString(); }, 0},
        {"wrong answer", [](const QString &t) { return codeIn(t) == "123" ? QString("124") : QString("123"); }, 0},
        {"the code shown", [](const QString &t) { return codeIn(t); }, ModReroll},
        {"the code with spaces", [](const QString &t) { return " " + codeIn(t) + " "; }, ModReroll},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        w->pageMain()->setCurrentIndex(0);
        QCoreApplication::processEvents();
        questions.clear();
        typed = c.answer;
        enterReroll();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].startsWith("Reroll: ")) << qPrintable(questions[0]);
        const int code = codeIn(questions[0]).toInt();
        EXPECT_GE(code, 100);
        EXPECT_LE(code, 998);
        EXPECT_EQ(w->pageMain()->currentIndex(), c.page);
        EXPECT_EQ(bot->activePage(), c.page);
    }
}

TEST_F(RerollPage, NoCodeWhenTheBoxIsClearOrTheEngineSelectsThePage)
{
    bot->settings().setChecked(Ctl::chkSenhaReroll, false);
    enterReroll();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(w->pageMain()->currentIndex(), ModReroll);

    bot->settings().setChecked(Ctl::chkSenhaReroll, true);
    w->pageMain()->setCurrentIndex(0);
    bot->setActivePage(ModReroll); // a scheduled start or the watchdog
    QTest::qWait(50);
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(w->pageMain()->currentIndex(), ModReroll);
}

TEST_F(RerollPage, LimparCacheWipesTheGameDataAndStartsItAgain)
{
    bot->settings().setText(Ctl::edtResets, "5");
    bot->state().FReroll = 4;
    QPushButton *button = w->findChild<QPushButton *>("btnLimparCache");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    const QString pkg = QStringLiteral("com.com2us.smon.normal.freefull.google.kr.android.common");
    const QString data = "sdcard/Android/data/" + pkg;
    const QStringList shells = device.calls.filter(QRegularExpression("^shell "));
    const QStringList want{"shell am force-stop " + pkg, "shell mv " + data + " " + data + "2", "shell pm clear " + pkg,
                           "shell mv " + data + "2 " + data};
    EXPECT_EQ(shells.mid(0, 4), want);
    EXPECT_EQ(bot->state().FReroll, 10) << "a fresh account starts over";
    EXPECT_EQ(bot->settings().text(Ctl::edtResets), "4") << "a wipe uses up one reset";
}

TEST_F(RerollPage, ResultChoicesAndTheMailAreUsableAndTheSpecialSummonIsDisabledWithTheReason)
{
    // The summon and result check read these; the result mail reads its address and account.
    for (const char *name : {"edtNome", "chkRRnumero", "rbRRFinish", "edtRREmail", "edtSmtpServer", "edtSmtpPort",
                             "cbSmtpSecurity", "edtSmtpUser", "edtSmtpSender", "edtSmtpCAFile", "edtSmtpPassword"}) {
        QWidget *c = w->findChild<QWidget *>(name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->isEnabled()) << name;
    }
    // The monster choices follow the page's own rules: "reset again", the "Full" mode, and no
    // anniversary scrolls (whose many summons the chosen-monster rule does not cover).
    qv::Settings &s = bot->settings();
    s.setChecked(Ctl::rbResetAgain, true);
    s.setIndex(Ctl::cbModeReroll, 1);
    s.applyDependentRules();
    EXPECT_TRUE(s.enabled(Ctl::chkScrollsAniversario));
    EXPECT_FALSE(s.enabled(Ctl::rbSaveNat4)) << "not while the anniversary scrolls are summoned";
    s.setChecked(Ctl::chkScrollsAniversario, false);
    s.applyDependentRules();
    for (Ctl c : {Ctl::rbSaveNat4, Ctl::chkScrollsAniversario})
        EXPECT_TRUE(s.enabled(c)) << int(c);
    s.setChecked(Ctl::rbSaveNat4, true);
    s.applyDependentRules();
    EXPECT_TRUE(s.enabled(Ctl::chkRRKinki));
    QWidget *special = w->findChild<QWidget *>("chkSpecialSummon");
    ASSERT_NE(special, nullptr);
    EXPECT_FALSE(special->isEnabled());
    EXPECT_FALSE(special->toolTip().isEmpty());
    // What the play-through reads stays in the user's hands.
    for (const char *name : {"cbServerReroll", "cbModeReroll", "chkRRmentor", "edtResets", "chkSenhaReroll"})
        EXPECT_TRUE(w->findChild<QWidget *>(name)->isEnabled()) << name;
}

// The password box hands what is typed to the secret store (here the private file: no desktop
// keyring in tests) and keeps nothing: not in the box, not in the settings.
TEST_F(RerollPage, TheMailPasswordGoesToTheSecretStoreNeverToTheSettings)
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    auto *password = w->findChild<QLineEdit *>("edtSmtpPassword");
    auto *save = w->findChild<QPushButton *>("btnSaveSmtpPassword");
    auto *note = w->findChild<QLabel *>("lblSmtpPasswordNote");
    ASSERT_TRUE(password && save && note);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);

    password->setText("s3cret-pass");
    save->click();
    EXPECT_TRUE(note->text().contains("Set the mail server and the account first")) << qPrintable(note->text());
    EXPECT_TRUE(password->text().isEmpty());

    bot->settings().setText(Ctl::edtSmtpServer, "mail.example.net");
    bot->settings().setText(Ctl::edtSmtpUser, "me@example.net");
    password->setText("s3cret-pass");
    save->click();
    EXPECT_TRUE(password->text().isEmpty());
    EXPECT_TRUE(note->text().startsWith("Password saved for me@example.net on mail.example.net"));
    EXPECT_TRUE(note->text().contains("only your user account can read")) << qPrintable(note->text());
    const auto stored = qv::platform::openFileSecretStore(qv::dataDir() + "secrets")
                            ->lookup(qv::net::mailSecretKey("me@example.net", "mail.example.net"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, "s3cret-pass");
    const QFileInfoList files = QDir(qv::dataDir() + "secrets").entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFile::Permissions()) << "readable by others";

    // Nothing of it in the stored settings.
    qv::config::SaveConfig(bot->settings(), "MailCheck");
    qv::store::sync();
    QFile ini(qv::store::filePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("s3cret")) << "the password reached the settings file";
}
