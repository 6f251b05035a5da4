#pragma once
// The artifact filter editor: a modal window over the profile's artifact filter database, in the
// same manner as the rune filter editor. The table is the model (rows in name order, changes held
// until "Salvar"); check boxes are bound to the current row's columns, the two mandatory-substat
// lists and the good-substat spin are unbound controls copied on save.
#include <QDialog>
#include <QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QSqlTableModel;
class QTabWidget;

namespace qv::ui {

class TfrmFiltroArtefato : public QDialog {
    Q_OBJECT
public:
    enum class State { Browse, Edit, Insert };

    // The file is created from the template when missing.
    explicit TfrmFiltroArtefato(const QString &dbPath, QWidget *parent = nullptr);
    ~TfrmFiltroArtefato() override;

    // Modal questions, replaced by tests. Defaults: file dialogs and information boxes.
    std::function<QString(const QString &title)> chooseSaveFile;
    std::function<QString(const QString &title)> chooseOpenFile;
    std::function<void(const QString &text)> showMessage;

    State state() const { return state_; }
    int currentRow() const { return row_; }
    QSqlTableModel *model() const { return model_; }
    QString openError() const { return openError_; }
    QString databasePath() const { return dbPath_; }

    void AtualizaCheckList();
    void AtualizaCampos();
    bool Salvar();
    void Adicionar();
    void Excluir();
    void Duplicar();
    void Cancelar();
    void PreConfig(const QString &preset);
    void BackupBD();
    void RestoreBD();
    void Traduzir();
    void selectRow(int row);

    QCheckBox *boundBox(const QString &column) const { return bound_.value(column); }
    QComboBox *mandatoryList(int which) const { return which == 1 ? msub1_ : msub2_; }
    QSpinBox *goodSubs() const { return good_; }

protected:
    void reject() override;

private:
    void buildUi();
    bool openDatabase();
    void closeDatabase();
    void reselect(qint64 id);
    void beginEdit();
    void updateButtons();
    void setColumn(const QString &column, const QVariant &value);
    QVariant column(const QString &column) const;
    void boundClicked(const QString &column, bool checked);
    void allClicked(const QStringList &columns, bool checked);
    void mandatoryChanged(QComboBox *list);
    void applyOnlySelected();
    void replaceWith(const QString &source);
    void message(const QString &text);
    QString text(int key) const;
    QCheckBox *addBound(const QString &column, const QString &caption, int key = 0);

    QString dbPath_;
    QString connection_;
    QString openError_;
    QSqlTableModel *model_ = nullptr;
    State state_ = State::Browse;
    int row_ = -1;
    bool loading_ = false;

    QListWidget *list_ = nullptr;
    QLineEdit *name_ = nullptr;
    QComboBox *msub1_ = nullptr, *msub2_ = nullptr;
    QSpinBox *good_ = nullptr;
    QLabel *goodLabel_ = nullptr;
    QHash<QString, QCheckBox *> bound_;
    QHash<QWidget *, int> keys_;
    QTabWidget *subPages_ = nullptr;
    QList<int> pageKeys_;
    QPushButton *btnAdicionar_ = nullptr, *btnSalvar_ = nullptr, *btnExcluir_ = nullptr, *btnDuplicar_ = nullptr,
                *btnCancelar_ = nullptr;
};

} // namespace qv::ui
