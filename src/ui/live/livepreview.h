#pragma once
// A small, resizable picture of the engine's last capture with the last found template's
// rectangle drawn on it and the capture's round trip. It only shows what the engine captured.
#include <QImage>
#include <QRect>
#include <QWidget>

class QLabel;

namespace qv::ui {

class LivePreview : public QWidget {
    Q_OBJECT
public:
    // Shows the caption again in the current language.
    void retranslate();
    explicit LivePreview(QWidget *parent = nullptr);

    void showCapture(const QImage &picture, int roundTripMs);
    void showMatch(const QString &templateName, const QRect &rect);
    QImage picture() const { return picture_; }
    QRect matchRect() const { return match_; }
    QString caption() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QImage picture_;
    QRect match_;
    QString matchName_;
    int roundTripMs_ = -1;
    QLabel *caption_ = nullptr;
};

} // namespace qv::ui
