// quorvantix-cli settings dump --profile NAME: the profile's settings as the window loads them,
// one NAME=VALUE a line (ticks 1/0, list indices, texts, numbers, times HH:MM:SS).
#include "command.h"

#include "settings/config.h"
#include "settings/settings.h"

namespace {

int usageError(const QString &why)
{
    qv::cli::err() << why << "\nusage: quorvantix-cli settings dump --profile NAME" << Qt::endl;
    return 2;
}

int runSettings(const QStringList &args)
{
    if (args.isEmpty() || args.first() != "dump")
        return usageError("unknown or missing settings action");
    QString profile;
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == "--profile" && i + 1 < args.size())
            profile = args.at(++i);
        else
            return usageError("unexpected argument: " + args.at(i));
    }
    if (profile.isEmpty())
        return usageError("--profile NAME is required");
    if (!qv::config::isUsableSlot(profile)) {
        qv::cli::err() << "\"" << profile << "\" cannot name a profile" << Qt::endl;
        return 2;
    }

    qv::Settings settings;
    const auto report = qv::config::LoadConfig(settings, profile, qv::config::LoadMode::ReadOnly);
    if (!report.recovered.isEmpty())
        qv::cli::err() << report.recovered << Qt::endl;
    for (const QString &name : report.skipped)
        qv::cli::err() << "skipped " << name << ": stored value of the wrong type" << Qt::endl;

    auto &out = qv::cli::out();
    for (const auto &c : qv::controlCatalogue())
        out << c.name << '=' << settings.valueText(c.id) << '\n';
    for (auto list : {qv::SpecialList::Runes, qv::SpecialList::Grinds, qv::SpecialList::Gems})
        for (int i = 0; i < qv::Settings::kSpecialCount; ++i)
            out << qv::Settings::specialValueName(list, i) << '=' << (settings.special(list, i) ? 1 : 0) << '\n';
    for (int i = 0; i < qv::Settings::kLeaderCount; ++i)
        out << "Leader" << i + 1 << '=' << (settings.leader(i) ? 1 : 0) << '\n';
    const QStringList invite = settings.inviteNames();
    for (int i = 0; i < invite.size(); ++i)
        out << "listnomes" << i << '=' << invite.at(i) << '\n';
    const QStringList recent = settings.recentNames();
    for (int i = 0; i < recent.size() && i < qv::Settings::kRecentNamesStored; ++i)
        out << "NomesRecentes" << i << '=' << recent.at(i) << '\n';
    out.flush();
    return 0;
}

const bool registered = qv::cli::add({"settings", "dump --profile NAME", runSettings});

} // namespace
