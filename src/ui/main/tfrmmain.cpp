#include "ui/main/tfrmmain.h"

#include "net/mailaccount.h"
#include "runes/artifactstore.h"
#include "runes/filterstore.h"
#include "settings/config.h"
#include "settings/tdm.h"
#include "ui/filter/tfrmfiltro.h"
#include "ui/filter/tfrmfiltroartefato.h"
#include "ui/exp/tfrmstorage.h"
#include "core/translations.h"
#include "ui/main/autofarmwindow.h"
#include "ui/capture/capturetool.h"
#include "ui/main/radiogroup.h"
#include "ui/main/traduzir.h"
#include "ui/tasks/taskspage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace qv::ui {
namespace {

struct PageDef {
    const char *name;
    const char *caption;
};
// Order and captions are fixed: the index of pageMain is the module index stored in tasks and
// settings, and the scheduler selects pages by it.
constexpr PageDef kMainPages[] = {
    {"tabDungeons", "Dungeons"}, {"tabRaid", "Rift Raid"},  {"tabTOA", "TOA"},     {"tabBeasts", "Beasts"},
    {"RTA", "RTA"},              {"tabEXP", "EXP"},         {"tabDimension", "Dimension"},
    {"tbArena", "Arena"},        {"tbRunas", "Power-Up"},   {"tbTasks", "Tasks"},  {"tabReroll", "Reroll"},
    {"TabSheet5", "Extra"},      {"tabConfigs", "Settings"}, {"TabSheet7", "Filter Settings"},
};
constexpr PageDef kConfigPages[] = {
    {"tsGeral", "General"},        {"tsMagicShop", "Magic Shop"}, {"tsGVG", "Guild Rival Battle"},
    {"tsDailyQuest", "DailyQuest"}, {"tsHumanizacao", "Humanization"}, {"tsAgendamento", "Scheduling"},
    {"tsAutoFarm", "AutoFarm"},    {"tsPrints", "Prints"},         {"tsClicks", "Clicks"},
};
constexpr int kTasksPage = 9;
constexpr int kSettingsPage = 12;

QString groupObjectName(const QString &group)
{
    if (group.startsWith("gp"))
        return group;
    QString n = "gb";
    for (const QChar c : group)
        if (c.isLetterOrNumber())
            n += c;
    return n;
}

// Each group box's title is a translation entry, so the boxes read in the user's language.
struct GroupCaption {
    const char *group;
    int key;
};
constexpr GroupCaption kGroupCaptions[] = {
#define QV_GROUP(group, key) {group, key},
#include "ui/main/groupcaptions.def"
#undef QV_GROUP
};

int groupCaptionKey(const QString &group)
{
    for (const GroupCaption &g : kGroupCaptions)
        if (group == QLatin1String(g.group))
            return g.key;
    return 0;
}

// Controls the table lists without a caption entry get theirs here (the table is shared data).
struct ControlCaption {
    const char *control;
    int key;
};
constexpr ControlCaption kControlCaptions[] = {
#define QV_CAPTION(control, key) {#control, key},
#include "ui/main/controlcaptions.def"
#undef QV_CAPTION
};

int captionKey(const ControlInfo &c)
{
    if (c.tag > 0)
        return c.tag;
    for (const ControlCaption &k : kControlCaptions)
        if (qstrcmp(c.name, k.control) == 0)
            return k.key;
    return 0;
}

// A widget captioned by entry `key` now and at every later translation.
template <typename W>
W *withTag(W *w, int key)
{
    w->setProperty(kTagProperty, key);
    return w;
}

QPushButton *tagged(QPushButton *b, int key, const QString &name)
{
    b->setObjectName(name);
    b->setProperty(kTagProperty, key);
    return b;
}

} // namespace

