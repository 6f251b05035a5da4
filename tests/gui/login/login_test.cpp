#include "core/datadir.h"
#include "core/store.h"
#include "settings/tdm.h"
#include "core/translations.h"
#include "ui/login/tfrmlogin.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::ui;

namespace {

class LoginDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        savedDir = dataDir();
        setDataDir(tmp.path());
        saved = dm();
        dm() = Tdm{};
        store::setValue("Software/Quorvantix/Idioma", 1);
    }
    void TearDown() override
    {
        dm() = saved;
        Translations::instance().setLanguage("EN");
        setDataDir(savedDir);
    }

    LoginSources sources(DeviceListing adbList)
    {
        LoginSources s;
        s.adb = [adbList] { return adbList; };
        s.bs4 = s.bs5 = [] { return DeviceListing{}; };
        s.bsVersion = [] { return QString("5.11"); };
        s.processRunning = [](const QString &) { return false; };
        s.restartAdbServer = [this] { ++restarts; };
        return s;
    }

    static DeviceListing oneDevice()
    {
        DeviceListing l;
        l.append("emulator-5554-SimPhone", "127.0.0.1:5555", "emulator-5554");
        return l;
    }

    std::unique_ptr<TfrmLogin> open(DeviceListing list)
    {
        auto dlg = std::make_unique<TfrmLogin>(sources(std::move(list)));
        dlg->showMessage = [this](QMessageBox::Icon, const QString &text) { messages << text; };
        dlg->show();
        return dlg;
    }

    QString labelText(TfrmLogin &dlg, int tag)
    {
        for (QLabel *l : dlg.findChildren<QLabel *>())
            if (l->property("tag").toInt() == tag)
                return l->text();
        return {};
    }

    QTemporaryDir tmp;
    QString savedDir;
    Tdm saved;
    QStringList messages;
    int restarts = 0;
};

} // namespace

TEST_F(LoginDialog, LanguageSwitchTranslatesAndIsStored)
{
    auto dlg = open(oneDevice());
    EXPECT_EQ(dlg->cbIdioma()->currentIndex(), 1);
    EXPECT_EQ(dlg->cbIdioma()->count(), 4);
    EXPECT_EQ(labelText(*dlg, 30001), "Language:");
    EXPECT_EQ(dlg->btnLogin()->text(), "Login");
    EXPECT_EQ(dlg->btnRefresh()->toolTip(), "Refresh the device list");
    EXPECT_EQ(dlg->cbDevices()->itemText(1), "Manual connection:");
    EXPECT_TRUE(dlg->windowTitle().startsWith("Login Quorvantix "));

    dlg->cbIdioma()->setCurrentIndex(0);
    EXPECT_EQ(dm().Idioma, "PT");
    EXPECT_EQ(store::value("Software/Quorvantix/Idioma").toInt(), 0);
    EXPECT_EQ(labelText(*dlg, 30001), "Idioma:");
    EXPECT_EQ(dlg->btnLogin()->text(), "Entrar");
    EXPECT_EQ(dlg->btnCancel()->text(), "Cancelar");
    EXPECT_EQ(dlg->cbDevices()->itemText(1), QString::fromUtf8("Conexão manual:"));

    dlg->cbIdioma()->setCurrentIndex(3);
    EXPECT_EQ(dm().Idioma, "KO");
    EXPECT_EQ(dlg->cbDevices()->itemText(1), QString::fromUtf8("수동 연결:"));
    EXPECT_EQ(dlg->edtmanualport()->placeholderText(), "127.0.0.1:53000");
    EXPECT_TRUE(messages.isEmpty()); // a device was found: no "emulator closed" warning
}

