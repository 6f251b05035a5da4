#pragma once
// Binds the engine (Bot) to the main window: run buttons, hot-key labels and tray items follow the
// run phase; status text, counters, messages and the shutdown notice reach the window; the active
// page is kept in step both ways; global hot keys and the tray icon drive the same run actions.
#include "engine/runcontrol.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QMessageBox;
class QSystemTrayIcon;
class QTimer;
class QWidget;

namespace qv {
class Bot;
class GlobalHotKeys;
}

namespace qv::ui {

class TfrmMain;

struct RunBindingOptions {
    // Messages from the engine; default: a modal information box. Tests record them instead.
    std::function<void(const QString &)> showMessage;
    // Yes/No questions from the engine; default: a modal question box.
    std::function<bool(const QString &)> askYesNo;
    // The pre-ban picker; default: the modal picker window. Tests answer instead.
    std::function<std::optional<int>()> choosePreBan;
    // Text questions (the Reroll page's confirmation code); default: an input box. Answers the
    // typed text, or a null string when cancelled.
    std::function<QString(const QString &title, const QString &text)> askText;
    // Off in tests: no tray icon and no grab of the desktop's keys.
    bool useTray = true;
    bool useGlobalHotKeys = true;
};

class RunBinding : public QObject {
    Q_OBJECT
public:
    RunBinding(qv::Bot &bot, TfrmMain &window, RunBindingOptions options = {}, QObject *parent = nullptr);
    ~RunBinding() override;

    // Buttons, hot-key labels, tray items and pages as the phase's row of the state table says.
    void applyPhase(qv::RunPhase phase);
    // Global hot key `id` (1..5), acted on only when its button allows it.
    void WmHotKey(int id);
    // Hide to the tray (or minimise where there is no tray) and back.
    void btEsconderClick();
    void Abrir1Click();
    bool hiddenToTray() const { return hidden_; }

    // Tray item captions in the current language.
    void Traduzir();

    QMenu *trayMenu() const { return trayMenu_; }
    QAction *trayAction(const QString &name) const;
    QSystemTrayIcon *trayIcon() const { return tray_; }
    // Why the global hot keys are not (all) in use; empty when they are.
    QString hotKeyProblem() const { return hotKeyProblem_; }
    // The open shutdown notice, if any.
    QMessageBox *shutdownBox() const { return shutdownBox_; }

private:
    QWidget *controlFor(const QString &name) const;
    // Entering the Reroll page asks for a code first when the user wants it protected.
    void confirmRerollPage(int page);
    void showMessage(const QString &text);
    void onShutdownNotice(int seconds);
    void buildTray();
    void registerHotKeys();

    qv::Bot &bot_;
    TfrmMain &w_;
    RunBindingOptions opts_;
    QMenu *trayMenu_ = nullptr;
    QSystemTrayIcon *tray_ = nullptr;
    qv::GlobalHotKeys *hotKeys_ = nullptr;
    QString hotKeyProblem_;
    QString pendingEcho_;
    // After a run ended its sentence (why it stopped) stays in the status bar until the next
    // start: a step that was still inside a wait finishes afterwards and shows its own text.
    bool holdStopSentence_ = false;
    QString heldStatus_;
    QPointer<QMessageBox> shutdownBox_;
    QTimer *countdown_ = nullptr;
    int secondsLeft_ = 0;
    bool hidden_ = false;
    int engineSelectedPage_ = -1; // the page the engine selected last: no questions for it
};

} // namespace qv::ui
