#include "engine/activity.h"

#include "engine/framework.h"
#include "engine/bot.h"
#include "core/runstate.h"
#include "settings/tdm.h"
#include "core/log.h"
#include "engine/watchdog.h"

namespace qv {

void NotBuiltActivity::end(Bot &bot)
{
    RunState &s = bot.state();
    s.Main = false;
    if (s.Stoped)
        return;
    const QString text = ptOrEn(QString::fromUtf8("%1 ainda não existe neste programa; nada foi executado, segue a próxima tarefa."),
                                QStringLiteral("%1 is not built yet; nothing was run, going on with the next task."))
                             .arg(name_);
    if (log::once(QStringLiteral("activity-not-built:") + name_, text))
        bot.showStatus(text);
    bot.watchdog().VoltarInicio();
}

QString ActivityDescriptor::timer(StepRole role) const
{
    for (const ActivityTimer &t : timers)
        if (t.role == role)
            return QString::fromLatin1(t.name);
    return {};
}

ActivityCatalog::ActivityCatalog()
{
    for (const ActivityDescriptor &d : notBuiltActivities())
        byModule_[d.module] = d;
}

ActivityCatalog &ActivityCatalog::instance()
{
    static ActivityCatalog catalog;
    return catalog;
}

void ActivityCatalog::add(ActivityDescriptor descriptor)
{
    const int module = descriptor.module;
    byModule_[module] = std::move(descriptor);
    ++version_;
}

const ActivityDescriptor *ActivityCatalog::find(int module) const
{
    const auto it = byModule_.find(module);
    return it == byModule_.end() ? nullptr : &it->second;
}

QList<const ActivityDescriptor *> ActivityCatalog::all() const
{
    QList<const ActivityDescriptor *> out;
    for (const auto &[module, d] : byModule_)
        out << &d;
    return out;
}

ActivityRegistry::ActivityRegistry()
{
    for (const ActivityDescriptor *d : ActivityCatalog::instance().all())
        placeholders_[d->module] = std::make_shared<NotBuiltActivity>(QString::fromUtf8(d->name));
}

void ActivityRegistry::adopt(const ActivityCatalog &catalog)
{
    for (const ActivityDescriptor *d : catalog.all())
        if (d->make)
            registerActivity(d->module, d->make());
}

void ActivityRegistry::registerActivity(int module, std::shared_ptr<Activity> activity)
{
    if (activity)
        units_[module] = std::move(activity);
}

Activity &ActivityRegistry::activity(int module)
{
    const auto it = units_.find(module);
    if (it != units_.end())
        return *it->second;
    auto &p = placeholders_[module];
    if (!p)
        p = std::make_shared<NotBuiltActivity>(QStringLiteral("Module %1").arg(module));
    return *p;
}

bool ActivityRegistry::isBuilt(int module) const { return units_.count(module) > 0; }

const std::map<QString, ActivityRegistry::TimerUse> &ActivityRegistry::timerUses()
{
    static std::map<QString, TimerUse> uses;
    static int builtFor = -1;
    const ActivityCatalog &catalog = ActivityCatalog::instance();
    if (builtFor != catalog.version()) {
        uses.clear();
        for (const ActivityDescriptor *d : catalog.all())
            for (const ActivityTimer &t : d->timers)
                uses.emplace(QString::fromLatin1(t.name), TimerUse{d->module, t.role});
        builtFor = catalog.version();
    }
    return uses;
}

bool beginStep(Bot &bot, const QString &timerName, StepRole role, int statusKey, const QString &statusSuffix)
{
    RunState &s = bot.state();
    s.tmPrincipal = timerName;
    s.Main = false;
    if (role == StepRole::Path) {
        s.Starting = false;
        bot.timers().disable(QStringLiteral("tmMain"));
    }
    if (s.Stoped)
        return false;
    bot.capture();
    if (statusKey)
        bot.showStatusKey(statusKey, statusSuffix);
    bot.pump();
    return !s.Stoped;
}

bool afterFreezeEnds(Bot &bot)
{
    RunState &s = bot.state();
    if (!s.AfterFreeze)
        return false;
    s.AfterFreeze = false;
    return true;
}

bool interruptPending(const Bot &bot, bool expFinishing)
{
    const RunState &s = bot.state();
    return s.HoraArena || s.HoraMagicShop || s.PararQuorvantix || expFinishing;
}

void leaveAtSafePoint(Bot &bot, int x, int y)
{
    bot.tapFixed(x, y);
    bot.state().AutoFarmAberto = false;
    bot.watchdog().VoltarInicio();
}

QPoint kit::findFirst(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &s : searches) {
        const QPoint p = bot.find(s);
        if (hit(p))
            return p;
    }
    return {};
}

} // namespace qv