TfrmMain::TfrmMain(qv::Settings &settings, QWidget *parent) : QMainWindow(parent), settings_(settings)
{
    setObjectName("frmMain");
    setWindowTitle("Quorvantix");
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    pageMain_ = new QTabWidget(central);
    pageMain_->setObjectName("pageMain");
    for (const auto &p : kMainPages) {
        QWidget *extra = nullptr;
        const QString name = QString::fromLatin1(p.name);
        if (name == "tabConfigs") {
            pgConfigs_ = new QTabWidget;
            pgConfigs_->setObjectName("pgConfigs");
            for (const auto &cp : kConfigPages)
                pgConfigs_->addTab(buildPage(QString("tabConfigs/") + cp.name), QString::fromLatin1(cp.caption));
            for (int i = 0; i < pgConfigs_->count(); ++i)
                pgConfigs_->widget(i)->setObjectName(QString::fromLatin1(kConfigPages[i].name));
            extra = new QWidget;
            auto *v = new QVBoxLayout(extra);
            v->setContentsMargins(0, 0, 0, 0);
            v->addWidget(pgConfigs_);
            auto *foot = new QHBoxLayout;
            auto *save = tagged(new QPushButton("Save settings"), 148, "btnSaveConfig");
            auto *load = tagged(new QPushButton("Load settings"), 149, "btnLoadConfig");
            connect(save, &QPushButton::clicked, this, &TfrmMain::saveSettingsToPlace);
            connect(load, &QPushButton::clicked, this, &TfrmMain::loadSettingsFromPlace);
            foot->addWidget(save);
            foot->addWidget(load);
            // The run's history: wired by the statistics binding (it knows the engine).
            foot->addWidget(tagged(new QPushButton("Open Status"), 180, "btnStatus"));
            foot->addWidget(tagged(new QPushButton("Abrir Prints"), 0, "btnPrints"));
            foot->addWidget(tagged(new QPushButton(ListaTraducao(6110)), 6110, "btnStatistics"));
            foot->addStretch();
            v->addLayout(foot);
        } else if (name == "tabRaid" || name == "tabBeasts" || name == "tabDimension") {
            auto *basic = tagged(new QPushButton("Load basic settings"), 108, "btnBasic" + name.mid(3));
            auto apply = name == "tabRaid" ? &config::applyBasicRiftGrinds
                         : name == "tabBeasts" ? &config::applyBasicBeastGems
                                               : &config::applyBasicDimension;
            connect(basic, &QPushButton::clicked, this, [this, apply] { loadBasic(apply); });
            extra = basic;
            if (name != "tabDimension") {
                // The special sets, whose grinds (or gems) the "special" rules judge.
                auto *box = new QWidget;
                auto *v = new QHBoxLayout(box);
                v->setContentsMargins(0, 0, 0, 0);
                v->addWidget(basic, 0, Qt::AlignTop);
                v->addWidget(name == "tabRaid" ? specialList(SpecialList::Grinds, "chkRiftEspeciais")
                                               : specialList(SpecialList::Gems, "chkBeastsEspeciais"));
                extra = box;
            }
        } else if (name == "RTA") {
            // Opens the pre-ban picker; the run binding hands its answer to the engine.
            extra = tagged(new QPushButton("PRE - BAN"), 17, "btnPreBan");
        } else if (name == "tabEXP") {
            // The storage picker sets the position the farmer is taken from when the friend's
            // representative is used up; a cancelled picker leaves it as it was.
            auto *open = tagged(new QPushButton(ListaTraducao(6112)), 6112, "btnOpenStorage");
            connect(open, &QPushButton::clicked, this, [this] {
                if (const std::optional<int> n = TfrmStorage::choose(this))
                    settings_.setNumber(Ctl::edtStorage, *n);
            });
            extra = open;
        } else if (name == "tabReroll") {
            btnLimparCache_ = new QPushButton("Limpar Cache");
            btnLimparCache_->setObjectName("btnLimparCache");
            btnLimparCache_->setToolTip("Wipes the game's data on the device now, for a fresh account");
            extra = btnLimparCache_;
        } else if (name == "tbTasks") {
            tasksPage_ = new TasksPage(settings_);
            extra = tasksPage_;
        } else if (name == "TabSheet5") {
            auto *craft = withTag(new QGroupBox(" Craftar Runas: "), 314);
            craft->setObjectName("gbCraftarRunas");
            auto *h = new QHBoxLayout(craft);
            btnCraft_ = new QPushButton("Iniciar");
            btnCraft_->setObjectName("btnCraft");
            h->addWidget(btnCraft_);
            extra = craft;
        } else if (name == "tabDungeons") {
            extra = filterButtons(name);
        } else if (name == "TabSheet7") {
            auto *box = new QWidget;
            auto *v = new QHBoxLayout(box);
            v->setContentsMargins(0, 0, 0, 0);
            v->addWidget(filterButtons(name), 0, Qt::AlignTop);
            v->addWidget(specialList(SpecialList::Runes, "chkListRuneEspeciais"));
            extra = box;
        }
        QWidget *page = buildPage(name, extra);
        page->setObjectName(name);
        if (name == "tabReroll")
            addMailPasswordRow(page->findChild<QGroupBox *>(groupObjectName("Result mail")));
        pageMain_->addTab(page, QString::fromLatin1(p.caption));
    }
    layout->addWidget(pageMain_, 1);
    tasksPage_->bindEditor(qobject_cast<QComboBox *>(controlWidget(Ctl::cbTasks)),
                           qobject_cast<QComboBox *>(controlWidget(Ctl::cbSubTask)),
                           qobject_cast<QSpinBox *>(controlWidget(Ctl::edUnTaks)));

    // Run buttons with their hot keys, each with the small label of its key.
    auto *run = new QHBoxLayout;
    struct RunDef {
        QPushButton **button;
        const char *name, *caption, *key;
        int tag;
    };
    const RunDef runs[] = {
        {&btStart_, "btStart", "Start", "Alt+F5", 1901},       {&btnPause_, "btnPause", "Pause", "Alt+F6", 1902},
        {&btnContinue_, "btnContinue", "Continue", "Alt+F7", 1903}, {&btstop_, "btstop", "Stop", "Alt+F8", 1904},
        {&btEsconder_, "btEsconder", "Hide", "Alt+F9", 1905},
    };
    for (const auto &r : runs) {
        *r.button = tagged(new QPushButton(QString::fromLatin1(r.caption)), r.tag, QString::fromLatin1(r.name));
        auto *keyLabel = new QLabel(QString::fromLatin1(r.key));
        keyLabel->setObjectName(QString("lbl") + r.name);
        QPushButton *b = *r.button;
        auto *shortcut = new QShortcut(QKeySequence(QString::fromLatin1(r.key)), this);
        connect(shortcut, &QShortcut::activated, b, [b] {
            if (b->isEnabled() && b->isVisible())
                b->click();
        });
        run->addWidget(b);
        run->addWidget(keyLabel);
    }
    run->addStretch();
    layout->addLayout(run);

    // Developer test panel below the run buttons.
    auto *test = new QGroupBox("Developer test panel");
    test->setObjectName("panelTest");
    test->setProperty(kTagProperty, 1906);
    auto *testGrid = new QGridLayout(test);
    int row = 0, col = 0;
    for (const auto &c : controlCatalogue()) {
        if (qstrcmp(c.page, "panelTest") != 0)
            continue;
        auto *cell = new QWidget;
        auto *g = new QGridLayout(cell);
        g->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(c.objectName());
        if (!c.isBoolKind())
            g->addWidget(label, 0, 0);
        else
            delete label;
        makeControl(c, g, 0);
        testGrid->addWidget(cell, row, col);
        if (++col == 6) {
            col = 0;
            ++row;
        }
    }
    auto *pick = tagged(new QPushButton("Pick coordinates"), 1907, "btnXY");
    testGrid->addWidget(pick, row, col);
    layout->addWidget(test);
    setCentralWidget(central);

    status_ = new QLabel;
    status_->setObjectName("lblStatus");
    statistics_ = new QLabel;
    statistics_->setObjectName("lblStatistics");
    // A long status sentence gives way to the statistics, which always show whole; the whole
    // sentence is in its tooltip.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(status_, 3);
    statusBar()->addPermanentWidget(statistics_, 1);

    // Making the game's pictures: the capture tool on the session's device, and its coverage view.
    QMenu *tools = withTag(menuBar()->addMenu(ListaTraducao(6101)), 6101);
    tools->setObjectName("mnuTools");
    QAction *captureTool = tools->addAction(ListaTraducao(6102), this,
                                            [this] { CaptureTool::open(this, dm().Dispositivo); });
    captureTool->setObjectName("actCaptureTool");
    captureTool->setProperty(kTagProperty, 6102);
    captureTool->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+T")));
    QAction *coverage = tools->addAction(ListaTraducao(6103), this, [this] {
        CaptureTool *t = CaptureTool::open(this, dm().Dispositivo);
        t->tabs()->setCurrentIndex(1);
    });
    coverage->setObjectName("actCoverage");
    coverage->setProperty(kTagProperty, 6103);

    connect(&settings_, &Settings::valueChanged, this, &TfrmMain::showValue);
    connect(&settings_, &Settings::stateChanged, this, &TfrmMain::showState);
    connect(&settings_, &Settings::elementChanged, this, &TfrmMain::showElement);
    for (const auto &c : controlCatalogue()) {
        showValue(c.id);
        showState(c.id);
    }
    for (const char *e : {"gpMagicShop", "gpHorariosADB", "gbReplaceCairos", "gbReplacescenario", "btnOpenStorage"})
        showElement(QString::fromLatin1(e));
    pageMain_->setCurrentIndex(0);
    pgConfigs_->setCurrentIndex(0);
    bindAutoFarmHelpers(*this, settings_);
}

