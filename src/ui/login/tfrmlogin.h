#pragma once
// The start-up dialog: language, BlueStacks generation and the device to drive. Confirming fills
// the session record (dm()); cancelling ends the program.
#include "ui/login/devicelisting.h"

#include <QDialog>
#include <QMessageBox>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qv::ui {

class TfrmLogin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogin(LoginSources sources = LoginSources::system(), QWidget *parent = nullptr);

    // Applies the translation table to the dialog's tagged controls (captions, hints, placeholders).
    void Traduzir();
    // Rebuilds the device list from the source the generation choice and BSEmu select.
    void AtualizaLista();

    // How messages reach the user; tests replace it. Default: a modal message box.
    std::function<void(QMessageBox::Icon, const QString &)> showMessage;

    // True when confirming failed with the "cannot locate emulator" error (the program ends).
    bool failed() const { return failed_; }

    QComboBox *cbIdioma() const { return cbIdioma_; }
    QComboBox *cbBS() const { return cbBS_; }
    QComboBox *cbDevices() const { return cbDevices_; }
    QLineEdit *edtmanualport() const { return edtmanualport_; }
    QPushButton *btnLogin() const { return btnLogin_; }
    QPushButton *btnCancel() const { return btnCancel_; }
    QToolButton *btnRefresh() const { return btnRefresh_; }
    const DeviceListing &listing() const { return listing_; }

    void setVisible(bool visible) override;

private:
    void prepare();
    void cbIdiomaClick(int index);
    void cbDevicesChange();
    void refreshClick();
    void btnLoginClick();
    void updateLoginEnabled();
    bool manualSelected() const;
    void message(QMessageBox::Icon icon, const QString &text);

    LoginSources sources_;
    DeviceListing listing_;
    bool prepared_ = false;
    bool serverRestarted_ = false;
    bool failed_ = false;

    QComboBox *cbIdioma_;
    QComboBox *cbBS_;
    QComboBox *cbDevices_;
    QLineEdit *edtmanualport_;
    QPushButton *btnLogin_;
    QPushButton *btnCancel_;
    QToolButton *btnRefresh_;
};

} // namespace qv::ui
