#pragma once
// Wires the main window's history buttons to the engine: "Open Status" (`btnStatus`) opens the
// device's status folder, "Abrir Prints" (`btnPrints`) its picture folder, "Statistics" opens the
// statistics page, and a double click on the status panel (`memoStatusDblClick`) resets it.
#include <QObject>
#include <QPointer>

namespace qv {
class Bot;
}

namespace qv::ui {

class TfrmMain;
class StatisticsWindow;

class StatsBinding : public QObject {
    Q_OBJECT
public:
    StatsBinding(qv::Bot &bot, TfrmMain &window, QObject *parent = nullptr);

    // Opens (or raises) the statistics page, read afresh.
    StatisticsWindow *showStatistics();
    void btnStatusClick();
    void btnPrintsClick();
    void memoStatusDblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    qv::Bot &bot_;
    TfrmMain &w_;
    QPointer<StatisticsWindow> page_;
};

} // namespace qv::ui
