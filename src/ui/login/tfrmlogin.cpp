#include "ui/login/tfrmlogin.h"

#include "device/serial.h"
#include "core/store.h"
#include "settings/tdm.h"
#include "core/log.h"
#include "core/translations.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace qv::ui {
namespace {
const QString kIdiomaKey = QStringLiteral("Software/Quorvantix/Idioma");
const QString kPortKey = QStringLiteral("Software/Quorvantix/Login/port");
const QString kBsKey = QStringLiteral("Software/Quorvantix/Login/bs");

constexpr int kManualEntryText = 270;
constexpr int kLocateErrorText = 303;

// An index stored as an integer in range; anything else counts as missing.
int storedIndex(const QString &key, int count)
{
    if (!store::contains(key))
        return -1;
    bool ok = false;
    const int v = store::value(key).toInt(&ok);
    return ok && v >= 0 && v < count ? v : -1;
}

QLabel *taggedLabel(int tag, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setProperty("tag", tag);
    return l;
}
} // namespace

TfrmLogin::TfrmLogin(LoginSources sources, QWidget *parent)
    : QDialog(parent), sources_(std::move(sources))
{
    setObjectName("frmLogin");
    setWindowTitle("Login Quorvantix " + Tdm::programVersion());

    cbIdioma_ = new QComboBox(this);
    cbIdioma_->setObjectName("cbIdioma");
    cbIdioma_->addItems({QString::fromUtf8("Português"), "English", QString::fromUtf8("Español"),
                         QString::fromUtf8("한국어")});

    cbBS_ = new QComboBox(this);
    cbBS_->setObjectName("cbBS");
    cbBS_->addItems({"BS4", "BS5"});

    cbDevices_ = new QComboBox(this);
    cbDevices_->setObjectName("cbDevices");
    cbDevices_->setMinimumContentsLength(24);

    btnRefresh_ = new QToolButton(this);
    btnRefresh_->setObjectName("btnRefresh");
    btnRefresh_->setProperty("tag", 30007);

    edtmanualport_ = new QLineEdit(this);
    edtmanualport_->setObjectName("edtmanualport");
    edtmanualport_->setProperty("tag", 30006);
    edtmanualport_->setPlaceholderText("127.0.0.1:53000");
    edtmanualport_->setVisible(false);

    btnLogin_ = new QPushButton(this);
    btnLogin_->setObjectName("btnLogin");
    btnLogin_->setProperty("tag", 30004);
    btnLogin_->setDefault(true);
    btnCancel_ = new QPushButton(this);
    btnCancel_->setObjectName("btnCancel");
    btnCancel_->setProperty("tag", 30005);

    auto *grid = new QGridLayout(this);
    grid->addWidget(taggedLabel(30001, this), 0, 0);
    grid->addWidget(cbIdioma_, 0, 1, 1, 2);
    grid->addWidget(taggedLabel(30002, this), 1, 0);
    grid->addWidget(cbBS_, 1, 1, 1, 2);
    grid->addWidget(taggedLabel(30003, this), 2, 0);
    grid->addWidget(cbDevices_, 2, 1);
    grid->addWidget(btnRefresh_, 2, 2);
    grid->addWidget(edtmanualport_, 3, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnLogin_);
    buttons->addWidget(btnCancel_);
    grid->addLayout(buttons, 4, 0, 1, 3);

    connect(cbIdioma_, &QComboBox::currentIndexChanged, this, &TfrmLogin::cbIdiomaClick);
    connect(cbBS_, &QComboBox::currentIndexChanged, this, &TfrmLogin::refreshClick);
    connect(btnRefresh_, &QToolButton::clicked, this, &TfrmLogin::refreshClick);
    connect(cbDevices_, &QComboBox::currentIndexChanged, this, &TfrmLogin::cbDevicesChange);
    connect(edtmanualport_, &QLineEdit::textChanged, this, &TfrmLogin::updateLoginEnabled);
    connect(btnLogin_, &QPushButton::clicked, this, &TfrmLogin::btnLoginClick);
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);

    Traduzir();
}

void TfrmLogin::message(QMessageBox::Icon icon, const QString &text)
{
    if (showMessage) {
        showMessage(icon, text);
        return;
    }
    QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void TfrmLogin::setVisible(bool visible)
{
    // Prepared before the first show: preparing lists devices through adb, which pumps events,
    // and pumping inside the show left the native window at its pre-layout size on X11.
    if (visible && !prepared_) {
        prepared_ = true;
        prepare();
    }
    QDialog::setVisible(visible);
}

void TfrmLogin::prepare()
{
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        adjustSize();
        move(area.right() - width() + 1, area.top());
    }

    // Language: stored index, or Portuguese for a Brazilian system and English elsewhere.
    int lang = storedIndex(kIdiomaKey, cbIdioma_->count());
    if (lang < 0) {
        const QLocale sys = QLocale::system();
        lang = sys.language() == QLocale::Portuguese && sys.territory() == QLocale::Brazil ? 0 : 1;
        store::setValue(kIdiomaKey, lang);
    }
    {
        const QSignalBlocker block(cbIdioma_);
        cbIdioma_->setCurrentIndex(lang);
    }
    dm().Idioma = languageCodes().at(lang);
    Translations::instance().setLanguage(dm().Idioma);
    Traduzir();

    edtmanualport_->setText(store::value(kPortKey).toString());
    int bs = storedIndex(kBsKey, cbBS_->count());
    if (bs < 0)
        bs = sources_.bsVersion && sources_.bsVersion().startsWith('5') ? 1 : 0;
    {
        const QSignalBlocker block(cbBS_);
        cbBS_->setCurrentIndex(bs);
    }

    auto running = [&](const char *name) { return sources_.processRunning && sources_.processRunning(name); };
    dm().BSEmu = running("Bluestacks.exe") || running("BstkSVC.exe");
    AtualizaLista();

    // On this platform plain adb devices are the usual case, so the warning waits until the list
    // shows that nothing was found either.
    const bool emulatorRunning = dm().BSEmu || running("dnplayer.exe");
    if (!emulatorRunning && listing_.display.isEmpty())
        message(QMessageBox::Warning,
                ptOrEn(QString::fromUtf8("Emulador fechado ou não detectado.\nAbra primeiro o emulador, depois o "
                                         "Quorvantix para conseguir conectar ao dispositivo."),
                       "Emulator closed or not detected.\nOpen the emulator first, then Quorvantix to connect to the device."));
}

