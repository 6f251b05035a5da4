#include "ui/sidejobs/sidejobsbinding.h"

#include "activities/magicshop/assets.h"
#include "activities/magicshop/magicshop.h"
#include "core/translations.h"
#include "engine/bot.h"
#include "settings/tdm.h"
#include "ui/main/traduzir.h"
#include "ui/main/tfrmmain.h"
#include "ui/sidejobs/instructions.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv::ui {

namespace {
constexpr int kExtraPage = 11;
constexpr int kSettingsPage = 12;

QPushButton *howToUse(const QString &name)
{
    auto *b = new QPushButton(QStringLiteral("How to use"));
    b->setObjectName(name);
    return b;
}

void addBelow(QWidget *page, QWidget *w)
{
    if (auto *v = qobject_cast<QVBoxLayout *>(page ? page->layout() : nullptr))
        v->addWidget(w, 0, Qt::AlignLeft);
}
} // namespace

QString refillCaption(const QString &idioma)
{
    if (idioma == QLatin1String("PT"))
        return QStringLiteral("Refil na Loja Mágica");
    if (idioma == QLatin1String("ES"))
        return QStringLiteral("Recarga en Magic Store");
    if (idioma == QLatin1String("KO"))
        return QStringLiteral("매직 스토어에서 리필");
    return QStringLiteral("Refill the Magic Shop");
}

QString refillPrompt(const QString &idioma)
{
    if (idioma == QLatin1String("PT"))
        return QStringLiteral("Insira a quantidade de refil que deseja fazer na Loja Mágica:");
    if (idioma == QLatin1String("ES"))
        return QStringLiteral("Ingrese la cantidad de recarga que desea hacer en la Tienda Mágica:");
    if (idioma == QLatin1String("KO"))
        return QStringLiteral("매직 샵에서 만들고 싶은 리필 량을 입력하세요:");
    return QStringLiteral("Enter the amount of refill you want to make in the Magic Shop:");
}

SideJobsBinding::SideJobsBinding(Bot &bot, TfrmMain &window, SideJobsOptions options, QObject *parent)
    : QObject(parent), bot_(bot), w_(window), opts_(std::move(options))
{
    QTabWidget *configs = w_.pgConfigs();
    auto *shopHelp = howToUse(QStringLiteral("btnMagicShop"));
    auto *questHelp = howToUse(QStringLiteral("btnDailyQuest"));
    addBelow(configs->findChild<QWidget *>(QStringLiteral("tsMagicShop")), shopHelp);
    addBelow(configs->findChild<QWidget *>(QStringLiteral("tsDailyQuest")), questHelp);
    connect(shopHelp, &QPushButton::clicked, this, [this] { showInstructions(int(TfrmInstrucoes::Kind::MagicShop)); });
    connect(questHelp, &QPushButton::clicked, this, [this] { showInstructions(int(TfrmInstrucoes::Kind::DailyQuest)); });

    // Ticking either option while the window is fully shown explains the island layout it needs.
    const std::pair<Ctl, TfrmInstrucoes::Kind> options2[] = {{Ctl::chkMagicShop, TfrmInstrucoes::Kind::MagicShop},
                                                            {Ctl::chkDailyQuest, TfrmInstrucoes::Kind::DailyQuest}};
    for (const auto &[ctl, kind] : options2)
        if (auto *box = qobject_cast<QCheckBox *>(w_.controlWidget(ctl))) {
            const int k = int(kind);
            connect(box, &QCheckBox::clicked, this, [this, k](bool on) {
                if (on && w_.hideButton()->isEnabled())
                    showInstructions(k);
            });
        }

    // The Extra page: the magic-shop refill.
    auto *group = new QGroupBox(QStringLiteral(" Magic Shop refill: "));
    group->setObjectName(QStringLiteral("gbRefilMagicShop"));
    group->setProperty(kTagProperty, 235);
    auto *row = new QHBoxLayout(group);
    auto *picture = new QLabel;
    picture->setPixmap(TfrmInstrucoes(TfrmInstrucoes::Kind::MagicShop).findChild<QLabel *>(QStringLiteral("imgIlha"))
                           ->pixmap()
                           .scaled(240, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *start = new QPushButton(QStringLiteral("Iniciar"));
    start->setObjectName(QStringLiteral("btnRefilMagicShop"));
    row->addWidget(picture);
    row->addWidget(start);
    addBelow(w_.pageMain()->widget(kExtraPage), group);
    connect(start, &QPushButton::clicked, this, &SideJobsBinding::btnRefilMagicShopClick);
}

void SideJobsBinding::showInstructions(int kind)
{
    if (opts_.showInstructions) {
        opts_.showInstructions(kind);
        return;
    }
    TfrmInstrucoes window(TfrmInstrucoes::Kind(kind), &w_);
    window.exec();
}

void SideJobsBinding::btnRefilMagicShopClick()
{
    using namespace magicshop::assets;
    auto tell = [this](const QString &text) {
        if (opts_.tell)
            opts_.tell(text);
        else
            QMessageBox::information(&w_, w_.windowTitle(), text);
    };
    Bot &b = bot_;
    if (b.phase() != RunPhase::Stopped)
        return;
    b.state().Stoped = false;
    if (b.settings().index(Ctl::rgClicks) < 0) {
        // No click mode yet: show where it is chosen.
        b.state().Stoped = true;
        w_.pageMain()->setCurrentIndex(kSettingsPage);
        w_.pgConfigs()->setCurrentIndex(CfgClicks);
        return;
    }
    b.capture();
    if (!b.sees(kShopScreen)) {
        tell(ListaTraducao(291));
        b.capture();
    }
    if (!b.sees(kHome) && !b.sees(kShopScreen)) {
        b.Parar();
        tell(ListaTraducao(292));
        return;
    }
    const QString idioma = b.session().Idioma;
    QString typed;
    bool answered = false;
    if (opts_.ask) {
        answered = opts_.ask(refillCaption(idioma), refillPrompt(idioma), &typed);
    } else {
        typed = QInputDialog::getText(&w_, refillCaption(idioma), refillPrompt(idioma), QLineEdit::Normal, {}, &answered);
    }
    const int refills = answered ? magicshop::refillAmount(typed) : -1;
    if (refills < 0) {
        b.state().Stoped = true;
        return;
    }
    // While the routine runs: Start, the Extra buttons and the pages are off, Stop is on.
    QWidget *start = w_.startButton();
    QWidget *stop = w_.stopButton();
    QWidget *refillButton = w_.findChild<QWidget *>(QStringLiteral("btnRefilMagicShop"));
    const bool startWas = start->isEnabled(), stopWas = stop->isEnabled();
    start->setEnabled(false);
    w_.pageMain()->setEnabled(false);
    refillButton->setEnabled(false);
    stop->setEnabled(true);
    magicshop::refillMagicShop(b, refills);
    b.Parar();
    start->setEnabled(startWas);
    stop->setEnabled(stopWas);
    w_.pageMain()->setEnabled(true);
    refillButton->setEnabled(true);
}

} // namespace qv::ui
