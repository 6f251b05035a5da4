#include "ui/main/autofarmwindow.h"

#include "activities/common/refill.h"
#include "activities/common/repeatbattle.h"
#include "core/translations.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "ui/main/tfrmmain.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv::ui {

namespace {

// The island as the hints describe it: the magic shop in the middle, the gateway and the energy
// extractor beside it, nothing else around.
QPixmap islandPicture()
{
    QPixmap pm(420, 240);
    pm.fill(QColor("#1d3557"));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor("#2a9d8f"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(20, 20, 380, 200));
    auto building = [&p](const QRect &r, const QColor &c, const QString &name) {
        p.setBrush(c);
        p.setPen(QPen(Qt::black, 1));
        p.drawRoundedRect(r, 6, 6);
        p.setPen(Qt::white);
        p.drawText(r.adjusted(-30, r.height() + 2, 30, r.height() + 18), Qt::AlignHCenter | Qt::AlignTop, name);
    };
    building(QRect(180, 80, 60, 50), QColor("#e9c46a"), QStringLiteral("Magic Shop"));
    building(QRect(110, 95, 45, 40), QColor("#a8dadc"), QStringLiteral("Gateway"));
    building(QRect(265, 95, 45, 40), QColor("#f4a261"), QStringLiteral("Extractor"));
    return pm;
}

constexpr Ctl kGatewayBoxes[] = {Ctl::chkGatewayDungeon, Ctl::chkGatewayRift, Ctl::chkGatewayBeasts, Ctl::chkGatewayExp,
                                 Ctl::chkGatewayDim};

struct RefillField {
    Ctl field;
    bool arena;
};
constexpr RefillField kRefillFields[] = {{Ctl::edtRefilDungeon, false}, {Ctl::edtRefilRaid, false},
                                         {Ctl::edtRefilTOA, false},     {Ctl::edtRefilBeasts, false},
                                         {Ctl::edtRefilArena, true}};

// The grid a control sits in, and its row there.
QGridLayout *gridOf(QWidget *w, int *row)
{
    if (!w || !w->parentWidget())
        return nullptr;
    auto *grid = qobject_cast<QGridLayout *>(w->parentWidget()->layout());
    if (!grid)
        return nullptr;
    const int index = grid->indexOf(w);
    if (index < 0)
        return nullptr;
    int r = 0, c = 0, rs = 0, cs = 0;
    grid->getItemPosition(index, &r, &c, &rs, &cs);
    *row = r;
    return grid;
}

} // namespace

TfrmGateway::TfrmGateway(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInstrucoes"));
    setWindowTitle(QStringLiteral("Instruções de uso"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("imgInstrucoes"));
    picture->setPixmap(islandPicture());
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    for (int key : {196, 220, 221}) {
        auto *hint = new QLabel(QStringLiteral("• ") + ListaTraducao(key));
        hint->setObjectName(QStringLiteral("lblInstrucao%1").arg(key));
        hint->setWordWrap(true);
        layout->addWidget(hint);
    }
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("btnInstrucoesOk"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void bindAutoFarmHelpers(TfrmMain &window, Settings &settings)
{
    TfrmMain *w = &window;
    Settings *s = &settings;

    // "AutoFarm:" boxes: a red frame while ticked; ticking one by hand opens the instructions.
    auto frame = [w, s](Ctl box) {
        if (QWidget *cb = w->controlWidget(box))
            cb->setStyleSheet(s->checked(box) ? QStringLiteral("QCheckBox { border: 2px solid red; }") : QString());
    };
    auto instructions = [w] {
        if (!w->isVisible())
            return;
        TfrmGateway dialog(w);
        dialog.exec();
    };
    for (Ctl box : kGatewayBoxes) {
        frame(box);
        if (auto *cb = qobject_cast<QCheckBox *>(w->controlWidget(box)))
            QObject::connect(cb, &QCheckBox::clicked, w, [instructions](bool on) {
                if (on)
                    instructions();
            });
    }
    if (auto *cb = qobject_cast<QCheckBox *>(w->controlWidget(Ctl::chkEnergyExtractor)))
        QObject::connect(cb, &QCheckBox::clicked, w, [instructions](bool on) {
            if (on)
                instructions();
        });
    if (auto *cb = qobject_cast<QCheckBox *>(w->controlWidget(Ctl::chkRepeatBattlex30)))
        QObject::connect(cb, &QCheckBox::clicked, w, [w](bool on) {
            if (on && w->isVisible())
                QMessageBox::information(w, QStringLiteral("Quorvantix"), ListaTraducao(352));
        });

    // The crystal cost of each refill allowance, beside its field.
    QHash<int, QLabel *> costLabels;
    for (const RefillField &f : kRefillFields) {
        int row = 0;
        QGridLayout *grid = gridOf(w->controlWidget(f.field), &row);
        if (!grid)
            continue;
        auto *label = new QLabel;
        label->setObjectName(QStringLiteral("lblCusto") + controlInfo(f.field).objectName().mid(3));
        grid->addWidget(label, row, 2);
        costLabels.insert(int(f.field), label);
    }
    auto showCost = [s, costLabels](const RefillField &f) {
        if (QLabel *label = costLabels.value(int(f.field)))
            label->setText(refillCostLabel(s->text(f.field), s->index(Ctl::cbRefil), f.arena));
    };
    for (const RefillField &f : kRefillFields)
        showCost(f);
    QObject::connect(w, &TfrmMain::translated, w, [showCost] {
        for (const RefillField &f : kRefillFields)
            showCost(f);
    });

    QObject::connect(s, &Settings::valueChanged, w, [frame, showCost](Ctl id) {
        for (Ctl box : kGatewayBoxes)
            if (id == box)
                frame(box);
        for (const RefillField &f : kRefillFields)
            if (id == f.field || id == Ctl::cbRefil)
                showCost(f);
    });

    // RESET: forget where the portal was found last.
    int row = 0;
    if (QGridLayout *grid = gridOf(w->controlWidget(Ctl::chkRepeatBattlex30), &row)) {
        auto *reset = new QPushButton(QStringLiteral("RESET"));
        reset->setObjectName(QStringLiteral("btnResetAutoFarm"));
        reset->setToolTip(ListaTraducao(6148));
        QObject::connect(w, &TfrmMain::translated, reset, [reset] { reset->setToolTip(ListaTraducao(6148)); });
        grid->addWidget(reset, grid->rowCount(), 0);
        QObject::connect(reset, &QPushButton::clicked, w, [w] {
            if (ResetaUltimoPonto(dm().Dispositivo))
                QMessageBox::information(w, QStringLiteral("Quorvantix"), ListaTraducao(321));
        });
    }
}

} // namespace qv::ui