void TfrmLogin::Traduzir()
{
    const QString lang = dm().Idioma;
    const auto texts = [&](int key) {
        const QString code = languageIndex(lang) >= 0 ? lang : QStringLiteral("KO");
        return Translations::instance().list(key, code);
    };
    for (QWidget *w : findChildren<QWidget *>()) {
        const int tag = w->property("tag").toInt();
        if (tag <= 0)
            continue;
        const QStringList t = texts(tag);
        if (t.isEmpty() || t.first().isEmpty())
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            label->setText(t.first());
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            button->setText(t.first());
            if (t.size() > 1)
                button->setToolTip(t.at(1));
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            edit->setPlaceholderText(t.first());
        }
    }
    if (cbDevices_->count() > 0)
        cbDevices_->setItemText(cbDevices_->count() - 1, texts(kManualEntryText).first());
}

void TfrmLogin::cbIdiomaClick(int index)
{
    if (index < 0 || index >= languageCodes().size())
        return;
    store::setValue(kIdiomaKey, index);
    dm().Idioma = languageCodes().at(index);
    Translations::instance().setLanguage(dm().Idioma);
    Traduzir();
}

void TfrmLogin::refreshClick()
{
    // The first refresh of a dialog restarts the default adb server, which clears stale devices.
    if (!serverRestarted_ && sources_.restartAdbServer) {
        serverRestarted_ = true;
        setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sources_.restartAdbServer();
        QApplication::restoreOverrideCursor();
        setEnabled(true);
    }
    AtualizaLista();
}

void TfrmLogin::AtualizaLista()
{
    const bool bs5 = cbBS_->currentIndex() == 1;
    const auto &source = dm().BSEmu ? (bs5 ? sources_.bs5 : sources_.bs4) : sources_.adb;
    listing_ = source ? source() : DeviceListing{};

    const QSignalBlocker block(cbDevices_);
    cbDevices_->clear();
    cbDevices_->addItems(listing_.display);
    const QString code = languageIndex(dm().Idioma) >= 0 ? dm().Idioma : QStringLiteral("KO");
    cbDevices_->addItem(Translations::instance().text(kManualEntryText, code));
    cbDevices_->setCurrentIndex(0);
    cbDevicesChange();
}

bool TfrmLogin::manualSelected() const { return cbDevices_->currentIndex() == cbDevices_->count() - 1; }

void TfrmLogin::cbDevicesChange()
{
    edtmanualport_->setVisible(manualSelected());
    updateLoginEnabled();
}

void TfrmLogin::updateLoginEnabled()
{
    // With nothing but the manual entry there is nothing to log in to until an address is typed.
    if (cbDevices_->count() <= 1)
        btnLogin_->setEnabled(!edtmanualport_->text().trimmed().isEmpty());
    else
        btnLogin_->setEnabled(true);
}

void TfrmLogin::btnLoginClick()
{
    store::setValue(kPortKey, edtmanualport_->text());
    store::setValue(kBsKey, cbBS_->currentIndex());

    QString dispositivo, nome, instancia;
    if (!manualSelected()) {
        const int i = cbDevices_->currentIndex();
        if (i < 0 || i >= listing_.display.size()) {
            failed_ = true;
            message(QMessageBox::Critical, Translations::instance().text(kLocateErrorText));
            reject();
            return;
        }
        dispositivo = dm().BSEmu ? listing_.devices.value(i) : listing_.emuladores.value(i);
        nome = listing_.display.at(i);
        // Only a BlueStacks 5 listing has instance names; an adb device chosen while "BS5" is
        // selected has none.
        if (cbBS_->currentIndex() == 1)
            instancia = listing_.instancias.value(i);
    } else {
        dispositivo = edtmanualport_->text().trimmed();
        nome = dispositivo;
    }

    if (!isValidSerial(dispositivo)) {
        message(QMessageBox::Warning,
                ptOrEn(QString::fromUtf8("\"%1\" não é um endereço de dispositivo válido. Use o endereço como o adb "
                                         "o mostra, por exemplo 127.0.0.1:5555 ou emulator-5554.")
                           .arg(dispositivo),
                       QString("\"%1\" is not a valid device address. Use the address as adb shows it, for example "
                               "127.0.0.1:5555 or emulator-5554.")
                           .arg(dispositivo)));
        return;
    }
    if (!instancia.isEmpty() && !isValidInstanceName(instancia)) {
        failed_ = true;
        log::warning("refused instance name: " + instancia);
        message(QMessageBox::Critical, Translations::instance().text(kLocateErrorText));
        reject();
        return;
    }
    dm().setDevice(dispositivo, instancia);
    dm().NomeEmulador = nome;
    accept();
}

} // namespace qv::ui
