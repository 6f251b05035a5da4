#include "ui/filter/tfrmfiltroartefato.h"

#include "core/translations.h"
#include "runes/artifactstore.h"
#include "runes/filterstore.h"
#include "runes/vocabulary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <atomic>

namespace qv::ui {

namespace {
// Translation entries: the rune editor's shared texts, and the artifact editor's own (44xx).
enum Key {
    kCaption = 256, kFilters = 4300, kName = 4301, kAll = 4304, kAdd = 4325, kSave = 4326, kDelete = 4327,
    kCancel = 4328, kPresets = 4329, kStarter = 4330, kMid, kEnd, kPro, kExport = 4334, kImport = 4335,
    kHowTo = 4336, kEmptyName = 4338, kChooseFile = 4339, kSaved = 4340, kError = 4341, kLoaded = 4342,
    kSaveTitle = 4343, kOpenTitle = 4344, kRare = 4346, kHero, kLegend,
    kAttribute = 4400, kType, kMain, kGrade, kSubStatus, kPageDamage = 4405, kPageDecrease, kPageStatus,
    kPageEnhance, kPageRecovery, kPageAccuracy, kPageAdditional, kPageOther, kAllSubstatus = 4413,
    kMandatory = 4414, kNone = 4415, kOnlySelected = 4416, kGoodSubs = 4417, kDuplicate = 4418,
    kFileFilter = 4419, kHelp = 4420,
};

QString subs(int code) { return artfilter::subsColumn(code); }

QStringList subsRange(int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << subs(c);
    return out;
}

// The substat pages shown: their boxes (code and the caption shown on that page) and the columns
// their "All" box writes. Each "All" box writes every column its page shows, so the page's boxes
// and its "All" box never disagree; the two pages whose "All" box also covers the codes without a
// caption of their own (34..37, the second pictures of the additional-damage substats, and 38)
// keep doing so. The pages "Increase Status" and "Other Effect" are not shown.
struct SubPage {
    int key;
    QList<QPair<int, const char *>> boxes; // nullptr caption: the vocabulary's
    QStringList all;
};

const QList<SubPage> &subPages()
{
    static const QList<SubPage> pages = [] {
        QList<SubPage> p;
        SubPage damage{kPageDamage, {}, subsRange(1, 15)};
        for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15})
            damage.boxes << qMakePair(c, nullptr);
        p << damage;
        SubPage decrease{kPageDecrease, {}, subsRange(16, 21)};
        for (int c = 16; c <= 21; ++c)
            decrease.boxes << qMakePair(c, nullptr);
        p << decrease;
        p << SubPage{kPageEnhance, {{25, nullptr}, {27, nullptr}}, subsRange(25, 27)};
        p << SubPage{kPageRecovery,
                     {{28, nullptr}, {29, nullptr}, {30, nullptr}, {11, nullptr}},
                     subsRange(28, 30) << subs(38) << subs(11)};
        p << SubPage{kPageAccuracy, {{31, nullptr}, {32, nullptr}, {33, nullptr}}, subsRange(31, 33)};
        p << SubPage{kPageAdditional,
                     {{26, "Add\u2019l DMG Proportional to HP"},
                      {22, "Add\u2019l DMG Proportional to ATK"},
                      {23, "Add\u2019l DMG Proportional to DEF"},
                      {24, "Add\u2019l DMG Proportional to SPD"}},
                     subsRange(34, 37) << subs(22) << subs(23) << subs(24) << subs(26)};
        return p;
    }();
    return pages;
}
} // namespace

TfrmFiltroArtefato::TfrmFiltroArtefato(const QString &dbPath, QWidget *parent) : QDialog(parent), dbPath_(dbPath)
{
    setObjectName(QStringLiteral("frmFiltroArtefato"));
    setModal(true);
    chooseSaveFile = [this](const QString &title) {
        return QFileDialog::getSaveFileName(this, title, runefilter::repositoryDir(), text(kFileFilter));
    };
    chooseOpenFile = [this](const QString &title) {
        return QFileDialog::getOpenFileName(this, title, runefilter::repositoryDir(), text(kFileFilter));
    };
    showMessage = [this](const QString &t) { QMessageBox::information(this, windowTitle(), t); };

    buildUi();
    QString error;
    if (!artfilter::installRepository(&error) || !artfilter::ensureDatabase(dbPath_, &error))
        openError_ = error;
    if (openError_.isEmpty() && !openDatabase() && openError_.isEmpty())
        openError_ = QStringLiteral("cannot open %1").arg(dbPath_);
    AtualizaCheckList();
    selectRow(model_ && model_->rowCount() > 0 ? 0 : -1);
    Traduzir();
    updateButtons();
}

