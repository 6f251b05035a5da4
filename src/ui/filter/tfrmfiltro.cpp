#include "ui/filter/tfrmfiltro.h"

#include "runes/filterstore.h"
#include "runes/judge.h"
#include "runes/vocabulary.h"
#include "core/translations.h"
#include "ui/filter/slotpicker.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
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
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QVBoxLayout>
#include <atomic>

namespace qv::ui {

namespace {
// Translation entries of the editor.
enum Key {
    kCaption = 217, kWhatIsEfficiency = 348,
    kFilters = 4300, kName = 4301, kSets = 4303, kAll = 4304, kGiant = 4305, kDragon, kNecropolis, kSpiritual,
    kRarity = 4309, kStars = 4310, kMainStatus = 4311, kSubStatus = 4312, kMin = 4313, kMandatory = 4314,
    kGoodSubs = 4315, kAfterPowerUp = 4316, kJudgeEfficiency = 4317, kMinEfficiency = 4318, kFixedSub = 4319,
    kOneValue = 4320, kSlots = 4321, kEven = 4322, kOdd = 4323, kAllSlots = 4324, kAdd = 4325, kSave = 4326,
    kDelete = 4327, kCancel = 4328, kPresets = 4329, kStarter = 4330, kMid, kEnd, kPro, kExport = 4334,
    kImport = 4335, kHowTo = 4336, kHelp = 4337, kEmptyName = 4338, kChooseFile = 4339, kSaved = 4340,
    kError = 4341, kLoaded = 4342, kSaveTitle = 4343, kOpenTitle = 4344, kFileFilter = 4345, kRare = 4346,
    kHero, kLegend, kStar5 = 4349, kStar6 = 4351,
};

const char *const powerUpChecks[9] = {nullptr, "MinSpd", "MinHP", "MinDEF", "MinATK", "MinCRate", "MinCDmg", "MinAcc", "MinRes"};
} // namespace

TfrmFiltro::TfrmFiltro(const QString &dbPath, const QString &dispositivo, QWidget *parent)
    : QDialog(parent), dbPath_(dbPath), dispositivo_(dispositivo)
{
    setObjectName(QStringLiteral("frmFiltro"));
    setModal(true);
    chooseSaveFile = [this](const QString &title) {
        return QFileDialog::getSaveFileName(this, title, runefilter::repositoryDir(), text(kFileFilter));
    };
    chooseOpenFile = [this](const QString &title) {
        return QFileDialog::getOpenFileName(this, title, runefilter::repositoryDir(), text(kFileFilter));
    };
    showMessage = [this](const QString &t) { QMessageBox::information(this, windowTitle(), t); };

    buildUi();
    QDir().mkpath(runefilter::repositoryDir());
    QString error;
    runefilter::installRepository(&error);
    if (!runefilter::ensureDatabase(dbPath_, &error) || !runefilter::AtualizaFiltroRuna(dbPath_, dispositivo_, &error)) {
        openError_ = error;
    }
    if (openError_.isEmpty() && !openDatabase())
        openError_ = openError_.isEmpty() ? QStringLiteral("cannot open %1").arg(dbPath_) : openError_;
    AtualizaCheckList();
    selectRow(model_ && model_->rowCount() > 0 ? 0 : -1);
    Traduzir();
    updateButtons();
}

TfrmFiltro::~TfrmFiltro() { closeDatabase(); }

QString TfrmFiltro::text(int key) const { return ListaTraducao(key); }

void TfrmFiltro::message(const QString &t)
{
    if (showMessage)
        showMessage(t);
}

// ---- database ----

bool TfrmFiltro::openDatabase()
{
    static std::atomic<int> counter{0};
    connection_ = QStringLiteral("qv-filter-editor-%1").arg(++counter);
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
    if (!model_->select()) {
        openError_ = model_->lastError().text();
        return false;
    }
    while (model_->canFetchMore())
        model_->fetchMore();
    return true;
}

void TfrmFiltro::closeDatabase()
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

QVariant TfrmFiltro::column(const QString &name) const
{
    if (!model_ || row_ < 0)
        return {};
    return model_->data(model_->index(row_, model_->fieldIndex(name)));
}

void TfrmFiltro::setColumn(const QString &name, const QVariant &value)
{
    if (!model_ || row_ < 0)
        return;
    const int col = model_->fieldIndex(name);
    if (col >= 0)
        model_->setData(model_->index(row_, col), value);
}

// ---- states ----

void TfrmFiltro::beginEdit()
{
    if (state_ == State::Browse && row_ >= 0) {
        state_ = State::Edit;
        updateButtons();
    }
}

void TfrmFiltro::updateButtons()
{
    const bool browsing = state_ == State::Browse;
    btnAdicionar_->setEnabled(browsing && model_);
    btnExcluir_->setEnabled(browsing && row_ >= 0);
    btnSalvar_->setEnabled(!browsing);
    btnCancelar_->setEnabled(!browsing);
}

// ---- list and fields ----

void TfrmFiltro::AtualizaCheckList()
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

void TfrmFiltro::AtualizaCampos()
{
    loading_ = true;
    const bool has = model_ && row_ >= 0;
    name_->setText(has ? column("Nome").toString() : QString());
    for (auto it = bound_.cbegin(); it != bound_.cend(); ++it)
        it.value()->setChecked(has && column(it.key()).toInt() != 0);
    for (auto it = spins_.cbegin(); it != spins_.cend(); ++it) {
        if (it.key() == QLatin1String("NumberGoodSubs"))
            it.value()->setMinimum(0);
        if (has)
            it.value()->setValue(column(it.key()).toInt());
    }
    std::array<bool, 7> chosen{};
    for (int s = 1; s <= 6; ++s)
        chosen[s] = has && column(slotColumn(s)).toInt() != 0;
    picker_->setSelection(chosen);
    const auto allowed = mainStatsForSlots(chosen);
    for (int s = 1; s <= 11; ++s)
        bound_.value(QLatin1String(stat(s)->mainColumn))->setEnabled(allowed[s]);
    loading_ = false;
}

void TfrmFiltro::selectRow(int row)
{
    if (row == row_ && state_ == State::Browse)
        return;
    if (state_ != State::Browse && row != row_) {
        // Switching filters keeps what was typed: save it first (refused for an empty name).
        const int editing = row_;
        if (!Salvar()) {
            loading_ = true;
            list_->setCurrentRow(editing);
            loading_ = false;
            return;
        }
    }
    row_ = model_ && row >= 0 && row < model_->rowCount() ? row : -1;
    loading_ = true;
    list_->setCurrentRow(row_);
    loading_ = false;
    AtualizaCampos();
    updateButtons();
}

void TfrmFiltro::AtualizaMainStatus()
{
    if (state_ == State::Browse)
        return;
    const auto allowed = mainStatsForSlots(picker_->selection());
    for (int s = 1; s <= 11; ++s) {
        const QString col = QLatin1String(stat(s)->mainColumn);
        setColumn(col, allowed[s] ? 1 : 0);
        bound_.value(col)->setChecked(allowed[s]);
        bound_.value(col)->setEnabled(allowed[s]);
    }
}

// ---- editing ----

void TfrmFiltro::boundClicked(const QString &col, bool checked)
{
    if (row_ < 0) {
        bound_.value(col)->setChecked(false);
        return;
    }
    beginEdit();
    setColumn(col, checked ? 1 : 0);
    // A good substat also switches its power-up value check.
    for (int s = 1; s <= 8; ++s)
        if (col == QLatin1String(stat(s)->subColumn)) {
            setColumn(QLatin1String(powerUpChecks[s]), checked ? 1 : 0);
            if (QCheckBox *b = bound_.value(QLatin1String(powerUpChecks[s])))
                b->setChecked(checked);
        }
}

void TfrmFiltro::mandatoryClicked(int clicked)
{
    int count = 0;
    for (int s = 1; s <= 6; ++s)
        count += bound_.value(QLatin1String(stat(s)->mandatoryColumn))->isChecked() ? 1 : 0;
    if (count > 4) {
        // At most four substats exist on a rune.
        bound_.value(QLatin1String(stat(clicked)->mandatoryColumn))->setChecked(false);
        setColumn(QLatin1String(stat(clicked)->mandatoryColumn), 0);
        count = 4;
    }
    for (int s = 1; s <= 6; ++s) {
        if (!bound_.value(QLatin1String(stat(s)->mandatoryColumn))->isChecked())
            continue;
        const QString good = QLatin1String(stat(s)->subColumn);
        bound_.value(good)->setChecked(true);
        boundClicked(good, true);
    }
    QSpinBox *goodSpin = spins_.value(QStringLiteral("NumberGoodSubs"));
    goodSpin->setMinimum(state_ == State::Browse ? 0 : count);
    if (goodSpin->value() < count)
        goodSpin->setValue(count);
}

bool TfrmFiltro::Salvar()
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
    for (auto it = spins_.cbegin(); it != spins_.cend(); ++it)
        setColumn(it.key(), it.value()->value());
    const auto chosenSlots = picker_->selection();
    for (int s = 1; s <= 6; ++s)
        setColumn(slotColumn(s), chosenSlots[s] ? 1 : 0);
    const int saved = row_;
    if (!model_->submitAll()) {
        message(text(kError) + QLatin1Char('\n') + model_->lastError().text());
        return false;
    }
    while (model_->canFetchMore())
        model_->fetchMore();
    state_ = State::Browse;
    row_ = std::min(saved, model_->rowCount() - 1);
    AtualizaCheckList();
    AtualizaCampos();
    updateButtons();
    return true;
}

