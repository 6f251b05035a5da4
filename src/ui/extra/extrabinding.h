#pragma once
// The window's part of the extra routines on the "Extra" tab: the mock battle's "Iniciar"
// (btnMockBattle) and the anniversary event's buttons beside its coupon codes. Each runs its
// routine on the engine and ends in the routine's closing dialog (through the engine's messages).
#include <QObject>

namespace qv {
class Bot;
}

namespace qv::ui {

class TfrmMain;

class ExtraBinding : public QObject {
    Q_OBJECT
public:
    ExtraBinding(qv::Bot &bot, TfrmMain &window, QObject *parent = nullptr);

private:
    qv::Bot &bot_;
    TfrmMain &w_;
};

} // namespace qv::ui
