#include "vision/manifest.h"

#include <QMap>
#include <algorithm>

namespace qv {

namespace {

std::vector<ManifestEntry> &entries()
{
    static std::vector<ManifestEntry> list;
    return list;
}

} // namespace

bool registerSearches(const char *group, std::initializer_list<TemplateSearch> searches)
{
    for (const auto &s : searches)
        entries().push_back({group, s});
    return true;
}

bool registerSearches(const char *group, const QList<TemplateSearch> &searches)
{
    for (const auto &s : searches)
        entries().push_back({group, s});
    return true;
}

const std::vector<ManifestEntry> &manifest() { return entries(); }

QString describeSearch(const TemplateSearch &s)
{
    if (s.whole())
        return QStringLiteral("t%1 whole").arg(s.tolerance);
    const QRect &r = s.area;
    return QStringLiteral("t%1 (%2,%3)-(%4,%5)")
        .arg(s.tolerance)
        .arg(r.x())
        .arg(r.y())
        .arg(r.x() + r.width())
        .arg(r.y() + r.height());
}

QStringList manifestTemplateNames()
{
    QStringList names;
    for (const auto &e : manifest()) {
        const QString n = QString::fromUtf8(e.search.file);
        if (!names.contains(n))
            names << n;
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QStringList manifestLines()
{
    QMap<QString, QStringList> byName;
    for (const auto &e : manifest()) {
        QStringList &searches = byName[QString::fromUtf8(e.search.file)];
        const QString d = describeSearch(e.search);
        if (!searches.contains(d))
            searches << d;
    }
    QStringList lines;
    for (const QString &name : manifestTemplateNames())
        lines << name + QLatin1Char('\t') + byName.value(name).join(QStringLiteral("; "));
    return lines;
}

} // namespace qv
