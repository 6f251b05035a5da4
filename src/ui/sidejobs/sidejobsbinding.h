#pragma once
// The window's part of the side jobs: the "How to use" buttons of the Magic Shop and DailyQuest
// settings tabs, the instruction window shown when either option is ticked, and the Extra page's
// magic-shop refill ("Iniciar"), which asks for the number of refills and runs the shop routine.
#include <QObject>
#include <functional>

namespace qv {
class Bot;
}

namespace qv::ui {

class TfrmMain;

struct SideJobsOptions {
    // The refill amount question; default: an input box. Tests answer it themselves.
    std::function<bool(const QString &caption, const QString &prompt, QString *answer)> ask;
    // Messages; default: a modal information box.
    std::function<void(const QString &)> tell;
    // Shows an instruction window; default: modal. Tests record the kind instead.
    std::function<void(int kind)> showInstructions;
};

class SideJobsBinding : public QObject {
    Q_OBJECT
public:
    SideJobsBinding(qv::Bot &bot, TfrmMain &window, SideJobsOptions options = {}, QObject *parent = nullptr);

    // The Extra page's "Iniciar" of the magic-shop refill.
    void btnRefilMagicShopClick();

private:
    void showInstructions(int kind);
    qv::Bot &bot_;
    TfrmMain &w_;
    SideJobsOptions opts_;
};

// The refill question in the interface language: caption and prompt.
QString refillCaption(const QString &idioma);
QString refillPrompt(const QString &idioma);

} // namespace qv::ui
