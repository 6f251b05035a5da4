#include "ui/devtools/tfrmxyadb.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

namespace qv::ui {

namespace {
constexpr int kWidth = 1280, kHeight = 720;
}

TfrmXYADB::TfrmXYADB(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setObjectName("frmXYADB");
    setFixedSize(kWidth, kHeight);
    picture_ = new QLabel(this);
    picture_->setObjectName("imgXY");
    picture_->setGeometry(0, 0, kWidth, kHeight);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clicks go to the window, which knows the points.
    picture_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblX_ = new QLabel("X: 0", this);
    lblX_->setObjectName("lblX");
    lblY_ = new QLabel("Y: 0", this);
    lblY_->setObjectName("lblY");
    for (QLabel *l : {lblX_, lblY_}) {
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        l->setStyleSheet("background: rgba(0,0,0,160); color: white; padding: 2px;");
        l->setFixedWidth(70);
    }
    lblX_->move(4, 4);
    lblY_->move(78, 4);
    timer1_ = new QTimer(this);
    timer1_->setObjectName("Timer1");
    timer1_->setInterval(333);
    connect(timer1_, &QTimer::timeout, this, &TfrmXYADB::Timer1Timer);
}

void TfrmXYADB::setPicture(const QImage &image, const QString &file)
{
    file_ = file;
    image_ = image.isNull() && !file.isEmpty() ? QImage(file) : image;
    picture_->setPixmap(QPixmap::fromImage(image_));
}

QString TfrmXYADB::rectangleText() const
{
    return QStringLiteral("%1, %2, %3, %4").arg(ADBX1).arg(ADBY1).arg(ADBX2).arg(ADBY2);
}

void TfrmXYADB::FormShow()
{
    ADBX1 = ADBY1 = ADBX2 = ADBY2 = -1;
    first_ = true;
    if (const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
    timer1_->start();
}

void TfrmXYADB::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmXYADB::Timer1Timer()
{
    const QPoint p = mapFromGlobal(QCursor::pos());
    ADBX = qint16(p.x());
    ADBY = qint16(p.y());
    lblX_->setText("X: " + QString::number(ADBX));
    lblY_->setText("Y: " + QString::number(ADBY));
}

void TfrmXYADB::FormClick(const QPoint &pos)
{
    ADBX = qint16(pos.x());
    ADBY = qint16(pos.y());
    if (first_) {
        ADBX1 = ADBX;
        ADBY1 = ADBY;
        first_ = false;
        return;
    }
    ADBX2 = ADBX;
    ADBY2 = ADBY;
    timer1_->stop();
    accept();
}

void TfrmXYADB::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FormClick(event->position().toPoint());
}

void TfrmXYADB::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_T && event->modifiers() == Qt::ControlModifier) {
        Q_EMIT captureToolRequested(image_, file_);
        return;
    }
    if (event->key() == Qt::Key_Escape)
        timer1_->stop();
    QDialog::keyPressEvent(event);
}

} // namespace qv::ui
