#pragma once
// The statistics page: totals per day and activity read from the daily status files, a chart
// over the days, and the drop journal with a search box.
#include <QDialog>
#include <QString>

class QLineEdit;
class QTableWidget;
class QLabel;
class QChartView;
class QTabWidget;

namespace qv {
class DropJournal;
}

namespace qv::ui {

class StatisticsWindow : public QDialog {
    Q_OBJECT
public:
    // `statusFolder` is the device's folder of daily status files; `journal` may be null (no
    // profile yet), and the journal tab then says so.
    StatisticsWindow(QString statusFolder, qv::DropJournal *journal, QWidget *parent = nullptr);

    void reload();
    void searchJournal(const QString &text);

    QTableWidget *daysTable() const { return days_; }
    QTableWidget *journalTable() const { return journal_; }
    QChartView *chartView() const { return chart_; }
    QLineEdit *searchBox() const { return search_; }

Q_SIGNALS:
    // "Open Status" and "Abrir Prints" from this page (the main window's buttons do the same).
    void openStatusFolderRequested();
    void openPrintsRequested();

private:
    void fillChart();

    QString folder_;
    qv::DropJournal *store_;
    QTabWidget *tabs_ = nullptr;
    QTableWidget *days_ = nullptr;
    QTableWidget *journal_ = nullptr;
    QChartView *chart_ = nullptr;
    QLineEdit *search_ = nullptr;
    QLabel *note_ = nullptr;
};

} // namespace qv::ui