TEST_F(LoginDialog, ManualEntryShowsTheAddressFieldAndFillsTheSession)
{
    store::setValue("Software/Quorvantix/Login/port", "127.0.0.1:62001");
    auto dlg = open(oneDevice());
    EXPECT_EQ(dlg->cbBS()->currentText(), "BS5"); // from the installed version, nothing stored
    EXPECT_TRUE(dlg->edtmanualport()->isHidden());

    dlg->cbDevices()->setCurrentIndex(dlg->cbDevices()->count() - 1);
    EXPECT_FALSE(dlg->edtmanualport()->isHidden());
    EXPECT_EQ(dlg->edtmanualport()->text(), "127.0.0.1:62001");

    QTest::mouseClick(dlg->btnLogin(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dm().Dispositivo, "127.0.0.1:62001");
    EXPECT_EQ(dm().NomeEmulador, "127.0.0.1:62001");
    EXPECT_EQ(dm().DispositivoFile, "127.0.0.1-62001");
    EXPECT_EQ(dm().Porta, "12001");
    EXPECT_TRUE(dm().Instancia.isEmpty());
    EXPECT_EQ(store::value("Software/Quorvantix/Login/bs").toInt(), 1);
}

TEST_F(LoginDialog, BadManualAddressIsRefusedAndTheDialogStays)
{
    auto dlg = open(oneDevice());
    dlg->cbDevices()->setCurrentIndex(1);
    dlg->edtmanualport()->setText("127.0.0.1:5555; rm -rf /");
    QTest::mouseClick(dlg->btnLogin(), Qt::LeftButton);
    EXPECT_NE(dlg->result(), QDialog::Accepted);
    EXPECT_TRUE(dlg->isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("not a valid device address"));
    EXPECT_TRUE(dm().Dispositivo.isEmpty());
    // What was typed is kept for next time.
    EXPECT_EQ(store::value("Software/Quorvantix/Login/port").toString(), "127.0.0.1:5555; rm -rf /");
}

TEST_F(LoginDialog, AdbDeviceWithBs5SelectedHasNoInstance)
{
    auto dlg = open(oneDevice());
    ASSERT_EQ(dlg->cbBS()->currentText(), "BS5");
    dlg->cbDevices()->setCurrentIndex(0);
    QTest::mouseClick(dlg->btnLogin(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(dm().Dispositivo, "emulator-5554");
    EXPECT_EQ(dm().NomeEmulador, "emulator-5554-SimPhone");
    EXPECT_EQ(dm().Porta, "15554");
    EXPECT_TRUE(dm().Instancia.isEmpty());
}

TEST_F(LoginDialog, NothingFoundWarnsAndWaitsForAnAddress)
{
    auto dlg = open(DeviceListing{});
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith("Emulator closed or not detected."));
    EXPECT_EQ(dlg->cbDevices()->count(), 1);
    EXPECT_FALSE(dlg->edtmanualport()->isHidden());
    EXPECT_FALSE(dlg->btnLogin()->isEnabled());
    QTest::keyClicks(dlg->edtmanualport(), "127.0.0.1:53000");
    EXPECT_TRUE(dlg->btnLogin()->isEnabled());

    // Changing the generation refreshes; only the first refresh restarts the adb server.
    dlg->cbBS()->setCurrentIndex(0);
    QTest::mouseClick(dlg->btnRefresh(), Qt::LeftButton);
    EXPECT_EQ(restarts, 1);
}

TEST_F(LoginDialog, CancelEndsWithoutSession)
{
    auto dlg = open(oneDevice());
    QTest::mouseClick(dlg->btnCancel(), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_FALSE(dlg->failed());
    EXPECT_TRUE(dm().Dispositivo.isEmpty());
}

TEST_F(LoginDialog, BlueStacksFiveInstanceGivesAddressAndProfile)
{
    LoginSources s = sources(oneDevice());
    s.processRunning = [](const QString &name) { return name == "BstkSVC.exe"; };
    s.bs5 = [] {
        DeviceListing l;
        l.append("BlueStacks App Player", "127.0.0.1:5555", {}, "Pie64");
        return l;
    };
    s.bs4 = [] {
        DeviceListing l;
        l.append("BlueStacks", "127.0.0.1:5565");
        return l;
    };
    TfrmLogin dlg(s);
    dlg.showMessage = [this](QMessageBox::Icon, const QString &text) { messages << text; };
    dlg.show();
    EXPECT_TRUE(dm().BSEmu);
    ASSERT_EQ(dlg.cbBS()->currentText(), "BS5");
    EXPECT_EQ(dlg.cbDevices()->itemText(0), "BlueStacks App Player");
    QTest::mouseClick(dlg.btnLogin(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dm().Dispositivo, "127.0.0.1:5555");
    EXPECT_EQ(dm().Instancia, "Pie64");
    EXPECT_EQ(dm().NomeEmulador, "BlueStacks App Player");
    EXPECT_EQ(dm().profileName(), "Pie64");
    EXPECT_TRUE(messages.isEmpty());

    // The older generation lists its guests and has no instance names.
    dlg.cbBS()->setCurrentIndex(0);
    EXPECT_EQ(dlg.cbDevices()->itemText(0), "BlueStacks");
    EXPECT_EQ(restarts, 1);
}