void TfrmFiltro::Adicionar()
{
    if (!model_ || state_ != State::Browse)
        return;
    const int r = model_->rowCount();
    if (!model_->insertRow(r))
        return;
    row_ = r;
    state_ = State::Insert;
    setColumn(QStringLiteral("Selecionado"), 1);
    for (int pos = 3; pos <= 55; ++pos)
        setColumn(runefilter::columns().value(pos), 0);
    for (int s = 1; s <= 6; ++s)
        setColumn(QLatin1String(stat(s)->mandatoryColumn), 0);
    for (const char *on : {"CalculaEficiencia", "SubsFixoEficiencia", "VerificaMinValores"})
        setColumn(QLatin1String(on), 1);
    for (int s = 1; s <= 8; ++s)
        setColumn(QLatin1String(powerUpChecks[s]), 0);
    const int efficiency = spins_.value(QStringLiteral("MinEficiencia"))->value();
    AtualizaCampos();
    loading_ = true;
    std::array<bool, 7> all{};
    all.fill(true);
    picker_->setSelection(all);
    for (int s = 1; s <= 11; ++s)
        bound_.value(QLatin1String(stat(s)->mainColumn))->setEnabled(true);
    for (int s = 1; s <= 8; ++s) {
        spins_.value(QLatin1String(stat(s)->minColumn))->setValue(3);
        spins_.value(QLatin1String(stat(s)->powerUpValue))->setValue(stat(s)->fixedDefault);
    }
    spins_.value(QStringLiteral("NumberGoodSubs"))->setValue(0);
    spins_.value(QStringLiteral("MinEficiencia"))->setValue(efficiency);
    list_->clearSelection();
    loading_ = false;
    updateButtons();
    name_->setFocus();
}

