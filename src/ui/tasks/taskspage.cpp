#include "ui/tasks/taskspage.h"

#include "engine/taskeditor.h"
#include "settings/localdb.h"
#include "settings/settings.h"
#include "settings/taskrepository.h"
#include "settings/tasksets.h"
#include "core/translations.h"
#include "ui/main/traduzir.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

namespace qv::ui {
namespace {

struct Column {
    const char *name;
    int title;
    int width;
};
constexpr Column kShown[] = {
    {"TxtModulo", taskeditor::Text::ColumnTask, 103},
    {"TxtSubModulo", taskeditor::Text::ColumnSubtask, 103},
    {"TxtQtd", taskeditor::Text::ColumnAmount, 50},
};

QPushButton *button(const QString &name, int tag, const QString &caption)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    if (tag > 0)
        b->setProperty(kTagProperty, tag);
    return b;
}

} // namespace

TasksPage::TasksPage(Settings &settings, QWidget *parent) : QWidget(parent), settings_(settings)
{
    setObjectName("pnlTarefas");
    showMessage = [this](const QString &text) {
        QMessageBox::information(this, QStringLiteral("Quorvantix"), text, QMessageBox::Ok);
    };
    askName = [this](const QString &title, const QString &prompt) {
        return QInputDialog::getText(this, title, prompt);
    };
    chooseFile = [this](const QString &title, const QString &folder, const QString &filter) {
        return QFileDialog::getOpenFileName(this, title, folder, filter, nullptr, QFileDialog::ReadOnly);
    };

    model_ = new QSqlQueryModel(this);
    grid_ = new QTableView;
    grid_->setObjectName("dbgTarefas");
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->setWordWrap(false);
    grid_->installEventFilter(this);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TasksPage::OrganizaBotoes);

    unit_ = new QLabel;
    unit_->setObjectName("lblTaskUN");
    unit_->hide();

    add_ = button("btnAdicionarTarefa", taskeditor::Text::Add, "Add");
    delete_ = button("btnExcluirTarefa", taskeditor::Text::Delete, "Delete");
    down_ = button("btnBaixarOrdem", taskeditor::Text::MoveDown, QStringLiteral("▼"));
    up_ = button("BtnSubirOrdem", taskeditor::Text::MoveUp, QStringLiteral("▲"));
    save_ = button("btnSalvarTarefas", 146, "Save tasks");
    load_ = button("btnCarregarTarefas", 147, "Load tasks");
    // The row buttons act on the grid's current row: clicking them must not take the focus away
    // from the grid, since leaving the grid disables them.
    for (QPushButton *b : {add_, delete_, down_, up_})
        b->setFocusPolicy(Qt::NoFocus);
    for (QPushButton *b : {add_, delete_, down_, up_})
        b->setEnabled(false);
    connect(add_, &QPushButton::clicked, this, &TasksPage::btnAdicionarTarefaClick);
    connect(delete_, &QPushButton::clicked, this, &TasksPage::btnExcluirTarefaClick);
    connect(down_, &QPushButton::clicked, this, &TasksPage::btnBaixarOrdemClick);
    connect(up_, &QPushButton::clicked, this, &TasksPage::BtnSubirOrdemClick);
    connect(save_, &QPushButton::clicked, this, &TasksPage::BackupBD);
    connect(load_, &QPushButton::clicked, this, &TasksPage::RestoreBD);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 1);
    auto *side = new QVBoxLayout;
    for (QPushButton *b : {add_, delete_, up_, down_})
        side->addWidget(b);
    side->addStretch();
    side->addWidget(save_);
    side->addWidget(load_);
    layout->addLayout(side);

    // The grid lets go of the database before a task set replaces the file, and reads it again after.
    LocalDb &db = LocalDb::instance();
    connect(&db, &LocalDb::aboutToClose, this, [this] {
        model_->clear();
        OrganizaBotoes();
    });
    connect(&db, &LocalDb::opened, this, &TasksPage::refresh);
    refresh();
}

void TasksPage::bindEditor(QComboBox *cbTasks, QComboBox *cbSubTask, QSpinBox *edUnTaks)
{
    Q_UNUSED(cbSubTask);
    amount_ = edUnTaks;
    if (cbTasks)
        connect(cbTasks, &QComboBox::activated, this, &TasksPage::CriaSubTarefas);
    // The unit word sits right of the amount box, in the editor's own grid.
    QGridLayout *grid = edUnTaks && edUnTaks->parentWidget()
                            ? qobject_cast<QGridLayout *>(edUnTaks->parentWidget()->layout())
                            : nullptr;
    const int at = grid ? grid->indexOf(edUnTaks) : -1;
    if (at >= 0) {
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        grid->getItemPosition(at, &row, &col, &rowSpan, &colSpan);
        grid->addWidget(unit_, row, col + colSpan);
    } else {
        layout()->addWidget(unit_);
    }
    // The editor is rebuilt when the window first shows, after the profile's settings are loaded.
    if (QWidget *top = window(); top && top != this)
        top->installEventFilter(this);
}

bool TasksPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grid_) {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // Leaving the grid disables the row buttons; a window switch or a menu does not.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                for (QPushButton *b : {delete_, down_, up_})
                    b->setEnabled(false);
        } else if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyRelease) {
            OrganizaBotoes();
        }
    } else if (watched == window() && event->type() == QEvent::Show && !shownOnce_) {
        shownOnce_ = true;
        CriaSubTarefas();
        refresh();
    }
    return QWidget::eventFilter(watched, event);
}

void TasksPage::showEvent(QShowEvent *event)
{
    // A run removes rows as their tasks start; the page shows the list as it is now.
    refresh();
    QWidget::showEvent(event);
}

