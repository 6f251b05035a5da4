#pragma once
// The rune filter editor: a modal window over the profile's filter database. The table is the
// model (QSqlTableModel, changes held until "Salvar"); check boxes are bound to the current row's
// columns, the integer columns and the slots go through unbound controls copied on save.
#include <QDialog>
#include <QHash>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QSqlTableModel;

namespace qv::ui {

class SlotPicker;

class TfrmFiltro : public QDialog {
    Q_OBJECT
public:
    enum class State { Browse, Edit, Insert };

    // `dispositivo` keys the upgrade marker; the file is created from the template when missing.
    TfrmFiltro(const QString &dbPath, const QString &dispositivo, QWidget *parent = nullptr);
    ~TfrmFiltro() override;

    // Modal questions, replaced by tests. Defaults: file dialogs and information boxes.
    std::function<QString(const QString &title)> chooseSaveFile;
    std::function<QString(const QString &title)> chooseOpenFile;
    std::function<void(const QString &text)> showMessage;

    State state() const { return state_; }
    int currentRow() const { return row_; }
    QSqlTableModel *model() const { return model_; }
    QString openError() const { return openError_; }

    // The editor's routines.
    void AtualizaCheckList();
    void AtualizaCampos();
    void AtualizaMainStatus();
    bool Salvar();
    void Adicionar();
    void Excluir();
    void Cancelar();
    void PreConfig(const QString &preset);
    void BackupBD();
    void RestoreBD();
    void Traduzir();
    void selectRow(int row);

    // Controls by name, for the window's own wiring and for tests.
    QCheckBox *boundBox(const QString &column) const { return bound_.value(column); }
    QSpinBox *spin(const QString &column) const { return spins_.value(column); }
    SlotPicker *slotPicker() const { return picker_; }

protected:
    void reject() override;

private:
    void buildUi();
    bool openDatabase();
    void closeDatabase();
    void beginEdit();
    void updateButtons();
    void setColumn(const QString &column, const QVariant &value);
    QVariant column(const QString &column) const;
    void boundClicked(const QString &column, bool checked);
    void mandatoryClicked(int stat);
    void replaceWith(const QString &source, int successKey);
    void message(const QString &text);
    QString text(int key) const;
    QCheckBox *addBound(const QString &column, const QString &caption, int key = 0);

    QString dbPath_;
    QString dispositivo_;
    QString connection_;
    QString openError_;
    QSqlTableModel *model_ = nullptr;
    State state_ = State::Browse;
    int row_ = -1;
    bool loading_ = false;

    QListWidget *list_ = nullptr;
    QLineEdit *name_ = nullptr;
    SlotPicker *picker_ = nullptr;
    QHash<QString, QCheckBox *> bound_;
    QHash<QString, QSpinBox *> spins_;
    QHash<QWidget *, int> keys_; // translation entry of each captioned widget
    QPushButton *btnAdicionar_ = nullptr, *btnSalvar_ = nullptr, *btnExcluir_ = nullptr, *btnCancelar_ = nullptr;
};

} // namespace qv::ui