// The mail account's password is no setting: it goes straight to the secret store and the box is
// emptied again, so it is never saved with the other controls nor shown afterwards.
void TfrmMain::addMailPasswordRow(QGroupBox *box)
{
    auto *grid = box ? qobject_cast<QGridLayout *>(box->layout()) : nullptr;
    if (!grid)
        return;
    const int row = grid->rowCount();
    auto *password = new QLineEdit;
    password->setObjectName("edtSmtpPassword");
    password->setEchoMode(QLineEdit::Password);
    withTag(password, 6115)->setPlaceholderText(ListaTraducao(6115));
    password->setMinimumWidth(140);
    auto *save = withTag(new QPushButton(ListaTraducao(6114)), 6114);
    save->setObjectName("btnSaveSmtpPassword");
    auto *note = new QLabel(net::openMailSecrets()->where());
    note->setObjectName("lblSmtpPasswordNote");
    note->setWordWrap(true);
    auto *field = new QHBoxLayout;
    field->addWidget(password, 1);
    field->addWidget(save);
    auto *caption = withTag(new QLabel(ListaTraducao(6113)), 6113);
    caption->setBuddy(password);
    grid->addWidget(caption, row, 0);
    grid->addLayout(field, row, 1);
    grid->addWidget(note, row + 1, 0, 1, grid->columnCount());
    auto store = [this, password, note] {
        const QString user = settings_.text(Ctl::edtSmtpUser).trimmed();
        const QString host = settings_.text(Ctl::edtSmtpServer).trimmed();
        if (user.isEmpty() || host.isEmpty()) {
            note->setText("Set the mail server and the account first; the password belongs to that account.");
            password->clear();
            return;
        }
        const auto secrets = net::openMailSecrets();
        QString error;
        if (secrets->store(net::mailSecretKey(user, host), password->text(), &error))
            note->setText(QString(password->text().isEmpty() ? "Password removed for %1 on %2. "
                                                             : "Password saved for %1 on %2. ")
                              .arg(user, host) +
                          secrets->where());
        else
            note->setText("The password was not saved: " + error);
        password->clear();
    };
    connect(save, &QPushButton::clicked, this, store);
    connect(password, &QLineEdit::returnPressed, this, store);
}

