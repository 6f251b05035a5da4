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

ActivityRegistry::ActivityRegistry()
{
    for (const ActivityRow &row : activityTable())
        placeholders_[row.tab] = std::make_shared<NotBuiltActivity>(QString::fromUtf8(row.caption));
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
    static const std::map<QString, TimerUse> uses = [] {
        std::map<QString, TimerUse> m;
        auto add = [&m](const char *name, int tab, StepRole role) {
            const QString n = QString::fromLatin1(name);
            if (!n.isEmpty() && !m.count(n))
                m[n] = {tab, role};
        };
        for (const ActivityRow &row : activityTable()) {
            add(row.pathTimer, row.tab, StepRole::Path);
            add(row.runTimer, row.tab, StepRole::Run);
            add(row.chestTimer, row.tab, StepRole::Chest);
        }
        return m;
    }();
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

namespace {
TemplateSearch toSearch(const RectSearch &r) { return {r.file, r.tolerance, searchRect(r.x1, r.y1, r.x2, r.y2)}; }
bool hit(const QPoint &p) { return p.x() > 0 && p.y() > 0; }
} // namespace

bool VerificaRepeatBattlex30(Bot &bot)
{
    const bool want = repeatX30Wanted(bot.settings().checked(Ctl::chkRepeatBattlex30), bot.state().ExecutandoDailyQuest);
    const RepeatX30Variant &v = repeatX30Variant(bot.activePage());
    // Looking for the box in the state that has to change: ticked when it must be off, and back.
    const RectSearch &wrong = want ? v.unticked : v.ticked;
    if (!hit(bot.find(toSearch(wrong))))
        return false;
    bot.tapFixed(v.tap.x, v.tap.y);
    return true;
}

bool ReceberRecompensa(Bot &bot)
{
    for (const RewardRule &rule : rewardRules()) {
        for (const RectSearch &s : rule.searches) {
            const QPoint p = bot.find(toSearch(s));
            if (!hit(p))
                continue;
            if (rule.clickFound)
                bot.tapFound(p);
            else
                bot.tapFixed(rule.tap.x, rule.tap.y);
            return true;
        }
    }
    for (const RectSearch &s : rewardFallbackClicks()) {
        const QPoint p = bot.find(toSearch(s));
        if (hit(p))
            bot.tapFound(p);
    }
    return false;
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

namespace {
// The battle tables' searches belong in the template manifest too.
const bool kRegistered = [] {
    for (const RewardRule &rule : rewardRules())
        for (const RectSearch &s : rule.searches)
            registerSearches("Rewards", {toSearch(s)});
    for (const RectSearch &s : rewardFallbackClicks())
        registerSearches("Rewards", {toSearch(s)});
    for (int tab : {1, 3, 0}) {
        const RepeatX30Variant &v = repeatX30Variant(tab);
        registerSearches("Repeat battle", {toSearch(v.ticked), toSearch(v.unticked)});
    }
    return true;
}();
} // namespace

} // namespace qv
