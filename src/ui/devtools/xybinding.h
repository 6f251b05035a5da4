#pragma once
// The developer test panel's "Pick coordinates" (`btnXY`): opens the coordinate picker on the
// picture named in `Edit1` (Debug/<name>.bmp) or on a fresh screenshot, then puts the two points
// in edtP1X..edtP2Y and "x1, y1, x2, y2" on the clipboard.
#include <QObject>
#include <QString>

namespace qv {
class Bot;
}

namespace qv::ui {

class TfrmMain;
class TfrmXYADB;

class XYBinding : public QObject {
    Q_OBJECT
public:
    XYBinding(qv::Bot &bot, TfrmMain &window, QObject *parent = nullptr);

    // The picture the picker shows; "" (with `error`) when there is none.
    QString pictureFile(QString *error);
    // Opens the picker; returns the rectangle text, "" when cancelled or without a picture.
    QString btnXYClick();

Q_SIGNALS:
    // Every picker this binding opens, before it is shown (the template capture tool hooks in here).
    void pickerOpened(qv::ui::TfrmXYADB *picker);

private:
    qv::Bot &bot_;
    TfrmMain &w_;
};

} // namespace qv::ui
