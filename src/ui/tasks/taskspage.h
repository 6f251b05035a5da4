#pragma once
// The Tasks page's own widgets: the task grid over `tarefas`, the unit word beside the amount,
// "Add", "Delete", the two move buttons and "Save tasks" / "Load tasks". The editor's lists and
// amount box are the catalogued controls that the main window builds; this page drives them
// through the Settings model and the editor logic in routines/taskeditor.
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QSqlQueryModel;
class QTableView;

namespace qv {
class Settings;
}

namespace qv::ui {

class TasksPage : public QWidget {
    Q_OBJECT
public:
    explicit TasksPage(qv::Settings &settings, QWidget *parent = nullptr);

    // The catalogued editor controls of the page; the unit word is placed beside the amount.
    void bindEditor(QComboBox *cbTasks, QComboBox *cbSubTask, QSpinBox *edUnTaks);

    // Rebuilds the editor for the chosen activity (on each pick in the list, at the window's
    // first show and after "Add").
    void CriaSubTarefas();
    // Reads the task table again (the dispatcher removes rows as tasks start).
    void refresh();
    // Grid titles and the unit word in the current language (buttons follow their tags).
    void Traduzir();

    void btnAdicionarTarefaClick();
    void btnExcluirTarefaClick();
    void btnBaixarOrdemClick();
    void BtnSubirOrdemClick();
    void BackupBD();
    void RestoreBD();
    // "Delete" with a current row, "▼" above the last row, "▲" below the first.
    void OrganizaBotoes();

    QTableView *dbgTarefas() const { return grid_; }
    QSqlQueryModel *model() const { return model_; }
    QLabel *lblTaskUN() const { return unit_; }
    QPushButton *btnAdicionarTarefa() const { return add_; }
    QPushButton *btnExcluirTarefa() const { return delete_; }
    QPushButton *btnBaixarOrdem() const { return down_; }
    QPushButton *BtnSubirOrdem() const { return up_; }
    QPushButton *btnSalvarTarefas() const { return save_; }
    QPushButton *btnCarregarTarefas() const { return load_; }

    // Questions and messages, replaceable so tests can answer them. askName returns "" on cancel;
    // chooseFile returns "" when the dialog is cancelled.
    std::function<void(const QString &text)> showMessage;
    std::function<QString(const QString &title, const QString &prompt)> askName;
    std::function<QString(const QString &title, const QString &folder, const QString &filter)> chooseFile;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int currentIndice() const;
    void selectByIndice(int indice);
    void move(bool down);
    void tableError(const QString &why);

    qv::Settings &settings_;
    QTableView *grid_ = nullptr;
    QSqlQueryModel *model_ = nullptr;
    QLabel *unit_ = nullptr;
    QPushButton *add_ = nullptr, *delete_ = nullptr, *down_ = nullptr, *up_ = nullptr;
    QPushButton *save_ = nullptr, *load_ = nullptr;
    QSpinBox *amount_ = nullptr;
    bool shownOnce_ = false;
};

} // namespace qv::ui
