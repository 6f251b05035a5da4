#pragma once
// The instruction windows of the side jobs ("Instructions for use"): a picture of an island laid
// out the way the magic shop and the daily quest expect it, with the captions that explain it. A
// click on the picture closes the window.
#include <QDialog>

namespace qv::ui {

class TfrmInstrucoes : public QDialog {
    Q_OBJECT
public:
    enum class Kind { MagicShop, DailyQuest };
    explicit TfrmInstrucoes(Kind kind, QWidget *parent = nullptr);
    Kind kind() const { return kind_; }
    // The captions shown under the picture, in the current language.
    QStringList captions() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Kind kind_;
};

} // namespace qv::ui