void TfrmFiltro::Excluir()
{
    if (!model_ || state_ != State::Browse || row_ < 0)
        return;
    model_->removeRow(row_);
    if (!model_->submitAll())
        message(text(kError) + QLatin1Char('\n') + model_->lastError().text());
    model_->select();
    row_ = std::min(row_, model_->rowCount() - 1);
    AtualizaCheckList();
    AtualizaCampos();
    updateButtons();
}

void TfrmFiltro::Cancelar()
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

void TfrmFiltro::reject()
{
    // Closing discards an unsaved edit.
    if (model_)
        model_->revertAll();
    state_ = State::Browse;
    QDialog::reject();
}

// ---- files ----

void TfrmFiltro::replaceWith(const QString &source, int successKey)
{
    closeDatabase();
    QString error;
    const bool ok = runefilter::replaceDatabase(source, dbPath_, &error);
    openDatabase();
    state_ = State::Browse;
    row_ = model_ && model_->rowCount() > 0 ? 0 : -1;
    AtualizaCheckList();
    AtualizaCampos();
    updateButtons();
    if (ok)
        message(text(successKey));
    else
        message(text(kError) + QLatin1Char('\n') + error);
}

void TfrmFiltro::PreConfig(const QString &preset)
{
    QString error;
    if (!runefilter::installRepository(&error)) {
        message(text(kError) + QLatin1Char('\n') + error);
        return;
    }
    replaceWith(runefilter::presetPath(preset), kLoaded);
}