QWidget *TfrmMain::buildPage(const QString &pageName, QWidget *extraTop)
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    auto *groups = new QGridLayout(inner);
    // Boxes of which a rule shows one at a time share one place (the EXP replace boxes: one set per
    // kind of location), so the page keeps no empty gap.
    static const QHash<QString, QString> sharesPlaceWith{{"Replace (scenario)", "Replace (Cairos)"}};
    QHash<QString, QGridLayout *> byGroup;
    QHash<QString, int> place;
    int n = 0;
    for (const auto &c : controlCatalogue()) {
        if (pageName != QString::fromLatin1(c.page))
            continue;
        const QString group = QString::fromUtf8(c.group);
        QGridLayout *grid = byGroup.value(group);
        if (!grid) {
            auto *box = new QGroupBox(group);
            box->setObjectName(groupObjectName(group));
            if (const int key = groupCaptionKey(group)) {
                withTag(box, key);
                if (const QString title = Translations::instance().text(key); !title.isEmpty())
                    box->setTitle(title);
            }
            grid = new QGridLayout(box);
            byGroup.insert(group, grid);
            const auto shared = place.constFind(sharesPlaceWith.value(group));
            const int at = shared != place.cend() ? *shared : n++;
            place.insert(group, at);
            groups->addWidget(box, at / 3, at % 3, Qt::AlignTop);
        }
        makeControl(c, grid, grid->rowCount());
    }
    groups->setRowStretch(n / 3 + 1, 1);
    scroll->setWidget(inner);
    if ((pageName == "tabConfigs" || pageName == "tbTasks") && extraTop) {
        // The finish and stand-by choices sit above the settings pages; the task grid below its editor.
        outer->addWidget(scroll, 1);
        outer->addWidget(extraTop, 3);
    } else {
        outer->addWidget(scroll, 1);
        if (extraTop)
            outer->addWidget(extraTop, 0, Qt::AlignLeft);
    }
    return page;
}

