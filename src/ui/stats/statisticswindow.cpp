#include "ui/stats/statisticswindow.h"

#include "core/translations.h"
#include "engine/dropjournal.h"
#include "engine/stats.h"
#include "engine/statushistory.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QValueAxis>
#include <QVBoxLayout>

namespace qv::ui {
namespace {

QTableWidget *table(const char *name, const QStringList &headers)
{
    auto *t = new QTableWidget(0, headers.size());
    t->setObjectName(QString::fromLatin1(name));
    t->setHorizontalHeaderLabels(headers);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->verticalHeader()->setVisible(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void setRow(QTableWidget *t, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        t->setItem(row, c, new QTableWidgetItem(cells[c]));
}

} // namespace

StatisticsWindow::StatisticsWindow(QString statusFolder, DropJournal *journal, QWidget *parent)
    : QDialog(parent), folder_(std::move(statusFolder)), store_(journal)
{
    setObjectName("frmStatistics");
    setWindowTitle(ListaTraducao(6110));
    resize(900, 600);
    auto *v = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    tabs_->setObjectName("pgStatistics");
    v->addWidget(tabs_, 1);

    days_ = table("tblDays", ListaTraducaoTextos(6125));
    tabs_->addTab(days_, ListaTraducao(6121));

    chart_ = new QChartView;
    chart_->setObjectName("chartDays");
    chart_->setRenderHint(QPainter::Antialiasing);
    tabs_->addTab(chart_, ListaTraducao(6122));

    auto *journalPage = new QWidget;
    auto *jv = new QVBoxLayout(journalPage);
    search_ = new QLineEdit;
    search_->setObjectName("edtJournalSearch");
    search_->setPlaceholderText(ListaTraducao(6124));
    search_->setClearButtonEnabled(true);
    jv->addWidget(search_);
    note_ = new QLabel;
    note_->setObjectName("lblJournal");
    jv->addWidget(note_);
    journal_ = table("tblJournal", ListaTraducaoTextos(6126));
    jv->addWidget(journal_, 1);
    tabs_->addTab(journalPage, ListaTraducao(6123));
    connect(search_, &QLineEdit::textChanged, this, &StatisticsWindow::searchJournal);
    // A double click on a row opens its picture, when one was saved.
    connect(journal_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QTableWidgetItem *it = journal_->item(row, 6);
        if (it && !it->text().isEmpty() && QFileInfo::exists(it->text()))
            QDesktopServices::openUrl(QUrl::fromLocalFile(it->text()));
    });

    auto *foot = new QHBoxLayout;
    auto *refresh = new QPushButton(ListaTraducao(6119));
    refresh->setObjectName("btnRefreshStatistics");
    auto *status = new QPushButton(ListaTraducao(180));
    status->setObjectName("btnStatusFolder");
    auto *prints = new QPushButton("Abrir Prints");
    prints->setObjectName("btnPrintsFolder");
    auto *close = new QPushButton(ListaTraducao(6120));
    connect(refresh, &QPushButton::clicked, this, &StatisticsWindow::reload);
    connect(status, &QPushButton::clicked, this, &StatisticsWindow::openStatusFolderRequested);
    connect(prints, &QPushButton::clicked, this, &StatisticsWindow::openPrintsRequested);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    foot->addWidget(refresh);
    foot->addWidget(status);
    foot->addWidget(prints);
    foot->addStretch();
    foot->addWidget(close);
    v->addLayout(foot);
    reload();
}

void StatisticsWindow::reload()
{
    const StatusHistory history = readStatusHistory(folder_);
    QMap<QDate, QMap<QString, int>> refills;
    if (store_)
        refills = store_->eventsPerDay(QStringLiteral("refill"));
    // Days with refills but no status block still show.
    StatusHistory all = history;
    for (auto d = refills.cbegin(); d != refills.cend(); ++d)
        for (auto a = d.value().cbegin(); a != d.value().cend(); ++a)
            all[d.key()][a.key()].refills += a.value();

    days_->setRowCount(0);
    // Newest day first; each day's activities, then the day's total.
    for (auto d = all.cend(); d != all.cbegin();) {
        --d;
        const QString day = d.key().toString(Qt::ISODate);
        auto row = [&](const QString &activity, const ActivityTotals &t) {
            const int r = days_->rowCount();
            days_->insertRow(r);
            setRow(days_, r, {day, activity, QString::number(t.victories), QString::number(t.defeats),
                              QString::number(t.runs), QString::number(t.refills), QString::number(t.kept),
                              QString::number(t.sold), durationText(int(qMin<qint64>(t.minutes, 1 << 30)))});
            return r;
        };
        for (auto a = d.value().cbegin(); a != d.value().cend(); ++a)
            row(a.key(), a.value());
        const int r = row(ListaTraducao(6133), dayTotal(d.value()));
        for (int c = 0; c < days_->columnCount(); ++c) {
            QFont f = days_->item(r, c)->font();
            f.setBold(true);
            days_->item(r, c)->setFont(f);
        }
    }
    days_->resizeColumnsToContents();
    fillChart(); // uses the same files
    searchJournal(search_->text());
}

void StatisticsWindow::fillChart()
{
    StatusHistory history = readStatusHistory(folder_);
    auto *chart = new QChart;
    chart->setTitle(ListaTraducao(6127));
    // The series are named as the day table's columns.
    const QStringList names = ListaTraducaoTextos(6125);
    auto *won = new QBarSet(names.value(2));
    auto *lost = new QBarSet(names.value(3));
    auto *kept = new QBarSet(names.value(6));
    auto *sold = new QBarSet(names.value(7));
    QStringList days;
    qint64 top = 1;
    // The last 31 days that have a file: a month fits the page.
    QList<QDate> keys = history.keys();
    if (keys.size() > 31)
        keys = keys.mid(keys.size() - 31);
    for (const QDate &day : keys) {
        const ActivityTotals t = dayTotal(history.value(day));
        days << day.toString("MM-dd");
        *won << t.victories;
        *lost << t.defeats;
        *kept << t.kept;
        *sold << t.sold;
        top = qMax(top, qMax(qMax(t.victories, t.defeats), qMax(t.kept, t.sold)));
    }
    auto *series = new QBarSeries;
    series->append({won, lost, kept, sold});
    chart->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(days);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto *y = new QValueAxis;
    y->setRange(0, double(top));
    y->setLabelFormat("%d");
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart *old = chart_->chart();
    chart_->setChart(chart);
    delete old;
}

void StatisticsWindow::searchJournal(const QString &text)
{
    journal_->setRowCount(0);
    if (!store_) {
        note_->setText(ListaTraducao(6130));
        return;
    }
    QString error;
    const QList<JournalEntry> rows = store_->search(text, 2000, &error);
    if (!error.isEmpty()) {
        note_->setText(ListaTraducao(6131).arg(error));
        return;
    }
    note_->setText(rows.size() >= 2000 ? ListaTraducao(6129).arg(rows.size()).arg(2000) : ListaTraducao(6128).arg(rows.size()));
    journal_->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const JournalEntry &e = rows[r];
        setRow(journal_, r, {e.time.toString("yyyy-MM-dd HH:mm:ss"), e.activity, e.kind, e.descriptor, e.verdict,
                             e.explanation.isEmpty() ? e.rule : e.explanation, e.picture});
        journal_->item(r, 5)->setToolTip(e.explanation);
    }
    journal_->resizeColumnsToContents();
}

} // namespace qv::ui