void TfrmFiltro::BackupBD()
{
    QString path = chooseSaveFile ? chooseSaveFile(text(kSaveTitle)).trimmed() : QString();
    if (path.isEmpty()) {
        message(text(kChooseFile));
        return;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".quorvafilter");
    QString error;
    if (runefilter::exportDatabase(dbPath_, path, &error))
        message(text(kSaved));
    else
        message(text(kError) + QLatin1Char('\n') + error);
}

void TfrmFiltro::RestoreBD()
{
    const QString path = chooseOpenFile ? chooseOpenFile(text(kOpenTitle)).trimmed() : QString();
    if (path.isEmpty()) {
        message(text(kChooseFile));
        return;
    }
    replaceWith(path, kLoaded);
}

// ---- window ----

QCheckBox *TfrmFiltro::addBound(const QString &col, const QString &caption, int key)
{
    auto *box = new QCheckBox(caption);
    box->setObjectName(QStringLiteral("chk") + col);
    bound_.insert(col, box);
    if (key)
        keys_.insert(box, key);
    connect(box, &QCheckBox::clicked, this, [this, col](bool on) { boundClicked(col, on); });
    return box;
}

void TfrmFiltro::buildUi()
{
    auto *root = new QHBoxLayout(this);
    const auto keyed = [this](QWidget *w, int key) {
        keys_.insert(w, key);
        return w;
    };

    // Left: the list, the name, the buttons.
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
        // The ticked row itself, even when another filter has the same name.
        model_->setData(model_->index(r, model_->fieldIndex("Selecionado")), on ? 1 : 0);
        if (!model_->submitAll())
            message(text(kError) + QLatin1Char('\n') + model_->lastError().text());
        row_ = r;
        AtualizaCheckList();
        AtualizaCampos();
        updateButtons();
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
    listLayout->addLayout(buttons);
    left->addWidget(listBox);

    auto *presetBox = new QGroupBox;
    keyed(presetBox, kPresets);
    auto *presetLayout = new QGridLayout(presetBox);
    const struct {
        const char *object, *preset;
        int key;
    } presets[] = {{"btnStarter", "start", kStarter}, {"btnMidGame", "mid", kMid}, {"btnEndGame", "end", kEnd},
                   {"btnProPlayer", "pro", kPro}};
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
    const auto fileButton = [&](const char *name, int key, int r, int c, auto slot) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        keyed(b, key);
        fileRow->addWidget(b, r, c);
        connect(b, &QPushButton::clicked, this, slot);
    };
    fileButton("btnExportar", kExport, 0, 0, [this] { BackupBD(); });
    fileButton("btnImportar", kImport, 0, 1, [this] { RestoreBD(); });
    fileButton("btnComoUsar", kHowTo, 1, 0, [this] { message(text(kHelp)); });
    fileButton("btnEficiencia", kWhatIsEfficiency, 1, 1,
               [this] { message(MensagemExplicativaEficiencia(Translations::instance().language())); });
    left->addLayout(fileRow);
    root->addLayout(left, 1);

    // Middle: sets by dungeon, rarity, stars.
    auto *middle = new QVBoxLayout;
    auto *setsBox = new QGroupBox;
    keyed(setsBox, kSets);
    auto *setsLayout = new QVBoxLayout(setsBox);
    const int groupKeys[] = {kGiant, kDragon, kNecropolis, kSpiritual};
    const char *groupNames[] = {"Giant", "Dragon", "Necropolis", "Spiritual"};
    for (int g = 0; g < runeSetGroups().size(); ++g) {
        const RuneSetGroup &group = runeSetGroups()[g];
        auto *box = new QGroupBox;
        keyed(box, groupKeys[g]);
        auto *grid = new QGridLayout(box);
        QStringList cols;
        for (int i = 0; i < group.codes.size(); ++i) {
            const int code = group.codes[i];
            cols << qv::setColumn(code);
            grid->addWidget(addBound(qv::setColumn(code), QLatin1String(runeSet(code)->name)), i / 3, i % 3);
        }
        auto *all = new QCheckBox;
        all->setObjectName(QStringLiteral("chkAll%1").arg(QLatin1String(groupNames[g])));
        keyed(all, kAll);
        connect(all, &QCheckBox::clicked, this, [this, cols](bool on) {
            for (const QString &c : cols) {
                bound_.value(c)->setChecked(on);
                boundClicked(c, on);
            }
        });
        grid->addWidget(all, 2, 0);
        setsLayout->addWidget(box);
    }
    middle->addWidget(setsBox);
    auto *rarityBox = new QGroupBox;
    keyed(rarityBox, kRarity);
    auto *rarityLayout = new QHBoxLayout(rarityBox);
    for (int r = 1; r <= 3; ++r)
        rarityLayout->addWidget(addBound(rarityColumn(r), QLatin1String(rarityCaption(r)), kRare + r - 1));
    middle->addWidget(rarityBox);
    auto *starBox = new QGroupBox;
    keyed(starBox, kStars);
    auto *starLayout = new QHBoxLayout(starBox);
    starLayout->addWidget(addBound(QStringLiteral("Star5"), QStringLiteral("5 Star"), kStar5));
    starLayout->addWidget(addBound(QStringLiteral("Star6"), QStringLiteral("6 Star"), kStar6));
    middle->addWidget(starBox);
    middle->addStretch();
    root->addLayout(middle, 1);

    // Right: slots, main stats, substats, power-up columns.
    auto *right = new QVBoxLayout;
    auto *slotBox = new QGroupBox;
    keyed(slotBox, kSlots);
    auto *slotLayout = new QHBoxLayout(slotBox);
    picker_ = new SlotPicker;
    slotLayout->addWidget(picker_);
    connect(picker_, &SlotPicker::selectionEdited, this, [this] {
        beginEdit();
        AtualizaMainStatus();
    });
    auto *slotButtons = new QVBoxLayout;
    const struct {
        const char *name;
        int key;
        std::array<bool, 7> pick;
    } quick[] = {{"btnPar", kEven, {false, false, true, false, true, false, true}},
                 {"btnImpar", kOdd, {false, true, false, true, false, true, false}},
                 {"btnTudo", kAllSlots, {false, true, true, true, true, true, true}}};
    for (const auto &q : quick) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(q.name));
        b->setAutoDefault(false);
        keyed(b, q.key);
        const auto chosen = q.pick;
        // Only the slots change; the main stats stay as they are.
        connect(b, &QPushButton::clicked, this, [this, chosen] {
            beginEdit();
            picker_->setSelection(chosen);
        });
        slotButtons->addWidget(b);
    }
    slotButtons->addStretch();
    slotLayout->addLayout(slotButtons);
    right->addWidget(slotBox);

    auto *mainBox = new QGroupBox;
    keyed(mainBox, kMainStatus);
    auto *mainGrid = new QGridLayout(mainBox);
    QStringList mainCols;
    for (int s = 1; s <= 11; ++s) {
        const QString col = QLatin1String(stat(s)->mainColumn);
        mainCols << col;
        mainGrid->addWidget(addBound(col, QLatin1String(stat(s)->caption)), (s - 1) / 4, (s - 1) % 4);
    }
    auto *allMain = new QCheckBox;
    allMain->setObjectName(QStringLiteral("chkAllMain"));
    keyed(allMain, kAll);
    connect(allMain, &QCheckBox::clicked, this, [this, mainCols](bool on) {
        for (const QString &c : mainCols) {
            bound_.value(c)->setChecked(on);
            boundClicked(c, on);
        }
    });
    mainGrid->addWidget(allMain, 2, 3);
    right->addWidget(mainBox);

    auto *subBox = new QGroupBox;
    keyed(subBox, kSubStatus);
    auto *subGrid = new QGridLayout(subBox);
    subGrid->addWidget(keyed(new QLabel, kMin), 0, 1);
    subGrid->addWidget(keyed(new QLabel, kMandatory), 0, 2);
    QStringList subCols;
    for (int s = 1; s <= 8; ++s) {
        const StatInfo *info = stat(s);
        subCols << QLatin1String(info->subColumn);
        subGrid->addWidget(addBound(QLatin1String(info->subColumn), QLatin1String(info->caption)), s, 0);
        auto *min = new QSpinBox;
        min->setObjectName(QStringLiteral("edt") + QLatin1String(info->minColumn));
        min->setRange(0, s == 1 ? 7 : 10);
        spins_.insert(QLatin1String(info->minColumn), min);
        subGrid->addWidget(min, s, 1);
        if (info->mandatoryColumn) {
            QCheckBox *m = addBound(QLatin1String(info->mandatoryColumn), QString());
            connect(m, &QCheckBox::clicked, this, [this, s] { mandatoryClicked(s); });
            subGrid->addWidget(m, s, 2);
        }
    }
    auto *allSubs = new QCheckBox;
    allSubs->setObjectName(QStringLiteral("chkAllSubs"));
    keyed(allSubs, kAll);
    connect(allSubs, &QCheckBox::clicked, this, [this, subCols](bool on) {
        for (const QString &c : subCols) {
            bound_.value(c)->setChecked(on);
            boundClicked(c, on);
        }
    });
    subGrid->addWidget(allSubs, 9, 0);
    auto *goodLabel = new QLabel;
    keyed(goodLabel, kGoodSubs);
    subGrid->addWidget(goodLabel, 10, 0, 1, 2);
    auto *good = new QSpinBox;
    good->setObjectName(QStringLiteral("edtNumberGoodSubs"));
    good->setRange(0, 4);
    spins_.insert(QStringLiteral("NumberGoodSubs"), good);
    subGrid->addWidget(good, 10, 2);
    right->addWidget(subBox);

    auto *upBox = new QGroupBox;
    keyed(upBox, kAfterPowerUp);
    auto *upGrid = new QGridLayout(upBox);
    upGrid->addWidget(addBound(QStringLiteral("CalculaEficiencia"), QString(), kJudgeEfficiency), 0, 0, 1, 2);
    upGrid->addWidget(keyed(new QLabel, kMinEfficiency), 1, 0);
    auto *eff = new QSpinBox;
    eff->setObjectName(QStringLiteral("edtMinEficiencia"));
    eff->setRange(10, 120);
    eff->setValue(45);
    spins_.insert(QStringLiteral("MinEficiencia"), eff);
    upGrid->addWidget(eff, 1, 1);
    upGrid->addWidget(addBound(QStringLiteral("SubsFixoEficiencia"), QString(), kFixedSub), 2, 0, 1, 2);
    upGrid->addWidget(addBound(QStringLiteral("VerificaMinValores"), QString(), kOneValue), 3, 0, 1, 2);
    for (int s = 1; s <= 8; ++s) {
        const StatInfo *info = stat(s);
        upGrid->addWidget(addBound(QLatin1String(info->powerUpCheck), QLatin1String(info->caption)), 3 + s, 0);
        auto *v = new QSpinBox;
        v->setObjectName(QStringLiteral("edt") + QLatin1String(info->powerUpValue));
        v->setRange(info->fixedMin, info->fixedMax);
        spins_.insert(QLatin1String(info->powerUpValue), v);
        upGrid->addWidget(v, 3 + s, 1);
    }
    root->addLayout(right, 1);
    auto *far = new QVBoxLayout;
    far->addWidget(upBox);
    far->addStretch();
    root->addLayout(far, 1);

    // Changing a spin is an edit.
    for (QSpinBox *spin : std::as_const(spins_))
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            if (!loading_)
                beginEdit();
        });
}

void TfrmFiltro::Traduzir()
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
}

} // namespace qv::ui