TfrmFiltroArtefato::~TfrmFiltroArtefato() { closeDatabase(); }

QString TfrmFiltroArtefato::text(int key) const { return ListaTraducao(key); }

void TfrmFiltroArtefato::message(const QString &t)
{
    if (showMessage)
        showMessage(t);
}

// ---- database ----

bool TfrmFiltroArtefato::openDatabase()
{
    static std::atomic<int> counter{0};
    connection_ = QStringLiteral("qv-artfilter-editor-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(dbPath_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        openError_ = db.lastError().text();
        return false;
    }
    model_ = new QSqlTableModel(this, db);
    model_->setTable(QStringLiteral("Filtro"));
    model_->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model_->setSort(model_->fieldIndex(QStringLiteral("Nome")), Qt::AscendingOrder);
    if (!model_->select()) {
        openError_ = model_->lastError().text();
        return false;
    }
    while (model_->canFetchMore())
        model_->fetchMore();
    return true;
}

void TfrmFiltroArtefato::closeDatabase()
{
    if (model_) {
        model_->revertAll();
        delete model_;
        model_ = nullptr;
    }
    if (!connection_.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
        connection_.clear();
    }
}

// Reads the table again (name order) and goes to the row with that ID, else stays near the old row.
void TfrmFiltroArtefato::reselect(qint64 id)
{
    if (!model_)
        return;
    model_->select();
    while (model_->canFetchMore())
        model_->fetchMore();
    int found = -1;
    const int idCol = model_->fieldIndex(QStringLiteral("ID"));
    for (int r = 0; r < model_->rowCount() && found < 0; ++r)
        if (model_->data(model_->index(r, idCol)).toLongLong() == id)
            found = r;
    row_ = found >= 0 ? found : std::min(row_, model_->rowCount() - 1);
    state_ = State::Browse;
    AtualizaCheckList();
    AtualizaCampos();
    updateButtons();
}

QVariant TfrmFiltroArtefato::column(const QString &name) const
{
    if (!model_ || row_ < 0)
        return {};
    return model_->data(model_->index(row_, model_->fieldIndex(name)));
}

void TfrmFiltroArtefato::setColumn(const QString &name, const QVariant &value)
{
    if (!model_ || row_ < 0)
        return;
    const int col = model_->fieldIndex(name);
    if (col >= 0)
        model_->setData(model_->index(row_, col), value);
}

// ---- states ----

void TfrmFiltroArtefato::beginEdit()
{
    if (state_ == State::Browse && row_ >= 0) {
        state_ = State::Edit;
        updateButtons();
    }
}

void TfrmFiltroArtefato::updateButtons()
{
    const bool browsing = state_ == State::Browse;
    btnAdicionar_->setEnabled(browsing && model_);
    btnExcluir_->setEnabled(browsing && row_ >= 0);
    btnDuplicar_->setEnabled(browsing && row_ >= 0);
    btnSalvar_->setEnabled(!browsing);
    btnCancelar_->setEnabled(!browsing);
}

// ---- list and fields ----

void TfrmFiltroArtefato::AtualizaCheckList()
{
    loading_ = true;
    list_->clear();
    if (model_) {
        for (int r = 0; r < model_->rowCount(); ++r) {
            auto *item = new QListWidgetItem(model_->data(model_->index(r, model_->fieldIndex("Nome"))).toString());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            const bool on = model_->data(model_->index(r, model_->fieldIndex("Selecionado"))).toInt() != 0;
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            list_->addItem(item);
        }
    }
    if (row_ >= 0 && row_ < list_->count())
        list_->setCurrentRow(row_);
    loading_ = false;
}

