#include "core/datadir.h"
#include "settings/localdb.h"
#include "core/runstate.h"
#include "settings/settings.h"
#include "core/store.h"
#include "settings/tdm.h"
#include "core/timescale.h"
#include "core/translations.h"
#include "ui/login/tfrmlogin.h"
#include "ui/main/tfrmmain.h"
#include "ui/startup/startup.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::ui;

namespace {

class FirstShow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        savedDir = dataDir();
        setDataDir(tmp.path());
        saved = dm();
        dm() = Tdm{};
        setTimeScale(0.01);
        store::setValue("Software/Quorvantix/Idioma", 1);
    }
    void TearDown() override
    {
        LocalDb::instance().close();
        dm() = saved;
        Translations::instance().setLanguage("EN");
        setTimeScale(1);
        setDataDir(savedDir);
    }

    StartupOptions options(const QString &release)
    {
        StartupOptions o;
        o.sources.adb = [] { return DeviceListing{}; };
        o.sources.bs4 = o.sources.bs5 = [] { return DeviceListing{}; };
        o.sources.bsVersion = [] { return QString(); };
        o.sources.processRunning = [](const QString &) { return false; };
        o.sources.restartAdbServer = [] {};
        o.showMessage = [this](QMessageBox::Icon, const QString &text) { messages << text; };
        o.connectDevice = [this] {
            ++connects;
            return true;
        };
        o.androidRelease = [release] { return release; };
        return o;
    }

    bool statusShows(TfrmMain &w, const QString &text)
    {
        for (QLabel *l : w.findChildren<QLabel *>())
            if (l->text() == text)
                return true;
        return false;
    }

    // Runs the first show and waits for tmAndroid.
    bool runToEnd(Startup &st)
    {
        QSignalSpy done(&st, &Startup::initialized);
        if (!st.FormShow())
            return false;
        EXPECT_TRUE(done.wait(5000));
        return !done.isEmpty() && done.first().first().toBool();
    }

    QTemporaryDir tmp;
    QString savedDir;
    Tdm saved;
    RunState state; // the engine's
    QStringList messages;
    int connects = 0;
};

} // namespace

TEST_F(FirstShow, DeviceFromTheCommandLinePreparesTheSession)
{
    Settings settings;
    TfrmMain w(settings);
    StartupOptions o = options("9");
    o.device = "127.0.0.1:5565";
    Startup st(w, settings, state, o);
    state.Stoped = false;
    state.ContadorPNG = 12;

    EXPECT_TRUE(runToEnd(st));
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(w.windowTitle(), "Quorvantix " + Tdm::programVersion() + " 127.0.0.1:5565");
    EXPECT_EQ(dm().Porta, "15565");
    EXPECT_EQ(st.profile(), "127.0.0.1:5565");
    EXPECT_TRUE(w.startButton()->isEnabled());
    EXPECT_TRUE(statusShows(w, "Initialized successfully."));

    // Run state, files and tables of the first show.
    EXPECT_TRUE(state.Stoped);
    EXPECT_EQ(state.ContadorPNG, 1);
    EXPECT_EQ(state.ImgDir, dataDir() + "img/");
    EXPECT_TRUE(QFile::exists(dataDir() + "img/config.txt"));
    EXPECT_TRUE(QFile::exists(dataDir() + "127.0.0.1-5565.db"));
    EXPECT_TRUE(LocalDb::instance().isOpen());
    EXPECT_EQ(pontosGlobais().RiftPlace[2], 852);
    EXPECT_EQ(settings.number(Ctl::edRTATimes), 30);
    EXPECT_EQ(settings.index(Ctl::cbCPU), 2);

    // No click mode chosen yet: the Clicks page is shown with its explanation.
    EXPECT_EQ(w.pageMain()->currentIndex(), ModSettings);
    EXPECT_EQ(w.pgConfigs()->currentIndex(), CfgClicks);
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(FirstShow, AndroidSevenLeavesStartDisabled)
{
    Settings settings;
    settings.setIndex(Ctl::rgClicks, 1);
    store::setValue("Software/Quorvantix/Idioma", 0);
    TfrmMain w(settings);
    StartupOptions o = options("7.1.2");
    o.device = "emulator-5554";
    Startup st(w, settings, state, o);

    EXPECT_FALSE(runToEnd(st));
    EXPECT_FALSE(w.startButton()->isEnabled());
    EXPECT_TRUE(statusShows(w, QString::fromUtf8("Quorvantix não foi iniciado corretamente.")));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith(QString::fromUtf8("Você está usando uma versão do Android")));
}

TEST_F(FirstShow, DialogCancelEndsAndManualEntryStarts)
{
    {
        Settings settings;
        TfrmMain w(settings);
        StartupOptions o = options("9");
        o.execLogin = [](TfrmLogin &) { return int(QDialog::Rejected); };
        Startup st(w, settings, state, o);
        EXPECT_FALSE(st.FormShow());
        EXPECT_FALSE(LocalDb::instance().isOpen());
    }
    Settings settings;
    TfrmMain w(settings);
    StartupOptions o = options("9");
    o.execLogin = [](TfrmLogin &dlg) {
        dlg.show();
        dlg.edtmanualport()->setText("127.0.0.1:53000");
        dlg.btnLogin()->click();
        return dlg.result();
    };
    Startup st(w, settings, state, o);
    EXPECT_TRUE(runToEnd(st));
    EXPECT_EQ(dm().Dispositivo, "127.0.0.1:53000");
    EXPECT_EQ(w.windowTitle(), "Quorvantix " + Tdm::programVersion() + " 127.0.0.1:53000");
    EXPECT_TRUE(QFile::exists(dataDir() + "127.0.0.1-53000.db"));
}

TEST_F(FirstShow, UnreadableDatabaseEndsWithTheMessage)
{
    QFile f(dataDir() + "127.0.0.1-5565.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("garbage that is not a database");
    f.close();
    Settings settings;
    TfrmMain w(settings);
    StartupOptions o = options("9");
    o.device = "127.0.0.1:5565";
    Startup st(w, settings, state, o);
    EXPECT_FALSE(st.FormShow());
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), "Could not connect to database.\nCheck your internet and try again.");
    QFile again(dataDir() + "127.0.0.1-5565.db");
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), "garbage that is not a database");
}