void TasksPage::CriaSubTarefas()
{
    const taskeditor::EditorView v = taskeditor::CriaSubTarefas(settings_);
    unit_->setText(v.unitWord);
    unit_->setVisible(v.unitShown);
    add_->setEnabled(v.addEnabled);
}

void TasksPage::refresh()
{
    const int keep = currentIndice();
    LocalDb &db = LocalDb::instance();
    if (!db.isOpen()) {
        model_->clear();
        OrganizaBotoes();
        return;
    }
    // The grid's order is the dispatcher's: lowest Ordem first, equal positions in the order added.
    model_->setQuery(QString::fromLatin1(TaskRepository::kGridQuery), db.database());
    while (model_->canFetchMore())
        model_->fetchMore();
    if (model_->lastError().isValid())
        tableError(model_->lastError().text());
    const QSqlRecord rec = model_->record();
    for (int c = 0; c < rec.count(); ++c)
        grid_->setColumnHidden(c, true);
    int visual = 0;
    for (const Column &col : kShown) {
        const int c = rec.indexOf(QString::fromLatin1(col.name));
        if (c < 0)
            continue;
        grid_->setColumnHidden(c, false);
        // The usual widths, widened where a longer caption or a translation needs it.
        grid_->resizeColumnToContents(c);
        grid_->setColumnWidth(c, qMax(col.width, grid_->columnWidth(c)));
        grid_->horizontalHeader()->moveSection(grid_->horizontalHeader()->visualIndex(c), visual++);
    }
    Traduzir();
    if (keep >= 0)
        selectByIndice(keep);
    OrganizaBotoes();
}

void TasksPage::Traduzir()
{
    const QSqlRecord rec = model_->record();
    for (const Column &col : kShown)
        if (const int c = rec.indexOf(QString::fromLatin1(col.name)); c >= 0)
            model_->setHeaderData(c, Qt::Horizontal, ListaTraducao(col.title));
    const taskeditor::EditorView v = taskeditor::editorView(settings_.index(Ctl::cbTasks), settings_);
    unit_->setText(v.unitWord);
}

int TasksPage::currentIndice() const
{
    const QModelIndex cur = grid_->currentIndex();
    const int col = model_->record().indexOf("Indice");
    if (!cur.isValid() || col < 0)
        return -1;
    return model_->index(cur.row(), col).data().toInt();
}

void TasksPage::selectByIndice(int indice)
{
    const int col = model_->record().indexOf("Indice");
    for (int r = 0; col >= 0 && r < model_->rowCount(); ++r)
        if (model_->index(r, col).data().toInt() == indice) {
            grid_->selectRow(r);
            return;
        }
}

void TasksPage::OrganizaBotoes()
{
    const QModelIndex cur = grid_->currentIndex();
    const TaskButtons b = taskButtons(cur.isValid() ? cur.row() + 1 : 0, model_->rowCount());
    delete_->setEnabled(b.remove);
    down_->setEnabled(b.down);
    up_->setEnabled(b.up);
}

void TasksPage::tableError(const QString &why)
{
    showMessage(ListaTraducao(taskeditor::Text::TableError) + why);
}

void TasksPage::btnAdicionarTarefaClick()
{
    const QString amountText = amount_ ? amount_->cleanText() : QString::number(settings_.number(Ctl::edUnTaks));
    const taskeditor::BuildResult built =
        taskeditor::buildTask(taskeditor::choiceFrom(settings_, amountText, unit_->text()));
    if (!built.task) {
        showMessage(built.error);
        return;
    }
    LocalDb &db = LocalDb::instance();
    if (!db.isOpen()) {
        tableError(QStringLiteral("no task database is open"));
        return;
    }
    QString why;
    if (!taskeditor::addTask(db.database(), *built.task, &why)) {
        tableError(why);
        return;
    }
    refresh();
    settings_.setIndex(Ctl::cbTasks, -1);
    CriaSubTarefas();
}

void TasksPage::btnExcluirTarefaClick()
{
    const int indice = currentIndice();
    if (indice < 0 || !LocalDb::instance().isOpen())
        return;
    const int row = grid_->currentIndex().row();
    QString why;
    if (!taskeditor::deleteTask(LocalDb::instance().database(), indice, &why))
        tableError(why);
    refresh();
    // The row that took the deleted one's place becomes current, as in a data set after a delete.
    if (model_->rowCount() > 0)
        grid_->selectRow(qMin(row, model_->rowCount() - 1));
    OrganizaBotoes();
}

void TasksPage::btnBaixarOrdemClick() { move(true); }
void TasksPage::BtnSubirOrdemClick() { move(false); }

void TasksPage::move(bool down)
{
    const int indice = currentIndice();
    if (indice < 0 || !LocalDb::instance().isOpen())
        return;
    QString why;
    const auto moved = taskeditor::moveTaskRow(LocalDb::instance().database(), indice,
                                               down ? MoveDirection::Down : MoveDirection::Up, &why);
    if (!why.isEmpty())
        tableError(why);
    refresh();
    if (moved)
        selectByIndice(indice);
    OrganizaBotoes();
}

void TasksPage::BackupBD()
{
    const QString name = askName(tasksets::saveTitle(), tasksets::savePrompt());
    showMessage(tasksets::save(name).message);
}

void TasksPage::RestoreBD()
{
    QDir().mkpath(tasksets::folder());
    const QString file = chooseFile(tasksets::loadTitle(), tasksets::folder(), tasksets::fileFilter());
    showMessage(tasksets::load(file).message);
    refresh();
}

} // namespace qv::ui
