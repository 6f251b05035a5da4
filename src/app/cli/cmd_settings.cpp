// quorvantix-cli settings dump --profile NAME: the profile's settings as the window loads them,
// one NAME=VALUE a line (ticks 1/0, list indices, texts, numbers, times HH:MM:SS).
// quorvantix-cli settings list [--page P] [--lang L]: every control the window has, so the names
// `run --set` takes can be found: kind, items or range, default and caption.
#include "command.h"

#include "core/store.h"
#include "core/translations.h"
#include "device/serial.h"
#include "settings/config.h"
#include "settings/settings.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

int usageError(const QString &why)
{
    qv::cli::err() << why << "\nusage: quorvantix-cli settings dump --profile NAME\n"
                   << "       quorvantix-cli settings list [--page PAGE] [--lang PT|EN|ES|KO]" << Qt::endl;
    return 2;
}

// The page as the user may name it: "tabDungeons", "tsGeral" or "tabConfigs/tsGeral", any case.
bool pageMatches(const char *page, const QString &wanted)
{
    const QString p = QString::fromLatin1(page);
    return p.compare(wanted, Qt::CaseInsensitive) == 0 || p.section('/', -1).compare(wanted, Qt::CaseInsensitive) == 0;
}

QString rangeText(const qv::ControlInfo &c)
{
    switch (c.kind) {
    case qv::CtlKind::Check:
    case qv::CtlKind::RadioButton:
        return QStringLiteral("0|1");
    case qv::CtlKind::Combo:
    case qv::CtlKind::ComboEx:
    case qv::CtlKind::RadioGroup:
        return QStringLiteral("items=") + QString::fromUtf8(c.items);
    case qv::CtlKind::Spin:
        return QStringLiteral("range=%1..%2").arg(c.min).arg(c.max);
    case qv::CtlKind::Edit:
        return c.digitsOnly() ? QStringLiteral("digits 0..%1").arg(c.max) : QStringLiteral("text");
    case qv::CtlKind::Time:
        return QStringLiteral("HH:MM");
    }
    return {};
}

QString defaultText(const qv::ControlInfo &c)
{
    const QString initial = QString::fromUtf8(c.initial);
    if (!c.isIndexKind())
        return initial.isEmpty() ? QStringLiteral("\"\"") : initial;
    const int i = initial.toInt();
    const QStringList items = c.itemList();
    return initial + " (" + (i >= 0 && i < items.size() ? items.at(i) : QStringLiteral("none")) + ")";
}

int listSettings(const QStringList &args)
{
    QString page, lang = QStringLiteral("EN");
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == "--page" && i + 1 < args.size())
            page = args.at(++i);
        else if (args.at(i) == "--lang" && i + 1 < args.size())
            lang = args.at(++i).toUpper();
        else
            return usageError("unexpected argument: " + args.at(i));
    }
    if (qv::languageIndex(lang) < 0)
        return usageError("unknown language \"" + lang + "\" (PT, EN, ES or KO)");
    QStringList pages;
    for (const auto &c : qv::controlCatalogue())
        if (!pages.contains(QString::fromLatin1(c.page)))
            pages << QString::fromLatin1(c.page);
    if (!page.isEmpty() && std::none_of(pages.cbegin(), pages.cend(), [&](const QString &p) {
            return pageMatches(qPrintable(p), page);
        })) {
        qv::cli::err() << "settings list: no page named \"" << page << "\"; pages: " << pages.join(", ") << Qt::endl;
        return 2;
    }
    const qv::Translations &tr = qv::Translations::instance();
    auto &out = qv::cli::out();
    out << "name\tkind\tpage\tgroup\titems or range\tdefault\tcaption (" << lang << ")\n";
    for (const auto &c : qv::controlCatalogue()) {
        if (!page.isEmpty() && !pageMatches(c.page, page))
            continue;
        QString caption = c.tag > 0 ? tr.text(c.tag, lang) : QString();
        if (caption.isEmpty())
            caption = QString::fromUtf8(c.caption);
        out << c.name << '\t' << qv::kindName(c.kind) << '\t' << c.page << '\t' << QString::fromUtf8(c.group) << '\t'
            << rangeText(c) << '\t' << defaultText(c) << '\t' << caption.trimmed() << '\n';
    }
    out.flush();
    return 0;
}

int runSettings(const QStringList &args)
{
    if (!args.isEmpty() && args.first() == "list")
        return listSettings(args);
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
    // A device's own profile always exists (the window starts it from the defaults at the first
    // login); any other name must have been saved, or a typing error would dump the defaults.
    static const QRegularExpression deviceProfile(QStringLiteral("^(emulator-\\d+|[A-Za-z0-9.-]+:\\d+)$"));
    if (!qv::config::profileExists(profile) && !(qv::isValidSerial(profile) && deviceProfile.match(profile).hasMatch())) {
        QStringList saved = qv::store::childGroups(qv::config::configsPath());
        saved.sort();
        qv::cli::err() << "settings dump: no profile named \"" << profile << "\""
                       << (saved.isEmpty() ? QStringLiteral(" (no profile is saved)")
                                           : QStringLiteral("; saved profiles: ") + saved.join(", "))
                       << Qt::endl;
        return 1;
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

const bool registered = qv::cli::add({"settings", "dump --profile NAME | list [--page PAGE] [--lang L]", runSettings});

} // namespace