void TfrmFiltroArtefato::AtualizaCampos()
{
    loading_ = true;
    const bool has = model_ && row_ >= 0;
    name_->setText(has ? column("Nome").toString() : QString());
    for (auto it = bound_.cbegin(); it != bound_.cend(); ++it)
        it.value()->setChecked(has && column(it.key()).toInt() != 0);
    const auto item = [](int v) { return v >= 0 && v <= 33 ? v : 0; };
    msub1_->setCurrentIndex(has ? item(column("MSub1").toInt()) : 0);
    msub2_->setCurrentIndex(has ? item(column("MSub2").toInt()) : 0);
    good_->setValue(has ? column("NumberGoodSubs").toInt() : 0);
    applyOnlySelected();
    loading_ = false;
}

void TfrmFiltroArtefato::applyOnlySelected()
{
    // With only ticked substats allowed the count is not used.
    const bool only = bound_.value(QStringLiteral("ApenasSelecionados"))->isChecked();
    good_->setEnabled(!only);
    goodLabel_->setEnabled(!only);
}

void TfrmFiltroArtefato::selectRow(int row)
{
    if (row == row_ && state_ == State::Browse)
        return;
    if (state_ != State::Browse && row != row_) {
        const int editing = row_;
        if (!Salvar()) {
            loading_ = true;
            list_->setCurrentRow(editing);
            loading_ = false;
            return;
        }
        return; // saving re-sorted the list; the saved filter stays current
    }
    row_ = model_ && row >= 0 && row < model_->rowCount() ? row : -1;
    loading_ = true;
    list_->setCurrentRow(row_);
    loading_ = false;
    AtualizaCampos();
    updateButtons();
}

// ---- editing ----

void TfrmFiltroArtefato::boundClicked(const QString &col, bool checked)
{
    if (row_ < 0) {
        bound_.value(col)->setChecked(false);
        return;
    }
    beginEdit();
    setColumn(col, checked ? 1 : 0);
    if (col == QLatin1String("ApenasSelecionados"))
        applyOnlySelected();
}

void TfrmFiltroArtefato::allClicked(const QStringList &cols, bool checked)
{
    if (row_ < 0)
        return;
    beginEdit();
    for (const QString &c : cols) {
        setColumn(c, checked ? 1 : 0);
        if (QCheckBox *b = bound_.value(c))
            b->setChecked(checked);
    }
}

void TfrmFiltroArtefato::mandatoryChanged(QComboBox *changed)
{
    if (loading_ || row_ < 0)
        return;
    beginEdit();
    const int code = changed->currentIndex();
    if (code > 0) {
        // A mandatory substat is a good one.
        setColumn(subs(code), 1);
        if (QCheckBox *b = bound_.value(subs(code)))
            b->setChecked(true);
    }
    const int chosen = (msub1_->currentIndex() > 0 ? 1 : 0) + (msub2_->currentIndex() > 0 ? 1 : 0);
    if (good_->value() < chosen)
        good_->setValue(chosen);
}

bool TfrmFiltroArtefato::Salvar()
{
    if (!model_ || row_ < 0)
        return false;
    if (name_->text().trimmed().isEmpty()) {
        message(text(kEmptyName));
        name_->setFocus();
        return false;
    }
    beginEdit();
    setColumn(QStringLiteral("Nome"), name_->text());
    setColumn(QStringLiteral("MSub1"), msub1_->currentIndex());
    setColumn(QStringLiteral("MSub2"), msub2_->currentIndex());
    setColumn(QStringLiteral("NumberGoodSubs"), good_->value());
    const bool inserting = state_ == State::Insert;
    qint64 id = column("ID").toLongLong();
    if (!model_->submitAll()) {
        message(text(kError) + QLatin1Char('\n') + model_->lastError().text());
        return false;
    }
    if (inserting) {
        // IDs only grow (AUTOINCREMENT): the new row has the largest.
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        if (q.exec(QStringLiteral("SELECT max(ID) FROM Filtro")) && q.next())
            id = q.value(0).toLongLong();
    }
    reselect(id);
    return true;
}

void TfrmFiltroArtefato::Adicionar()
{
    if (!model_ || state_ != State::Browse)
        return;
    const int r = model_->rowCount();
    if (!model_->insertRow(r))
        return;
    row_ = r;
    state_ = State::Insert;
    setColumn(QStringLiteral("Selecionado"), 1);
    const QStringList &cols = artfilter::columns();
    for (int pos = 3; pos <= 17; ++pos)
        setColumn(cols.value(pos), 0);
    for (int pos = 21; pos <= 60; ++pos)
        setColumn(cols.value(pos), 0);
    // The mandatory lists and the only-selected box keep the database defaults.
    for (const char *c : {"MSub1", "MSub2", "ApenasSelecionados"}) {
        const int col = model_->fieldIndex(QLatin1String(c));
        const QVariant def = model_->record().field(col).defaultValue();
        setColumn(QLatin1String(c), def.isValid() && !def.isNull() ? def.toString().remove('(').remove(')').toInt() : 0);
    }
    setColumn(QStringLiteral("NumberGoodSubs"), 0);
    AtualizaCampos();
    list_->clearSelection();
    updateButtons();
    name_->setFocus();
}

