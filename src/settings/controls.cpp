#include "settings/controls.h"

#include <QHash>
#include <array>

namespace qv {
namespace {
constexpr ControlInfo kCatalogue[] = {
#define QV_CTL(name, kind, page, group, tag, caption, items, min, max, initial)                     \
    {Ctl::name, #name, CtlKind::kind, page, group, tag, caption, items, min, max, initial},
#include "settings/controls.def"
#undef QV_CTL
};

// The enum and the table come from the same file, so position i of the table is control i.
constexpr bool tableMatchesEnum()
{
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i)
        if (static_cast<std::size_t>(kCatalogue[i].id) != i)
            return false;
    return true;
}
static_assert(tableMatchesEnum());
} // namespace

QStringList ControlInfo::itemList() const
{
    const QString all = QString::fromUtf8(items);
    return all.isEmpty() ? QStringList() : all.split('|');
}

std::span<const ControlInfo> controlCatalogue() { return kCatalogue; }

const ControlInfo &controlInfo(Ctl id) { return kCatalogue[static_cast<int>(id)]; }

int controlCount() { return static_cast<int>(std::size(kCatalogue)); }

std::optional<Ctl> findControl(const QString &name)
{
    static const QHash<QString, Ctl> byName = [] {
        QHash<QString, Ctl> h;
        for (const auto &c : kCatalogue)
            h.insert(QString::fromLatin1(c.name), c.id);
        return h;
    }();
    const auto it = byName.constFind(name);
    if (it == byName.cend())
        return std::nullopt;
    return *it;
}

const char *kindName(CtlKind kind)
{
    switch (kind) {
    case CtlKind::Check: return "check";
    case CtlKind::Combo: return "combo";
    case CtlKind::ComboEx: return "combo-ex";
    case CtlKind::RadioGroup: return "radio group";
    case CtlKind::RadioButton: return "radio button";
    case CtlKind::Edit: return "edit";
    case CtlKind::Spin: return "spin";
    case CtlKind::Time: return "time";
    }
    return "?";
}

} // namespace qv
