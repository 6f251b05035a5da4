#include "engine/stats.h"

#include "core/clock.h"
#include "core/datadir.h"
#include "core/runstate.h"
#include "engine/timers.h"
#include "core/log.h"
#include "core/translations.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace qv {
namespace {

constexpr int kArenaTab = 7;
constexpr const char *kMinuteClock = "tmCalculaMinutos";

QString num(qint64 n) { return QString::number(n); }

// Counts never wrap: a sum that would pass the largest value stays there.
int addCount(int a, int b)
{
    const qint64 sum = qint64(a) + b;
    return int(std::clamp<qint64>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

StatCounters plus(const StatCounters &a, const StatCounters &b)
{
    StatCounters c;
    c.RunaRec = addCount(a.RunaRec, b.RunaRec);
    c.RunaVend = addCount(a.RunaVend, b.RunaVend);
    c.Vitoria = addCount(a.Vitoria, b.Vitoria);
    c.Derrota = addCount(a.Derrota, b.Derrota);
    c.Grinds = addCount(a.Grinds, b.Grinds);
    c.Gems = addCount(a.Gems, b.Gems);
    c.VarGeral = addCount(a.VarGeral, b.VarGeral);
    return c;
}

// Whole-number percentage, cut off like the panel always showed it. Integer arithmetic gives the
// exact truncation without floating-point surprises.
qint64 percent(qint64 part, qint64 other)
{
    const qint64 all = part + other;
    return all <= 0 ? 0 : part * 100 / all;
}

} // namespace

QString rateText(int part, int other)
{
    return num(percent(part, other)) + "%";
}

QString durationText(int minutes)
{
    const int t = qMax(0, minutes);
    const int m = t % 60, h = (t / 60) % 24, d = t / 1440;
    const QString mm = QString("%1").arg(m, 2, 10, QChar('0'));
    if (d == 0)
        return num(h) + "h" + mm + "m";
    return num(d) + "d " + QString("%1").arg(h, 2, 10, QChar('0')) + "h" + mm + "m";
}

QString durationLine(int minutes)
{
    return ListaTraducao(175) + durationText(minutes);
}

QStringList tabStatusLines(const StatCounters &c, const StatusContext &ctx)
{
    const QString runes = rateText(c.RunaRec, c.RunaVend);
    const QString runs = rateText(c.Vitoria, c.Derrota);
    const qint64 fought = qint64(c.Vitoria) + c.Derrota;
    switch (ctx.activeTab) {
    case 0:
        return {"Runes Rec: " + num(c.RunaRec), "Runes Sold: " + num(c.RunaVend), "Rate Runes: " + runes,
                "Wins: " + num(c.Vitoria), "Loses: " + num(c.Derrota), "Rate Runs: " + runs};
    case 1:
        return {"Grinds: " + num(c.Grinds), "Gems: " + num(c.Gems), "Wins: " + num(c.Vitoria),
                "Loses: " + num(c.Derrota), "Rate Runs: " + runs};
    case 2: {
        QStringList l;
        if (!ctx.AutoPlay)
            l << "Floors: " + num(c.Vitoria);
        l << "Failures: " + num(c.Derrota);
        if (!ctx.AutoPlay)
            l << "Runs: " + num(fought);
        return l;
    }
    case 3:
        return {"Runes Rec: " + num(c.RunaRec), "Runes Sold: " + num(c.RunaVend), "Rate Runes: " + runes,
                "Grinds: " + num(c.Grinds), "Gems: " + num(c.Gems), "Runs: " + num(c.VarGeral)};
    case 4:
        return {"Wins: " + num(c.Vitoria), "Loses: " + num(c.Derrota), "Runs: " + num(fought),
                "Rate: " + runs};
    case 5:
        return {"Uped monsters: " + num(c.VarGeral), "Wins: " + num(c.Vitoria), "Loses: " + num(c.Derrota),
                "Runs: " + num(fought), "Rate: " + runs};
    case 6:
        return {"Runes: " + num(c.RunaRec), "Grinds: " + num(c.Grinds), "Gems: " + num(c.Gems),
                "Wins: " + num(c.Vitoria), "Loses: " + num(c.Derrota), "Rate: " + runs};
    case 7:
        return {"Battle : " + num(c.Grinds), "Rival : " + num(c.Gems), "Wins: " + num(c.Vitoria),
                "Loses: " + num(c.Derrota), "Rate: " + runs};
    case 8:
        return {"Uped Rare rune : " + num(c.VarGeral), "Uped Hero rune: " + num(c.Grinds),
                "Uped Legend rune: " + num(c.Gems),
                "Total Uped Rune: " + num(qint64(c.VarGeral) + c.Grinds + c.Gems),
                "Deleted runes: " + num(c.RunaVend)};
    case 10: {
        const int s = ctx.FReroll;
        QStringList l;
        l << (s == 10 ? QString("Checking Step...") : "Step : " + num(s) + "/9");
        if (s == 10)
            l << "Starting...";
        else if (s >= 1 && s <= 9)
            l << "Scenario : " + num(s);
        else if (s == 0)
            l << "Reseting...";
        return l;
    }
    case 11:
        return {"Runes Rec: " + num(c.RunaRec), "Runes Sold: " + num(c.RunaVend), "Rate Runes: " + runes,
                "Crafted runes: " + num(qint64(c.RunaRec) + c.RunaVend)};
    default:
        return {};
    }
}

QString statusDateTime(const QDateTime &dt)
{
    const QLocale loc;
    return loc.toString(dt.date(), QLocale::ShortFormat) + ' ' + loc.toString(dt.time(), QLocale::LongFormat);
}

QStringList statusBlock(const QStringList &panel, const QDateTime &start, const QDateTime &end,
                        const StatusContext &ctx)
{
    QStringList block;
    const int tab = ctx.activeTab;
    if (tab == 0 || tab == 1 || tab == 3 || tab == 5 || tab == 6)
        block << ListaTraducao(178) + ": " + ctx.tabCaption + " " + ctx.choiceText;
    else if (tab == 2 || tab == 4 || tab == 7)
        block << ListaTraducao(178) + ": " + ctx.tabCaption;
    block << ListaTraducao(181) + ": " + statusDateTime(start);
    block << ListaTraducao(182) + ": " + statusDateTime(end);
    block << panel;
    block << QString();
    return block;
}

QString statusFolder(const QString &deviceFile)
{
    QString safe = deviceFile;
    safe.replace(QRegularExpression("[^A-Za-z0-9._-]"), "-");
    if (safe.isEmpty() || safe == "." || safe == "..")
        safe = "device";
    return dataDir() + "Status/" + safe + "/";
}

QString statusFilePath(const QString &deviceFile, const QDate &day)
{
    return statusFolder(deviceFile) + QString("%1-%2-%3.txt").arg(day.year()).arg(day.month()).arg(day.day());
}

StatusBook::StatusBook(StatCounters &counters, Timers *timers, std::function<StatusContext()> context,
                       QObject *parent)
    : QObject(parent), counters_(counters), timers_(timers), context_(std::move(context)), start_(Clock::now()),
      segmentStart_(start_)
{
}

StatCounters StatusBook::panelCounters() const { return plus(carried_, counters_); }

StatCounters StatusBook::runTotals() const { return plus(runCarried_, counters_); }

void StatusBook::startRun()
{
    runCarried_ = StatCounters{};
    carried_ = StatCounters{};
    counters_ = StatCounters{};
}

void StatusBook::closeSegment()
{
    const StatusContext ctx = context_ ? context_() : StatusContext{};
    if (!guardPasses(ctx))
        return;
    carried_ = plus(carried_, counters_);
    runCarried_ = plus(runCarried_, counters_);
    counters_ = StatCounters{};
    segmentStart_ = Clock::now();
    segmentTempoStart_ = tempo_;
    AtualizarStatus();
}

bool StatusBook::guardPasses(const StatusContext &ctx)
{
    if (ctx.arenaStatus || ctx.activeTab != kArenaTab)
        return true;
    setMinuteClock(false);
    return false;
}

void StatusBook::setMinuteClock(bool on)
{
    if (timers_)
        timers_->setEnabled(kMinuteClock, on);
}

bool StatusBook::minuteClockOn() const
{
    return timers_ && timers_->isEnabled(kMinuteClock);
}

void StatusBook::AtualizaTempoStatus()
{
    const QString line = durationLine(tempo_);
    if (panel_.isEmpty())
        panel_ << line;
    else
        panel_[0] = line;
    Q_EMIT panelChanged(panel_);
}

void StatusBook::AtualizarStatus()
{
    const StatusContext ctx = context_ ? context_() : StatusContext{};
    if (!guardPasses(ctx))
        return;
    if (ctx.activeTab == 10)
        counters_.VarGeral = ctx.FReroll; // the reroll's stage, not a count
    StatCounters c = panelCounters();
    if (ctx.activeTab == 10)
        c.VarGeral = ctx.FReroll;
    panel_.clear();
    panel_ << durationLine(tempo_);
    panel_ << tabStatusLines(c, ctx);
    Q_EMIT panelChanged(panel_);
}

void StatusBook::ResetarStatus()
{
    const StatusContext ctx = context_ ? context_() : StatusContext{};
    if (!guardPasses(ctx))
        return;
    // Disable then enable: the next minute tick comes a full minute after the reset.
    setMinuteClock(false);
    setMinuteClock(true);
    start_ = Clock::now();
    segmentStart_ = start_;
    tempo_ = 0;
    segmentTempoStart_ = 0;
    // What the activity counted still belongs to the run.
    runCarried_ = plus(runCarried_, counters_);
    carried_ = StatCounters{};
    counters_ = StatCounters{};
    AtualizarStatus();
}

void StatusBook::resetFromPanel()
{
    const bool wasOn = minuteClockOn();
    ResetarStatus();
    setMinuteClock(wasOn);
}

void StatusBook::tmCalculaMinutosTimer()
{
    const StatusContext ctx = context_ ? context_() : StatusContext{};
    if (ctx.arenaStatus || ctx.activeTab != kArenaTab || ctx.SegundoPlano) {
        ++tempo_;
        AtualizaTempoStatus();
    } else {
        setMinuteClock(false);
    }
}

bool StatusBook::SalvaStatus()
{
    lastError_.clear();
    const StatusContext ctx = context_ ? context_() : StatusContext{};
    if (!guardPasses(ctx))
        return true;
    if (counters_.total() == 0)
        return true;
    const QDateTime now = Clock::now();
    const QString folder = statusFolder(ctx.deviceFile);
    const QString path = statusFilePath(ctx.deviceFile, now.date());
    if (!QDir().mkpath(folder)) {
        lastError_ = "Cannot create the status folder " + folder;
        log::warning(lastError_);
        return false;
    }
    QByteArray content;
    QFile existing(path);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            lastError_ = "Cannot read the status file " + path + ": " + existing.errorString();
            log::warning(lastError_);
            return false;
        }
        content = existing.readAll();
        existing.close();
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += '\n';
    }
    // One block per segment: its own counts and times, so the day's blocks add up to the run.
    QStringList segmentPanel;
    segmentPanel << durationLine(tempo_ - segmentTempoStart_);
    StatCounters seg = counters_;
    if (ctx.activeTab == 10)
        seg.VarGeral = ctx.FReroll;
    segmentPanel << tabStatusLines(seg, ctx);
    for (const QString &line : statusBlock(segmentPanel, segmentStart_, now, ctx))
        content += line.toUtf8() + '\n';
    // Whole-file replace: a crash mid-write never leaves the day's file cut short.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit()) {
        lastError_ = "Cannot write the status file " + path + ": " + out.errorString();
        log::warning(lastError_);
        return false;
    }
    return true;
}

} // namespace qv