void TfrmFiltroArtefato::Excluir()
{
    if (!model_ || state_ != State::Browse || row_ < 0)
        return;
    model_->removeRow(row_);
    if (!model_->submitAll())
        message(text(kError) + QLatin1Char('\n') + model_->lastError().text());
    reselect(-1);
}

void TfrmFiltroArtefato::Duplicar()
{
    if (!model_ || state_ != State::Browse || row_ < 0)
        return;
    QString error;
    const auto copy = artfilter::duplicateFilter(dbPath_, column("ID").toLongLong(), &error);
    if (!copy) {
        message(text(kError) + QLatin1Char('\n') + error);
        return;
    }
    reselect(*copy);
}

void TfrmFiltroArtefato::Cancelar()
{
    if (!model_)
        return;
    model_->revertAll();
    state_ = State::Browse;
    row_ = std::min(row_, model_->rowCount() - 1);
    AtualizaCheckList();
    AtualizaCampos();
    updateButtons();
}

void TfrmFiltroArtefato::reject()
{
    if (model_)
        model_->revertAll();
    state_ = State::Browse;
    QDialog::reject();
}

// ---- files ----

void TfrmFiltroArtefato::replaceWith(const QString &source)
{
    closeDatabase();
    QString error;
    const bool ok = artfilter::replaceDatabase(source, dbPath_, &error);
    openDatabase();
    state_ = State::Browse;
    row_ = model_ && model_->rowCount() > 0 ? 0 : -1;
    AtualizaCheckList();
    AtualizaCampos();
    updateButtons();
    message(ok ? text(kLoaded) : text(kError) + QLatin1Char('\n') + error);
}

void TfrmFiltroArtefato::PreConfig(const QString &preset)
{
    QString error;
    if (!artfilter::installRepository(&error)) {
        message(text(kError) + QLatin1Char('\n') + error);
        return;
    }
    replaceWith(artfilter::presetPath(preset));
}

void TfrmFiltroArtefato::BackupBD()
{
    QString path = chooseSaveFile ? chooseSaveFile(text(kSaveTitle)).trimmed() : QString();
    if (path.isEmpty()) {
        message(text(kChooseFile));
        return;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".quorvaartfilter");
    QString error;
    if (runefilter::exportDatabase(dbPath_, path, &error))
        message(text(kSaved));
    else
        message(text(kError) + QLatin1Char('\n') + error);
}

void TfrmFiltroArtefato::RestoreBD()
{
    const QString path = chooseOpenFile ? chooseOpenFile(text(kOpenTitle)).trimmed() : QString();
    if (path.isEmpty()) {
        message(text(kChooseFile));
        return;
    }
    replaceWith(path);
}

// ---- window ----

QCheckBox *TfrmFiltroArtefato::addBound(const QString &col, const QString &caption, int key)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QStringLiteral("chk") + col);
    bound_.insert(col, box);
    if (key)
        keys_.insert(box, key);
    connect(box, &QCheckBox::clicked, this, [this, col](bool on) { boundClicked(col, on); });
    return box;
}