namespace {

// Value boxes stored without a caption of their own are named after the control they belong to,
// so no box on a page stands unexplained: "Min. SPD" beside the SPD tick of the fixed filter,
// "SPD quantity" beside a grind or gem choice.
QString derivedCaption(const ControlInfo &c)
{
    static const QRegularExpression minValue("^edtValor(\\d)([NE])$");
    static const QRegularExpression quantity("^edt(1R[NE]|2B[NE]|1D|2D)(\\d+)$");
    const QString name = c.objectName();
    if (const auto m = minValue.match(name); m.hasMatch()) {
        if (const auto tick = findControl("chkValor" + m.captured(1) + m.captured(2)))
            return ListaTraducao(6116).arg(QString::fromUtf8(controlInfo(*tick).caption));
    } else if (const auto q = quantity.match(name); q.hasMatch()) {
        if (const auto choice = findControl("cb" + q.captured(1) + q.captured(2)))
            return ListaTraducao(6117).arg(QString::fromUtf8(controlInfo(*choice).caption));
    } else if (name == QLatin1String("edtStorage")) {
        return ListaTraducao(6118);
    }
    return {};
}

} // namespace

QWidget *TfrmMain::makeControl(const ControlInfo &c, QGridLayout *grid, int row)
{
    QString caption = QString::fromUtf8(c.caption);
    if (caption.isEmpty() && c.kind == CtlKind::Spin)
        caption = derivedCaption(c);
    const int key = captionKey(c);
    if (key != c.tag) // captioned from outside the table: in the current language from the start
        if (const QString t = Translations::instance().text(key); !t.isEmpty())
            caption = t;
    QWidget *w = nullptr;
    switch (c.kind) {
    case CtlKind::Check: w = new QCheckBox(caption); break;
    case CtlKind::RadioButton: w = new QRadioButton(caption); break;
    case CtlKind::RadioGroup: {
        auto *rg = new RadioGroup;
        rg->setObjectName(c.objectName());
        rg->setTitle(caption);
        w = rg;
        break;
    }
    case CtlKind::Combo:
    case CtlKind::ComboEx: w = new QComboBox; break;
    case CtlKind::Edit: {
        auto *e = new QLineEdit;
        if (c.digitsOnly())
            e->setValidator(new QRegularExpressionValidator(QRegularExpression("\\d*"), e));
        w = e;
        break;
    }
    case CtlKind::Spin: {
        auto *s = new QSpinBox;
        s->setRange(c.min, c.max);
        w = s;
        break;
    }
    case CtlKind::Time: {
        auto *t = new QTimeEdit;
        t->setDisplayFormat("HH'h'mm'm'");
        w = t;
        break;
    }
    }
    w->setObjectName(c.objectName());
    if (c.isBoolKind() || c.kind == CtlKind::RadioGroup) {
        if (key > 0)
            w->setProperty(kTagProperty, key);
        grid->addWidget(w, row, 0, 1, 2);
    } else {
        if (!caption.isEmpty()) {
            auto *label = new QLabel(caption);
            label->setObjectName("lbl" + c.objectName());
            if (key > 0)
                label->setProperty(kTagProperty, key);
            label->setBuddy(w);
            labels_.insert(static_cast<int>(c.id), label);
            grid->addWidget(label, row, 0);
        }
        grid->addWidget(w, row, 1);
    }
    widgets_.insert(static_cast<int>(c.id), w);
    bind(c, w);
    return w;
}

