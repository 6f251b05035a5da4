#pragma once
// The main window's AutoFarm helpers: the usage-instructions window that ticking an "AutoFarm:"
// box (or the energy extractor) opens, the red frame on a ticked "AutoFarm:" box, the portal
// point's RESET button, the "Repeat Battle x30" notice and the crystal cost beside each refill field.
#include <QDialog>

namespace qv {
class Settings;
}

namespace qv::ui {

class TfrmMain;

// "Instruções de uso": a picture of the island and the three placement hints.
class TfrmGateway : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGateway(QWidget *parent = nullptr);
};

// Wires the helpers to the window's controls (called once the pages exist).
void bindAutoFarmHelpers(TfrmMain &window, qv::Settings &settings);

} // namespace qv::ui