void TfrmFiltroArtefato::buildUi()
{
    auto *root = new QHBoxLayout(this);
    const auto keyed = [this](QWidget *w, int key) {
        keys_.insert(w, key);
        return w;
    };
    const auto allBox = [this, keyed](const QString &name, const QStringList &cols, int key = kAll) {
        auto *all = new QCheckBox;
        all->setObjectName(name);
        keyed(all, key);
        connect(all, &QCheckBox::clicked, this, [this, cols](bool on) { allClicked(cols, on); });
        return all;
    };

    // Left: the list, the name, the buttons, presets and files.
    auto *left = new QVBoxLayout;
    auto *listBox = new QGroupBox;
    keyed(listBox, kFilters);
    auto *listLayout = new QVBoxLayout(listBox);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("lstFiltros"));
    listLayout->addWidget(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (!loading_ && r >= 0)
            selectRow(r);
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        if (loading_ || !model_)
            return;
        const int r = list_->row(item);
        const bool on = item->checkState() == Qt::Checked;
        if (state_ != State::Browse && !Salvar())
            return;
        const qint64 id = model_->data(model_->index(r, model_->fieldIndex("ID"))).toLongLong();
        model_->setData(model_->index(r, model_->fieldIndex("Selecionado")), on ? 1 : 0);
        if (!model_->submitAll())
            message(text(kError) + QLatin1Char('\n') + model_->lastError().text());
        row_ = r;
        reselect(id);
    });
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(keyed(new QLabel, kName));
    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("edtNome"));
    name_->setMaxLength(100);
    connect(name_, &QLineEdit::textEdited, this, [this] { beginEdit(); });
    nameRow->addWidget(name_);
    listLayout->addLayout(nameRow);
    auto *buttons = new QGridLayout;
    const auto button = [&](const char *name, int key, int r, int c, auto slot) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        keyed(b, key);
        buttons->addWidget(b, r, c);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    btnAdicionar_ = button("btnAdicionar", kAdd, 0, 0, [this] { Adicionar(); });
    btnSalvar_ = button("btnSalvar", kSave, 0, 1, [this] { Salvar(); });
    btnExcluir_ = button("btnExcluir", kDelete, 1, 0, [this] { Excluir(); });
    btnCancelar_ = button("btnCancelar", kCancel, 1, 1, [this] { Cancelar(); });
    btnDuplicar_ = button("btnDuplicar", kDuplicate, 2, 0, [this] { Duplicar(); });
    listLayout->addLayout(buttons);
    left->addWidget(listBox);

    auto *presetBox = new QGroupBox;
    keyed(presetBox, kPresets);
    auto *presetLayout = new QGridLayout(presetBox);
    const struct {
        const char *object, *preset;
        int key;
    } presets[] = {{"btnStarter", "startart", kStarter}, {"btnMidGame", "midart", kMid},
                   {"btnEndGame", "endart", kEnd},       {"btnProPlayer", "proart", kPro}};
    for (int i = 0; i < 4; ++i) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(presets[i].object));
        b->setAutoDefault(false);
        keyed(b, presets[i].key);
        const QString preset = QLatin1String(presets[i].preset);
        connect(b, &QPushButton::clicked, this, [this, preset] { PreConfig(preset); });
        presetLayout->addWidget(b, i / 2, i % 2);
    }
    left->addWidget(presetBox);
    auto *fileRow = new QGridLayout;
    const auto fileButton = [&](const char *name, int key, int c, auto slot) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        keyed(b, key);
        fileRow->addWidget(b, 0, c);
        connect(b, &QPushButton::clicked, this, slot);
    };
    fileButton("btnExportar", kExport, 0, [this] { BackupBD(); });
    fileButton("btnImportar", kImport, 1, [this] { RestoreBD(); });
    fileButton("btnComoUsar", kHowTo, 2, [this] { message(text(kHelp)); });
    left->addLayout(fileRow);
    root->addLayout(left, 1);

    // Middle: attribute, type, main, grade.
    auto *middle = new QVBoxLayout;
    const auto group = [&](int key, const char *allName, const QList<QPair<QString, QString>> &boxes,
                           const QList<int> &boxKeys = {}) {
        auto *box = new QGroupBox;
        keyed(box, key);
        auto *grid = new QGridLayout(box);
        QStringList cols;
        for (int i = 0; i < boxes.size(); ++i) {
            cols << boxes[i].first;
            grid->addWidget(addBound(boxes[i].first, boxes[i].second, boxKeys.value(i)), i / 3, i % 3);
        }
        grid->addWidget(allBox(QLatin1String(allName), cols), (boxes.size() + 2) / 3, 0);
        middle->addWidget(box);
    };
    QList<QPair<QString, QString>> attributes, types;
    for (const ArtifactTypeInfo &t : artifactTypes())
        (t.code <= 5 ? attributes : types) << qMakePair(QLatin1String(t.column), QLatin1String(t.caption));
    group(kAttribute, "chkAllAttribute", attributes);
    group(kType, "chkAllType", types);
    QList<QPair<QString, QString>> mains, grades;
    for (int m = 1; m <= 3; ++m)
        mains << qMakePair(QStringLiteral("Main%1").arg(m, 2, 10, QLatin1Char('0')), QLatin1String(artifactMainCaption(m)));
    for (int r = 1; r <= 3; ++r)
        grades << qMakePair(rarityColumn(r), QLatin1String(rarityCaption(r)));
    group(kMain, "chkAllMain", mains);
    group(kGrade, "chkAllGrade", grades, {kRare, kHero, kLegend});
    middle->addStretch();
    root->addLayout(middle, 1);

    // Right: substats by page, mandatory substats, the count.
    auto *right = new QVBoxLayout;
    auto *subBox = new QGroupBox;
    keyed(subBox, kSubStatus);
    auto *subLayout = new QVBoxLayout(subBox);
    subPages_ = new QTabWidget;
    subPages_->setObjectName(QStringLiteral("pgSubStatus"));
    for (const SubPage &page : subPages()) {
        auto *w = new QWidget;
        auto *grid = new QVBoxLayout(w);
        for (const auto &b : page.boxes) {
            const QString caption = b.second ? QString::fromUtf8(b.second) : artifactSubCaption(b.first).trimmed();
            grid->addWidget(addBound(subs(b.first), caption));
        }
        grid->addWidget(allBox(QStringLiteral("chkAllPage%1").arg(page.key), page.all));
        grid->addStretch();
        subPages_->addTab(w, QString());
        pageKeys_ << page.key;
    }
    subLayout->addWidget(subPages_);
    subLayout->addWidget(allBox(QStringLiteral("chkAllSubstatus"), subsRange(1, 40), kAllSubstatus));
    // Codes without a box of their own still get a (hidden) box, so every column has one.
    for (int c = 34; c <= 40; ++c) {
        QCheckBox *hidden = addBound(subs(c), artifactSubCaption(c));
        hidden->setParent(this);
        hidden->hide();
    }
    right->addWidget(subBox);

    auto *mandatoryBox = new QGroupBox;
    keyed(mandatoryBox, kMandatory);
    auto *mandatoryLayout = new QVBoxLayout(mandatoryBox);
    for (QComboBox **list : {&msub1_, &msub2_}) {
        *list = new QComboBox;
        (*list)->setObjectName(list == &msub1_ ? QStringLiteral("cbMSub1") : QStringLiteral("cbMSub2"));
        (*list)->addItem(QStringLiteral("[None]"));
        for (int c = 1; c <= 33; ++c)
            (*list)->addItem(artifactSubCaption(c).trimmed());
        QComboBox *self = *list;
        connect(self, &QComboBox::currentIndexChanged, this, [this, self] { mandatoryChanged(self); });
        mandatoryLayout->addWidget(self);
    }
    mandatoryLayout->addWidget(addBound(QStringLiteral("ApenasSelecionados"), QString(), kOnlySelected));
    auto *goodRow = new QHBoxLayout;
    goodLabel_ = new QLabel;
    keyed(goodLabel_, kGoodSubs);
    goodRow->addWidget(goodLabel_);
    good_ = new QSpinBox;
    good_->setObjectName(QStringLiteral("edtNumberGoodSubs"));
    good_->setRange(0, 4);
    connect(good_, &QSpinBox::valueChanged, this, [this] {
        if (!loading_)
            beginEdit();
    });
    goodRow->addWidget(good_);
    mandatoryLayout->addLayout(goodRow);
    right->addWidget(mandatoryBox);
    right->addStretch();
    root->addLayout(right, 2);
}

void TfrmFiltroArtefato::Traduzir()
{
    setWindowTitle(text(kCaption));
    for (auto it = keys_.cbegin(); it != keys_.cend(); ++it) {
        const QString t = text(it.value());
        if (t.isEmpty())
            continue;
        if (auto *box = qobject_cast<QGroupBox *>(it.key()))
            box->setTitle(t);
        else if (auto *button = qobject_cast<QAbstractButton *>(it.key()))
            button->setText(t);
        else if (auto *label = qobject_cast<QLabel *>(it.key()))
            label->setText(t);
    }
    for (int i = 0; i < pageKeys_.size(); ++i)
        subPages_->setTabText(i, text(pageKeys_[i]));
    for (QComboBox *list : {msub1_, msub2_})
        list->setItemText(0, text(kNone));
}

} // namespace qv::ui