void TfrmMain::bind(const ControlInfo &c, QWidget *w)
{
    const Ctl id = c.id;
    Settings *s = &settings_;
    if (auto *cb = qobject_cast<QCheckBox *>(w))
        connect(cb, &QCheckBox::toggled, this, [s, id](bool on) { s->setChecked(id, on); });
    else if (auto *rb = qobject_cast<QRadioButton *>(w)) {
        rb->setAutoExclusive(false); // the model keeps the groups exclusive
        connect(rb, &QRadioButton::clicked, this, [s, id] { s->setChecked(id, true); });
    } else if (auto *rg = qobject_cast<RadioGroup *>(w))
        connect(rg, &RadioGroup::itemIndexChanged, this, [s, id](int i) { s->setIndex(id, i); });
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        connect(combo, &QComboBox::currentIndexChanged, this, [s, id](int i) { s->setIndex(id, i); });
    else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        connect(e, &QLineEdit::textEdited, this, [s, id](const QString &t) { s->setText(id, t); });
        if (c.digitsOnly()) // an emptied number field reads "0" again when left
            connect(e, &QLineEdit::editingFinished, this, [s, id, e] {
                if (e->text().isEmpty())
                    s->setText(id, "0");
            });
    } else if (auto *sp = qobject_cast<QSpinBox *>(w))
        connect(sp, &QSpinBox::valueChanged, this, [s, id](int v) { s->setNumber(id, v); });
    else if (auto *t = qobject_cast<QTimeEdit *>(w))
        connect(t, &QTimeEdit::timeChanged, this, [s, id](const QTime &v) { s->setTime(id, v); });
}

void TfrmMain::showValue(Ctl id)
{
    QWidget *w = controlWidget(id);
    if (!w)
        return;
    const QSignalBlocker block(w);
    if (auto *cb = qobject_cast<QCheckBox *>(w))
        cb->setChecked(settings_.checked(id));
    else if (auto *rb = qobject_cast<QRadioButton *>(w))
        rb->setChecked(settings_.checked(id));
    else if (auto *rg = qobject_cast<RadioGroup *>(w)) {
        if (rg->items().isEmpty())
            rg->setItems(settings_.items(id));
        rg->setItemIndex(settings_.index(id));
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->count() != settings_.items(id).size()) {
            combo->clear();
            combo->addItems(settings_.items(id));
        }
        combo->setCurrentIndex(settings_.index(id));
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text() != settings_.text(id))
            e->setText(settings_.text(id));
    } else if (auto *sp = qobject_cast<QSpinBox *>(w))
        sp->setValue(settings_.number(id));
    else if (auto *t = qobject_cast<QTimeEdit *>(w))
        t->setTime(settings_.time(id));
}

void TfrmMain::showState(Ctl id)
{
    QWidget *w = controlWidget(id);
    if (!w)
        return;
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        QStringList current;
        for (int i = 0; i < combo->count(); ++i)
            current << combo->itemText(i);
        if (current != settings_.items(id)) {
            const QSignalBlocker block(combo);
            combo->clear();
            combo->addItems(settings_.items(id));
            combo->setCurrentIndex(settings_.index(id));
        }
    }
    const QString why = unavailable_.value(static_cast<int>(id));
    const bool enabled = settings_.enabled(id) && why.isEmpty();
    w->setEnabled(enabled);
    if (!why.isEmpty())
        w->setToolTip(why);
    w->setVisible(settings_.visible(id));
    if (QWidget *label = labels_.value(static_cast<int>(id))) {
        label->setEnabled(enabled);
        label->setVisible(settings_.visible(id));
    }
}

void TfrmMain::setUnavailable(Ctl id, const QString &reason)
{
    unavailable_.insert(static_cast<int>(id), reason);
    showState(id);
}

void TfrmMain::showElement(const QString &name)
{
    if (auto *w = findChild<QWidget *>(name)) {
        w->setEnabled(settings_.elementEnabled(name));
        w->setVisible(settings_.elementVisible(name));
    }
}

void TfrmMain::Traduzir()
{
    const QString lang = Translations::instance().language();
    translateWidgetTree(this, lang);
    tasksPage_->Traduzir();
    // Captions that only the Portuguese window changes.
    const bool pt = lang == "PT";
    pageMain_->setTabText(kTasksPage, pt ? "Tarefas" : kMainPages[kTasksPage].caption);
    pageMain_->setTabText(kSettingsPage, pt ? "Configurações" : kMainPages[kSettingsPage].caption);
    pgConfigs_->setTabText(0, pt ? "Geral" : kConfigPages[0].caption);
    pgConfigs_->setTabText(4, pt ? "Humanização" : kConfigPages[4].caption);
    // Value boxes named after the control they belong to follow that wording.
    for (const auto &c : controlCatalogue())
        if (c.kind == CtlKind::Spin && !*c.caption)
            if (auto *label = qobject_cast<QLabel *>(labels_.value(static_cast<int>(c.id))))
                label->setText(derivedCaption(c));
    const QString hint = pt ? Translations::instance().text(197, "PT") : QString();
    for (Ctl c : {Ctl::chkGatewayDungeon, Ctl::chkGatewayBeasts})
        if (QWidget *w = controlWidget(c))
            w->setToolTip(hint);
    Q_EMIT translated();
}

