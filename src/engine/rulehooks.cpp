#include "engine/rulehooks.h"

#include <QByteArray>
#include <map>

namespace qv {

namespace {
std::map<QByteArray, NamedRuleHook> &hooks()
{
    static std::map<QByteArray, NamedRuleHook> map;
    return map;
}
} // namespace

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

} // namespace qv
