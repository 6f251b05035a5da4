#include "engine/rulehooks.h"

#include "core/log.h"

#include <QByteArray>
#include <QString>
#include <map>

namespace qv {

namespace {
std::map<QByteArray, NamedRuleHook> &hooks()
{
    static std::map<QByteArray, NamedRuleHook> map;
    return map;
}
std::map<QByteArray, NamedRuleGuard> &guards()
{
    static std::map<QByteArray, NamedRuleGuard> map;
    return map;
}
std::map<QByteArray, TimerHandler> &timerHandlers()
{
    static std::map<QByteArray, TimerHandler> map;
    return map;
}
} // namespace

void registerTimerHandler(const char *timer, TimerHandler handler)
{
    if (timer && handler)
        timerHandlers()[QByteArray(timer)] = std::move(handler);
}

const TimerHandler *findTimerHandler(const char *timer)
{
    if (!timer)
        return nullptr;
    const auto it = timerHandlers().find(QByteArray(timer));
    return it == timerHandlers().end() ? nullptr : &it->second;
}

QList<QByteArray> timerHandlerNames()
{
    QList<QByteArray> names;
    for (const auto &entry : timerHandlers())
        names << entry.first;
    return names;
}

void registerRuleHook(const char *name, NamedRuleHook hook)
{
    if (name && hook)
        hooks()[QByteArray(name)] = std::move(hook);
}

const NamedRuleHook *findRuleHook(const char *name)
{
    if (!name)
        return nullptr;
    const auto it = hooks().find(QByteArray(name));
    return it == hooks().end() ? nullptr : &it->second;
}

bool runRuleHook(const char *name, Bot &bot, const QPoint &at)
{
    const NamedRuleHook *h = findRuleHook(name);
    if (!h) {
        log::once(QStringLiteral("rule-hook:") + QLatin1String(name),
                  QStringLiteral("No watchdog hook \"%1\" is registered; the step is skipped").arg(QLatin1String(name)));
        return false;
    }
    return (*h)(bot, at);
}

void registerRuleGuard(const char *name, NamedRuleGuard guard)
{
    if (name && guard)
        guards()[QByteArray(name)] = std::move(guard);
}

const NamedRuleGuard *findRuleGuard(const char *name)
{
    if (!name)
        return nullptr;
    const auto it = guards().find(QByteArray(name));
    return it == guards().end() ? nullptr : &it->second;
}

} // namespace qv
