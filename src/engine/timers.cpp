#include "engine/timers.h"

#include "engine/activity.h"
#include "core/runstate.h"
#include "core/timescale.h"
#include "core/log.h"

#include <QTimer>

namespace qv {

const QList<TimerDef> &timerTable()
{
    // The engine's own timers; every activity's timers come from its descriptor.
    static const QList<TimerDef> watchdogs{
        {"tmMain", 1000, false, false},
        {"tmErros", 20000, false, false},
    };
    static const QList<TimerDef> engine{
        {"tmCraft", 1000, false, false},
        {"tmDailyQuest", 1000, false, false},
        {"tmXY", 500, false, false},
        {"tmADB", 500, false, false},
        {"tmAndroid", 100, false, false},
        {"tmSplitView", 500, false, false},
        {"tmHoraArena", 1000, true, false},
        {"tmHoraMagicShop", 3600000, true, false},
        {"tmStandBy", 3600000, true, false},
        {"tmCalculaMinutos", 60000, true, false},
        {"tmClickMode", 30000, true, false},
        {"tmHorarioProgramado", 30000, true, true},
    };
    static QList<TimerDef> table;
    static int builtFor = -1;
    const ActivityCatalog &catalog = ActivityCatalog::instance();
    if (builtFor != catalog.version()) {
        table = watchdogs;
        for (const ActivityDescriptor *d : catalog.all())
            for (const ActivityTimer &t : d->timers)
                table << TimerDef{t.name, t.intervalMs, false, false};
        table += engine;
        builtFor = catalog.version();
    }
    return table;
}

bool isExemptTimer(const QString &name)
{
    for (const TimerDef &t : timerTable())
        if (name == QLatin1String(t.name))
            return t.exempt;
    return false;
}

Timers::Timers(QObject *parent) : QObject(parent)
{
    for (const TimerDef &def : timerTable())
        add(def);
}

void Timers::add(const TimerDef &def)
{
    const QString name = QString::fromLatin1(def.name);
    if (timers_.contains(name))
        return;
    Entry e;
    e.timer = new QTimer(this);
    e.timer->setObjectName(name);
    e.timer->setTimerType(Qt::CoarseTimer);
    e.gameInterval = def.intervalMs;
    e.timer->setInterval(scaledMs(def.intervalMs));
    timers_.insert(name, e);
    order_ << name;
    if (def.enabledAtLoad)
        e.timer->start();
}

Timers::~Timers() = default;

const Timers::Entry *Timers::find(const QString &name) const
{
    const auto it = timers_.constFind(name);
    if (it == timers_.cend()) {
        log::once("timers:unknown:" + name, "Unknown timer \"" + name + "\" ignored");
        return nullptr;
    }
    return &*it;
}

Timers::Entry *Timers::find(const QString &name)
{
    return const_cast<Entry *>(std::as_const(*this).find(name));
}

QTimer *Timers::timer(const QString &name) const
{
    const auto it = timers_.constFind(name);
    return it == timers_.cend() ? nullptr : it->timer;
}

int Timers::interval(const QString &name) const
{
    const Entry *e = find(name);
    return e ? e->gameInterval : 0;
}

void Timers::setInterval(const QString &name, int gameMs)
{
    Entry *e = find(name);
    if (!e)
        return;
    e->gameInterval = qMax(0, gameMs);
    e->timer->setInterval(scaledMs(e->gameInterval));
}

void Timers::rescale()
{
    for (Entry &e : timers_)
        e.timer->setInterval(scaledMs(e.gameInterval));
}

int Timers::tag(const QString &name) const
{
    const Entry *e = find(name);
    return e ? e->tag : 0;
}

void Timers::setTag(const QString &name, int tag)
{
    if (Entry *e = find(name))
        e->tag = tag;
}

bool Timers::isEnabled(const QString &name) const
{
    const Entry *e = find(name);
    return e && e->timer->isActive();
}

void Timers::setEnabled(const QString &name, bool on)
{
    Entry *e = find(name);
    if (!e)
        return;
    if (on && !e->timer->isActive())
        e->timer->start();
    else if (!on)
        e->timer->stop();
}

QStringList Timers::enabledNames() const
{
    QStringList out;
    for (const QString &n : order_)
        if (timers_.value(n).timer->isActive())
            out << n;
    return out;
}

bool Timers::connectHandler(const QString &name, std::function<void()> handler)
{
    Entry *e = find(name);
    if (!e || !handler)
        return false;
    connect(e->timer, &QTimer::timeout, this, std::move(handler));
    return true;
}

void Timers::setAllEnabled(bool Action)
{
    for (const QString &name : std::as_const(order_))
        if (!isExemptTimer(name))
            setEnabled(name, Action);
}

void Timers::Pausar(RunState &state, int activeModule)
{
    state.ModuloGuardadoPause = activeModule;
    for (const QString &name : std::as_const(order_)) {
        if (isExemptTimer(name) || !isEnabled(name))
            continue;
        if (!state.TimersLigados.contains(name))
            state.TimersLigados << name;
        disable(name);
    }
}

int Timers::Continuar(RunState &state)
{
    for (const QString &name : std::as_const(state.TimersLigados))
        if (contains(name) && !isExemptTimer(name))
            enable(name);
    if (!state.tmPrincipal.isEmpty() && contains(state.tmPrincipal))
        enable(state.tmPrincipal);
    state.TimersLigados.clear();
    return state.ModuloGuardadoPause;
}

} // namespace qv
