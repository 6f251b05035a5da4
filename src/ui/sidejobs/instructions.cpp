#include "ui/sidejobs/instructions.h"

#include "core/translations.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace qv::ui {

namespace {

// A schematic island: the magic shop in the middle with its chest, the gateway and the energy
// extractor beside it and, for the daily quest, the summonhenge right behind the shop.
QPixmap islandPicture(TfrmInstrucoes::Kind kind, const QSize &size)
{
    QPixmap pm(size);
    pm.fill(QColor("#1d3557"));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = size.width(), h = size.height();
    p.setBrush(QColor("#2a9d8f"));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(w / 10, h / 8, w * 8 / 10, h * 3 / 4));
    auto building = [&](const QRect &r, const QColor &c, const QString &label) {
        p.setBrush(c);
        p.setPen(QPen(Qt::black, 2));
        p.drawRoundedRect(r, 8, 8);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r.adjusted(0, r.height() + 2, 0, 24), Qt::AlignHCenter | Qt::AlignTop, label);
    };
    const QRect shop(w / 2 - 50, h / 2 - 30, 100, 70);
    if (kind == TfrmInstrucoes::Kind::DailyQuest)
        building(QRect(w / 2 - 45, h / 2 - 120, 90, 60), QColor("#7b2cbf"), QStringLiteral("Summonhenge"));
    building(shop, QColor("#8d5a97"), QStringLiteral("Magic Shop"));
    building(QRect(shop.left() - 170, shop.top() + 10, 80, 60), QColor("#f4a261"), QStringLiteral("Gateway"));
    building(QRect(shop.right() + 90, shop.top() + 10, 80, 60), QColor("#e9c46a"), QStringLiteral("Energy Extractor"));
    // The chest the shop shows above itself when it has news.
    p.setBrush(QColor("#ffd166"));
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRect(shop.center().x() - 15, shop.top() - 28, 30, 20));
    return pm;
}

} // namespace

TfrmInstrucoes::TfrmInstrucoes(Kind kind, QWidget *parent) : QDialog(parent), kind_(kind)
{
    setObjectName(kind == Kind::MagicShop ? QStringLiteral("TfrmMagicShop") : QStringLiteral("TfrmDailyQuest"));
    setWindowFlag(Qt::Tool);
    setWindowTitle(ListaTraducao(222));
    setFixedSize(959, 540);
    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel;
    picture->setObjectName(QStringLiteral("imgIlha"));
    picture->setPixmap(islandPicture(kind, QSize(935, 380)));
    picture->setCursor(Qt::PointingHandCursor);
    picture->installEventFilter(this);
    layout->addWidget(picture);
    for (const QString &text : captions()) {
        auto *label = new QLabel(text);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    // At the right end of the top of the work area.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() + 1, area.top());
    }
}

QStringList TfrmInstrucoes::captions() const
{
    if (kind_ == Kind::DailyQuest)
        return {ListaTraducao(196), ListaTraducao(298), ListaTraducao(221), ListaTraducao(220)};
    return {ListaTraducao(196), ListaTraducao(221), ListaTraducao(220)};
}

bool TfrmInstrucoes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qv::ui
