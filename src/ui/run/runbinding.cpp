#include "ui/run/runbinding.h"

#include "activities/craft/craft.h"
#include "ui/rta/tfrmpreban.h"

#include "engine/activity.h"
#include "settings/controls.h"

#include "platform/hotkeys.h"
#include "engine/bot.h"
#include "engine/dispatcher.h"
#include "engine/rulehooks.h"
#include "settings/tdm.h"
#include "core/log.h"
#include "core/translations.h"
#include "ui/main/tfrmmain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QRandomGenerator>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>

namespace qv::ui {
namespace {

constexpr int kTrayOpen = 1920, kTrayStart = 1921, kTrayPause = 1922, kTrayContinue = 1923, kTrayStop = 1924,
              kTrayExit = 1925, kNoTray = 1926;
constexpr int kMinimizedToTray = 190;
constexpr int kBalloonMs = 2000;

// The hot-key labels are named after their button ("lbl" + button name).
QString labelForKey(const QString &key)
{
    if (key == "Alt+F5") return "lblbtStart";
    if (key == "Alt+F6") return "lblbtnPause";
    if (key == "Alt+F7") return "lblbtnContinue";
    if (key == "Alt+F8") return "lblbtstop";
    return {};
}

} // namespace

RunBinding::RunBinding(Bot &bot, TfrmMain &window, RunBindingOptions options, QObject *parent)
    : QObject(parent), bot_(bot), w_(window), opts_(std::move(options))
{
    buildTray();

    // Buttons.
    connect(w_.startButton(), &QPushButton::clicked, &bot_, &Bot::start);
    connect(w_.pauseButton(), &QPushButton::clicked, &bot_, &Bot::pause);
    connect(w_.continueButton(), &QPushButton::clicked, &bot_, &Bot::resume);
    connect(w_.stopButton(), &QPushButton::clicked, &bot_, &Bot::stop);
    connect(w_.hideButton(), &QPushButton::clicked, this, &RunBinding::btEsconderClick);
    connect(w_.craftButton(), &QPushButton::clicked, this, [this] { btnCraftClick(bot_); });

    // Each activity's settings rules run after the user changes their control (queued, so the
    // settings already hold the new value).
    for (const ActivityDescriptor *d : ActivityCatalog::instance().all())
        for (const SettingsRule &rule : d->settingsRules) {
            const auto id = findControl(QLatin1String(rule.control));
            QWidget *control = id ? w_.controlWidget(*id) : nullptr;
            auto apply = [this, fn = rule.apply] { fn(bot_.settings(), bot_.state()); };
            if (auto *box = qobject_cast<QComboBox *>(control))
                connect(box, &QComboBox::activated, this, apply, Qt::QueuedConnection);
            else if (auto *check = qobject_cast<QAbstractButton *>(control))
                connect(check, &QAbstractButton::clicked, this, apply, Qt::QueuedConnection);
            else if (auto *edit = qobject_cast<QLineEdit *>(control))
                connect(edit, &QLineEdit::editingFinished, this, apply, Qt::QueuedConnection);
            else
                log::once(QStringLiteral("settings-rule:") + QLatin1String(rule.control),
                          QStringLiteral("No control \"%1\" for a settings rule of %2")
                              .arg(QLatin1String(rule.control), QString::fromUtf8(d->name)));
        }

    // The engine's view of the window.
    connect(&bot_, &Bot::phaseChanged, this, &RunBinding::applyPhase);
    connect(&bot_, &Bot::statusText, this, [this](const QString &text) {
        if (holdStopSentence_) {
            heldStatus_ = text; // the start's own text comes before its phase does
            return;
        }
        w_.setStatusText(text);
    });
    connect(&bot_, &Bot::runEnded, this, [this] {
        holdStopSentence_ = true;
        heldStatus_.clear();
    });
    connect(&bot_, &Bot::phaseChanged, this, [this](RunPhase phase) {
        if (phase == RunPhase::Stopped || !holdStopSentence_)
            return;
        holdStopSentence_ = false;
        if (!heldStatus_.isEmpty())
            w_.setStatusText(heldStatus_);
        heldStatus_.clear();
    });
    connect(&bot_, &Bot::countersChanged, this, [this](const QStringList &lines) {
        w_.setStatisticsText(lines.join(QStringLiteral("  ")));
    });
    connect(&bot_, &Bot::message, this, [this](const QString &text) {
        // Bot::tell reports the same text through the prompts right after this signal.
        pendingEcho_ = text;
        showMessage(text);
    });
    connect(&bot_, &Bot::settingsPageWanted, this, [this](int configPage) {
        w_.pageMain()->setCurrentIndex(ModSettings);
        w_.pgConfigs()->setCurrentIndex(configPage);
    });
    connect(&bot_, &Bot::shutdownNotice, this, &RunBinding::onShutdownNotice);

    // Device routines ask and inform through the prompts.
    UserPrompts prompts;
    prompts.inform = [this](const QString &text) {
        if (!pendingEcho_.isNull() && text == pendingEcho_) {
            pendingEcho_ = QString();
            return;
        }
        showMessage(text);
    };
    prompts.askYesNo = [this](const QString &text) {
        if (opts_.askYesNo)
            return opts_.askYesNo(text);
        return QMessageBox::question(&w_, w_.windowTitle(), text, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    };
    prompts.choosePreBan = [this]() -> std::optional<int> {
        if (opts_.choosePreBan)
            return opts_.choosePreBan();
        return TfrmPreBan::choose(&w_);
    };
    bot_.setPrompts(prompts);
    if (auto *preBan = w_.findChild<QPushButton *>(QStringLiteral("btnPreBan")))
        connect(preBan, &QPushButton::clicked, &bot_, [this] { bot_.askPreBan(); });

    // One active page for window and engine.
    bot_.setActivePage(w_.pageMain()->currentIndex());
    connect(w_.pageMain(), &QTabWidget::currentChanged, &bot_, &Bot::setActivePage);
    connect(w_.pageMain(), &QTabWidget::currentChanged, this, &RunBinding::confirmRerollPage, Qt::QueuedConnection);
    connect(&bot_, &Bot::pageChanged, this, [this](int page) {
        if (w_.pageMain()->currentIndex() != page) {
            engineSelectedPage_ = page;
            w_.pageMain()->setCurrentIndex(page);
        }
    });

    // The Reroll page's button wipes the game's data through the unit that knows how.
    if (QPushButton *clear = w_.clearCacheButton()) {
        if (findSideJob(SideJob::RerollWipeData)) {
            connect(clear, &QPushButton::clicked, this, [this] {
                if (const SideJobHandler *wipe = findSideJob(SideJob::RerollWipeData))
                    (*wipe)(bot_, 0);
            });
        } else {
            clear->setEnabled(false);
            clear->setToolTip(QStringLiteral("The account reroll is not built in this version"));
        }
    }
    // The reroll's result choices are read by its summon and result check; while that part is
    // missing they are shown disabled, with the reason.
    if (!findRuleHook("SummonarScrolls")) {
        const QString why = QStringLiteral("Used by the reroll's summon and result check, which is not built yet");
        for (Ctl c : {Ctl::edtNome, Ctl::chkRRnumero, Ctl::edtRREmail, Ctl::rbRRFinish, Ctl::rbResetAgain,
                      Ctl::rbPararNat4, Ctl::rbSaveNat4, Ctl::rbResetNat4, Ctl::chkRRKinki, Ctl::chkRRMartina,
                      Ctl::chkRRLeah, Ctl::chkRRTablo, Ctl::chkRRMolly, Ctl::chkRRIris, Ctl::chkRRAmarna,
                      Ctl::chkRRLiebli, Ctl::chkSpecialSummon})
            w_.setUnavailable(c, why);
    } else {
        w_.setUnavailable(Ctl::chkSpecialSummon, QStringLiteral("The special summon is not part of this version's reroll"));
    }

    applyPhase(bot_.phase());
    if (opts_.useGlobalHotKeys)
        registerHotKeys();
}

RunBinding::~RunBinding()
{
    if (tray_)
        tray_->hide();
}

void RunBinding::confirmRerollPage(int page)
{
    const bool byEngine = page == engineSelectedPage_;
    if (byEngine)
        engineSelectedPage_ = -1;
    if (byEngine || page != ModReroll || w_.pageMain()->currentIndex() != ModReroll
        || !bot_.settings().checked(Ctl::chkSenhaReroll))
        return;
    const int code = 100 + int(QRandomGenerator::global()->bounded(899));
    const QString text = ListaTraducao(281) + QString::number(code);
    const QString title = QStringLiteral("Reroll");
    const QString answer = opts_.askText ? opts_.askText(title, text)
                                         : QInputDialog::getText(&w_, title, text, QLineEdit::Normal);
    if (answer.trimmed() != QString::number(code))
        w_.pageMain()->setCurrentIndex(0);
}

void RunBinding::showMessage(const QString &text)
{
    if (opts_.showMessage) {
        opts_.showMessage(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, w_.windowTitle(), text, QMessageBox::Ok, &w_);
    box.exec();
}

void RunBinding::buildTray()
{
    trayMenu_ = new QMenu(&w_);
    trayMenu_->setObjectName("PopupMenu1");
    auto add = [this](const char *name, const char *text, auto slot) {
        QAction *a = trayMenu_->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction *open = add("Abrir1", "&Abrir", [this] { Abrir1Click(); });
    trayMenu_->setDefaultAction(open);
    trayMenu_->addSeparator();
    // Each item does what its button does, and only while that button is enabled.
    add("Executar1", "&Executar", [this] { WmHotKey(1); })->setShortcut(QKeySequence("Alt+F5"));
    add("Pausar1", "&Pausar", [this] { WmHotKey(2); })->setShortcut(QKeySequence("Alt+F6"));
    add("Continuar1", "&Continuar", [this] { WmHotKey(3); })->setShortcut(QKeySequence("Alt+F7"));
    add("Parar1", "Para&r", [this] { WmHotKey(4); })->setShortcut(QKeySequence("Alt+F8"));
    trayMenu_->addSeparator();
    add("Sair1", "Sair", [this] {
        Abrir1Click();
        w_.close();
    })->setShortcut(QKeySequence("Alt+F4"));
    for (QAction *a : trayMenu_->actions())
        a->setShortcutVisibleInContextMenu(true);

    if (!opts_.useTray || !QSystemTrayIcon::isSystemTrayAvailable())
        return;
    tray_ = new QSystemTrayIcon(&w_);
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = w_.style()->standardIcon(QStyle::SP_ComputerIcon);
    tray_->setIcon(icon);
    tray_->setToolTip(QStringLiteral("Quorvantix"));
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::Trigger || r == QSystemTrayIcon::DoubleClick)
            Abrir1Click();
    });
}

void RunBinding::Traduzir()
{
    const std::pair<const char *, int> items[] = {{"Abrir1", kTrayOpen},       {"Executar1", kTrayStart},
                                                  {"Pausar1", kTrayPause},     {"Continuar1", kTrayContinue},
                                                  {"Parar1", kTrayStop},       {"Sair1", kTrayExit}};
    for (const auto &[name, key] : items)
        if (QAction *a = trayAction(QString::fromLatin1(name))) {
            const QString text = ListaTraducao(key);
            if (!text.isEmpty())
                a->setText(text);
        }
}

QAction *RunBinding::trayAction(const QString &name) const
{
    return trayMenu_->findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
}

void RunBinding::registerHotKeys()
{
    hotKeys_ = new GlobalHotKeys(this);
    connect(hotKeys_, &GlobalHotKeys::activated, this, &RunBinding::WmHotKey);
    if (!hotKeys_->registerKeys(runHotKeys())) {
        hotKeyProblem_ = hotKeys_->problem();
        log::warning(hotKeyProblem_);
        w_.setStatusText(hotKeyProblem_);
    }
}

QWidget *RunBinding::controlFor(const QString &name) const
{
    if (name == QLatin1String("pageMain"))
        return w_.pageMain();
    const QString label = labelForKey(name);
    return w_.findChild<QWidget *>(label.isEmpty() ? name : label);
}

void RunBinding::applyPhase(RunPhase phase)
{
    for (const ControlState &c : controlStates(phase)) {
        if (QAction *a = trayAction(c.control)) {
            if (c.property == ControlState::Enabled)
                a->setEnabled(c.value);
            else
                a->setVisible(c.value);
            continue;
        }
        QWidget *wgt = controlFor(c.control);
        if (!wgt)
            continue; // a control this window does not have (yet)
        if (c.property == ControlState::Enabled)
            wgt->setEnabled(c.value);
        else
            wgt->setVisible(c.value);
    }
}

void RunBinding::WmHotKey(int id)
{
    ButtonsEnabled b;
    b.start = w_.startButton()->isEnabled() && !w_.startButton()->isHidden();
    b.pause = w_.pauseButton()->isEnabled();
    b.cont = w_.continueButton()->isEnabled();
    b.stop = w_.stopButton()->isEnabled();
    b.hide = w_.hideButton()->isEnabled();
    switch (hotKeyAction(id, b)) {
    case HotKeyAction::Start: bot_.start(); break;
    case HotKeyAction::Pause: bot_.pause(); break;
    case HotKeyAction::Continue: bot_.resume(); break;
    case HotKeyAction::Stop: bot_.stop(); break;
    case HotKeyAction::Hide: btEsconderClick(); break;
    case HotKeyAction::Restore: Abrir1Click(); break;
    case HotKeyAction::None: break;
    }
}

void RunBinding::btEsconderClick()
{
    if (!tray_) {
        // Nowhere to hide to: keep the window reachable from the task bar.
        w_.showMinimized();
        const QString why = ListaTraducao(kNoTray);
        w_.setStatusText(why);
        log::once("no-tray", why);
        return;
    }
    hidden_ = true;
    w_.hide();
    tray_->show();
    tray_->showMessage(QStringLiteral("Quorvantix"), ListaTraducao(kMinimizedToTray), QSystemTrayIcon::Information,
                       kBalloonMs);
    w_.hideButton()->setEnabled(false);
}

void RunBinding::Abrir1Click()
{
    if (tray_)
        tray_->hide();
    hidden_ = false;
    // Showing again only restores the window; the first-show work ran once, at start-up.
    w_.showNormal();
    w_.raise();
    w_.activateWindow();
    w_.hideButton()->setEnabled(true);
}

void RunBinding::onShutdownNotice(int seconds)
{
    if (seconds <= 0) {
        if (countdown_)
            countdown_->stop();
        if (shutdownBox_)
            shutdownBox_->close();
        return;
    }
    secondsLeft_ = seconds;
    const QString lang = Translations::instance().language();
    if (!shutdownBox_) {
        shutdownBox_ = new QMessageBox(QMessageBox::Warning, w_.windowTitle(), shutdownNoticeText(lang, seconds),
                                       QMessageBox::Cancel, &w_);
        shutdownBox_->setObjectName("shutdownNotice");
        shutdownBox_->setAttribute(Qt::WA_DeleteOnClose);
        shutdownBox_->setModal(false);
        connect(shutdownBox_, &QMessageBox::rejected, &bot_, [this] {
            if (bot_.shutdownPending())
                bot_.cancelShutdown();
        });
    }
    if (!countdown_) {
        countdown_ = new QTimer(this);
        countdown_->setInterval(1000);
        connect(countdown_, &QTimer::timeout, this, [this] {
            secondsLeft_ = qMax(0, secondsLeft_ - 1);
            if (shutdownBox_)
                shutdownBox_->setText(shutdownNoticeText(Translations::instance().language(), secondsLeft_));
            if (secondsLeft_ == 0)
                countdown_->stop();
        });
    }
    shutdownBox_->setText(shutdownNoticeText(lang, seconds));
    countdown_->start();
    shutdownBox_->show();
    shutdownBox_->raise();
}

} // namespace qv::ui
