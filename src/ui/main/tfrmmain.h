#pragma once
// The main window: the activity pages of pageMain (its index is the module index), the settings
// pages of pgConfigs, the run buttons, the status bar and the developer test panel. Every input
// control comes from the control catalogue and is bound both ways to the Settings model.
#include "settings/settings.h"

#include <QHash>
#include <QMainWindow>
#include <functional>

class QDialog;

class QLabel;
class QPushButton;
class QGroupBox;
class QTabWidget;
class QGridLayout;

namespace qv::ui {

class TasksPage;

class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TfrmMain(qv::Settings &settings, QWidget *parent = nullptr);

    // Applies the current language (Translations::language()) to every tagged widget, then the
    // Portuguese-only captions.
    void Traduzir();
    void setSessionCaption(const QString &version, const QString &nomeEmulador);
    void setStatusText(const QString &text);
    void setStatisticsText(const QString &text);
    // The profile that "Save settings"/"Load settings" and "Load basic settings" write to.
    void setProfileName(const QString &profile) { profile_ = profile; }
    QString profileName() const { return profile_; }

    QTabWidget *pageMain() { return pageMain_; }
    QTabWidget *pgConfigs() { return pgConfigs_; }
    QPushButton *startButton() { return btStart_; }
    QPushButton *pauseButton() { return btnPause_; }
    QPushButton *continueButton() { return btnContinue_; }
    QPushButton *stopButton() { return btstop_; }
    QPushButton *hideButton() { return btEsconder_; }
    // "Iniciar" of the Extra page's " Craftar Runas: " group: starts or stops the rune craft.
    QPushButton *craftButton() { return btnCraft_; }
    // The task grid, its buttons and the task-set buttons of the Tasks page.
    TasksPage *tasksPage() { return tasksPage_; }
    // The widget bound to a control (its objectName is the control's name).
    QWidget *controlWidget(qv::Ctl id) const { return widgets_.value(static_cast<int>(id)); }
    // Shows a control disabled, whatever its rules say, with the reason as its hint (a control
    // whose part of the program is not built yet).
    void setUnavailable(qv::Ctl id, const QString &reason);
    // The Reroll page's "Limpar Cache" button.
    QPushButton *clearCacheButton() { return btnLimparCache_; }

    // The "Filtro de Runas" and "Filtro de Artefatos" buttons: the editors on the session profile's
    // filter databases, shown modally (tests replace `showEditor` to look at the editor instead).
    void openRuneFilter();
    void openArtifactFilter();
    std::function<void(QDialog *)> showEditor;

Q_SIGNALS:
    // After every translation: texts made from entries outside the tagged widgets follow it.
    void translated();

private:
    QWidget *buildPage(const QString &pageName, QWidget *extraTop = nullptr);
    void addMailPasswordRow(QGroupBox *box);
    QWidget *makeControl(const qv::ControlInfo &c, QGridLayout *grid, int row);
    void bind(const qv::ControlInfo &c, QWidget *w);
    void showValue(qv::Ctl id);
    void showState(qv::Ctl id);
    void showElement(const QString &name);
    void saveSettingsToPlace();
    void loadSettingsFromPlace();
    void loadBasic(void (*apply)(qv::Settings &));
    QWidget *filterButtons(const QString &page);
    QWidget *specialList(qv::SpecialList which, const QString &name);

    qv::Settings &settings_;
    QString profile_;
    QTabWidget *pageMain_ = nullptr;
    QTabWidget *pgConfigs_ = nullptr;
    QPushButton *btStart_ = nullptr;
    QPushButton *btnPause_ = nullptr;
    QPushButton *btnContinue_ = nullptr;
    QPushButton *btstop_ = nullptr;
    QPushButton *btEsconder_ = nullptr;
    QPushButton *btnCraft_ = nullptr;
    TasksPage *tasksPage_ = nullptr;
    QPushButton *btnLimparCache_ = nullptr;
    QHash<int, QString> unavailable_;
    QLabel *status_ = nullptr;
    QLabel *statistics_ = nullptr;
    QHash<int, QWidget *> widgets_;
    QHash<int, QWidget *> labels_;
};

} // namespace qv::ui