void TfrmMain::setSessionCaption(const QString &version, const QString &nomeEmulador)
{
    setWindowTitle("Quorvantix " + version + " " + nomeEmulador);
}

void TfrmMain::setStatusText(const QString &text)
{
    status_->setText(text);
    status_->setToolTip(text);
}
void TfrmMain::setStatisticsText(const QString &text) { statistics_->setText(text); }

void TfrmMain::saveSettingsToPlace()
{
    const QString lang = Translations::instance().language();
    bool ok = false;
    const QString answer = QInputDialog::getText(this, ListaTraducao(148),
                                                 config::placeText(config::PlaceText::SavePrompt, lang),
                                                 QLineEdit::Normal, {}, &ok);
    const auto result = config::savePlace(settings_, ok ? answer : QString(), lang);
    if (result.ok)
        QMessageBox::information(this, windowTitle(), result.message);
    else
        QMessageBox::critical(this, windowTitle(), result.message);
}

void TfrmMain::loadSettingsFromPlace()
{
    const QString lang = Translations::instance().language();
    bool ok = false;
    const QString answer = QInputDialog::getText(this, ListaTraducao(149),
                                                 config::placeText(config::PlaceText::LoadPrompt, lang),
                                                 QLineEdit::Normal, {}, &ok);
    const auto result = config::loadPlace(settings_, ok ? answer : QString(), profile_, lang);
    if (result.ok)
        QMessageBox::information(this, windowTitle(), result.message);
    else
        QMessageBox::critical(this, windowTitle(), result.message);
}

QWidget *TfrmMain::specialList(SpecialList which, const QString &name)
{
    auto *box = withTag(new QGroupBox(ListaTraducao(6111)), 6111);
    box->setObjectName("gb" + name);
    auto *v = new QVBoxLayout(box);
    auto *list = new QListWidget;
    list->setObjectName(name);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setMaximumHeight(150);
    list->setMinimumWidth(420);
    for (const QString &set : Settings::specialSetNames()) {
        auto *item = new QListWidgetItem(set, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    v->addWidget(list);
    const auto show = [this, list, which] {
        const QSignalBlocker block(list);
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(settings_.special(which, i) ? Qt::Checked : Qt::Unchecked);
    };
    show();
    connect(&settings_, &Settings::listsChanged, list, show);
    connect(list, &QListWidget::itemChanged, this, [this, list, which](QListWidgetItem *item) {
        settings_.setSpecial(which, list->row(item), item->checkState() == Qt::Checked);
    });
    return box;
}

QWidget *TfrmMain::filterButtons(const QString &page)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    // Caption entries 217 "Filtro de Runas" and 256 "Artifact Filter", as the editors' titles.
    auto *runes = tagged(new QPushButton("Filtro de Runas"), 217, "btnFiltroRunas" + page);
    auto *artifacts = tagged(new QPushButton("Filtro de Artefatos"), 256, "btnFiltroArtefatos" + page);
    connect(runes, &QPushButton::clicked, this, &TfrmMain::openRuneFilter);
    connect(artifacts, &QPushButton::clicked, this, &TfrmMain::openArtifactFilter);
    h->addWidget(runes);
    h->addWidget(artifacts);
    return row;
}

void TfrmMain::openRuneFilter()
{
    const Tdm &t = dm();
    TfrmFiltro editor(runefilter::databasePath(t.profileFileName()), t.Dispositivo, this);
    if (!editor.openError().isEmpty())
        QMessageBox::warning(this, windowTitle(), editor.openError());
    if (showEditor)
        showEditor(&editor);
    else
        editor.exec();
}

void TfrmMain::openArtifactFilter()
{
    TfrmFiltroArtefato editor(artfilter::databasePath(dm().profileFileName()), this);
    if (!editor.openError().isEmpty())
        QMessageBox::warning(this, windowTitle(), editor.openError());
    if (showEditor)
        showEditor(&editor);
    else
        editor.exec();
}

void TfrmMain::loadBasic(void (*apply)(Settings &))
{
    apply(settings_);
    if (!profile_.isEmpty())
        config::SaveConfig(settings_, profile_);
}

} // namespace qv::ui
