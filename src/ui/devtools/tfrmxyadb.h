#pragma once
// The coordinate picker (developer tool): a borderless 1280 x 720 window showing a picture 1:1,
// so the two points clicked on it are game coordinates. The first click is point 1, the second
// point 2, which closes it with OK; Escape cancels.
#include <QDialog>
#include <QImage>

class QLabel;
class QTimer;

namespace qv::ui {

class TfrmXYADB : public QDialog {
    Q_OBJECT
public:
    explicit TfrmXYADB(QWidget *parent = nullptr);

    // The picture shown (`ADBXYFile`): loaded from `file`, or `image` when given.
    void setPicture(const QImage &image, const QString &file = {});
    QString ADBXYFile() const { return file_; }

    // The picked points (`ADBX1`, `ADBY1`, `ADBX2`, `ADBY2`); -1 until picked.
    qint16 ADBX1 = -1, ADBY1 = -1, ADBX2 = -1, ADBY2 = -1;
    // The cursor over the picture (`ADBX`, `ADBY`), refreshed by Timer1.
    qint16 ADBX = 0, ADBY = 0;
    // "x1, y1, x2, y2", ready to be pasted as a search rectangle.
    QString rectangleText() const;

    void FormShow();
    void FormClick(const QPoint &pos);
    void Timer1Timer();

Q_SIGNALS:
    // Ctrl+T: the user wants the template capture tool on this picture. Whoever owns that tool
    // connects here; the picker itself only says so.
    void captureToolRequested(const QImage &picture, const QString &file);

protected:
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage image_;
    QString file_;
    QLabel *picture_ = nullptr;
    QLabel *lblX_ = nullptr;
    QLabel *lblY_ = nullptr;
    QTimer *timer1_ = nullptr;
    bool first_ = true;
};

} // namespace qv::ui
