#include "ui/live/livepreview.h"

#include "core/translations.h"
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace qv::ui {

LivePreview::LivePreview(QWidget *parent) : QWidget(parent)
{
    setObjectName("livePreview");
    setMinimumSize(240, 160);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(2, 2, 2, 2);
    v->addStretch(1);
    caption_ = new QLabel(ListaTraducao(6108));
    caption_->setObjectName("lblPreview");
    v->addWidget(caption_);
}

void LivePreview::showCapture(const QImage &picture, int roundTripMs)
{
    picture_ = picture;
    roundTripMs_ = roundTripMs;
    match_ = {}; // a rectangle belongs to the picture it was found on
    matchName_.clear();
    caption_->setText(caption());
    update();
}

void LivePreview::showMatch(const QString &templateName, const QRect &rect)
{
    match_ = rect;
    matchName_ = templateName;
    caption_->setText(caption());
    update();
}

void LivePreview::retranslate() { caption_->setText(caption()); }

QString LivePreview::caption() const
{
    if (picture_.isNull())
        return ListaTraducao(6108);
    QString s = QStringLiteral("%1×%2, %3 ms").arg(picture_.width()).arg(picture_.height()).arg(roundTripMs_);
    if (!matchName_.isEmpty())
        s += QStringLiteral(" — ") + matchName_;
    return s;
}

void LivePreview::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    const QRect area = rect().adjusted(2, 2, -2, -2 - caption_->height());
    QSize size = picture_.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.topLeft() + QPoint((area.width() - size.width()) / 2, 0), size);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture_);
    if (match_.isValid()) {
        const double fx = double(target.width()) / picture_.width();
        const double fy = double(target.height()) / picture_.height();
        p.setPen(QPen(Qt::red, 2));
        p.drawRect(QRectF(target.x() + match_.x() * fx, target.y() + match_.y() * fy, match_.width() * fx,
                          match_.height() * fy));
    }
}

} // namespace qv::ui
