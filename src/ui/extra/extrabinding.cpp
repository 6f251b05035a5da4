#include "ui/extra/extrabinding.h"

#include "activities/extra/extra.h"
#include "engine/bot.h"
#include "ui/main/tfrmmain.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv::ui {

namespace {
constexpr int kExtraPage = 11;

// The group's picture: the two teams of a training battle facing each other.
QPixmap mockBattlePicture()
{
    QPixmap pm(160, 72);
    pm.fill(QColor("#1d3557"));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#e63946"));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPoint(30 + 50 * i, 18), 10, 10);
    p.setBrush(QColor("#a8dadc"));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPoint(30 + 50 * i, 54), 10, 10);
    return pm;
}
} // namespace

ExtraBinding::ExtraBinding(Bot &bot, TfrmMain &window, QObject *parent) : QObject(parent), bot_(bot), w_(window)
{
    QWidget *page = w_.pageMain()->widget(kExtraPage);

    // " Mock Battle: " first on the page, as the game's training building is the usual start.
    auto *group = new QGroupBox(QStringLiteral(" Mock Battle: "));
    group->setObjectName(QStringLiteral("gbMockBattle"));
    auto *row = new QHBoxLayout(group);
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("imgMockBattle"));
    picture->setPixmap(mockBattlePicture());
    auto *start = new QPushButton(QStringLiteral("Iniciar"));
    start->setObjectName(QStringLiteral("btnMockBattle"));
    start->setToolTip(QStringLiteral("Plays the training battle shown on the game's \"Start Battle\" screen"));
    row->addWidget(picture);
    row->addWidget(start);
    if (auto *v = qobject_cast<QVBoxLayout *>(page ? page->layout() : nullptr))
        v->insertWidget(1, group, 0, Qt::AlignLeft);
    connect(start, &QPushButton::clicked, this, [this] { extra::MockBattle(bot_); });

    // The anniversary event's collectors, beside the coupon codes they use.
    struct Def {
        const char *name, *caption, *hint;
        extra::Manual which;
    };
    const Def defs[] = {
        {"btnCuponsAniversario", "Enter coupons", "Types the coupon codes into the event's coupon page", extra::Manual::Coupons},
        {"btnPergaminhosAniversario", "Buy event scrolls", "Buys the event scrolls with the event currency", extra::Manual::Scrolls},
        {"btnPergaminhosRefound", "Collect refund scrolls", "Collects the refund scrolls of the 10+1 event", extra::Manual::Refund},
        {"btnInboxAniversario", "Collect event inbox", "Collects the event's items from the inbox", extra::Manual::Inbox},
    };
    auto *event = page ? page->findChild<QGroupBox *>(QStringLiteral("gbAnniversaryevent")) : nullptr;
    auto *grid = event ? qobject_cast<QGridLayout *>(event->layout()) : nullptr;
    auto *buttons = new QHBoxLayout;
    for (const Def &d : defs) {
        auto *b = new QPushButton(QString::fromLatin1(d.caption));
        b->setObjectName(QString::fromLatin1(d.name));
        b->setToolTip(QString::fromLatin1(d.hint));
        buttons->addWidget(b);
        const extra::Manual which = d.which;
        connect(b, &QPushButton::clicked, this, [this, which] { extra::runManual(bot_, which); });
    }
    if (grid)
        grid->addLayout(buttons, grid->rowCount(), 0, 1, -1);
    else if (auto *v = qobject_cast<QVBoxLayout *>(page ? page->layout() : nullptr))
        v->addLayout(buttons);
}

} // namespace qv::ui
