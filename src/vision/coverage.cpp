#include "vision/coverage.h"

#include "vision/capture.h"
#include "vision/matcher.h"
#include "vision/standin.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <memory>

namespace qv {

namespace {

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.x()).arg(r.y()).arg(r.x() + r.width()).arg(r.y() + r.height());
}

QImage readPicture(const QString &path, QString *error)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull() && error)
        *error = reader.errorString();
    return img;
}

// The highest tolerance tried when explaining a miss; above it nearly anything matches anything.
constexpr int kExplainToleranceLimit = 120;

} // namespace

bool isPlainTemplateName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1String(".."));
}

bool isStandIn(const QString &name, const QImage &picture)
{
    if (picture.isNull())
        return false;
    return makeStandIn(name, picture.size()) == picture.convertToFormat(QImage::Format_RGB32);
}

QString fitProblem(const QSize &size, const TemplateSearch &search)
{
    const QSize room = search.whole() ? kGameScreenSize : search.area.size();
    if (size.width() <= room.width() && size.height() <= room.height())
        return {};
    if (search.whole())
        return QStringLiteral("larger than the screen (%1 x %2)").arg(size.width()).arg(size.height());
    return QStringLiteral("larger than its rectangle %1: %2 x %3 for %4 x %5")
        .arg(rectText(search.area))
        .arg(size.width()).arg(size.height()).arg(room.width()).arg(room.height());
}

SearchVerdict trySearch(const QImage &screenIn, const QImage &picture, const TemplateSearch &search)
{
    SearchVerdict v;
    if (picture.isNull() || screenIn.isNull()) {
        v.text = picture.isNull() ? QStringLiteral("no picture") : QStringLiteral("no screenshot");
        return v;
    }
    const QString tooLarge = fitProblem(picture.size(), search);
    if (!tooLarge.isEmpty()) {
        v.text = tooLarge;
        return v;
    }
    // Every position is pre-tested on the top-left pixel as it stands, magenta or not.
    if (isTransparent(picture.pixel(0, 0))) {
        v.text = QStringLiteral("its top-left pixel is magenta, and every search compares that pixel first: leave it "
                                "unpainted (start the box on the picture itself)");
        return v;
    }
    const QImage screen = PngToBmp(screenIn);
    const Template tpl(picture);
    const QRect area = search.whole() ? screen.rect() : search.area;
    if (const auto hit = findTemplate(screen, tpl, search.tolerance, area)) {
        v.at = *hit;
        v.found = hit->x() > 0 && hit->y() > 0;
        v.text = v.found ? QStringLiteral("found at %1,%2").arg(hit->x()).arg(hit->y())
                         : QStringLiteral("found at %1,%2, but a find on the screen's top row or left column does "
                                          "not count")
                               .arg(hit->x()).arg(hit->y());
        return v;
    }
    if (!search.whole()) {
        if (const auto hit = findTemplate(screen, tpl, search.tolerance, screen.rect())) {
            v.at = *hit;
            v.text = QStringLiteral("outside the rectangle %1: found at %2,%3")
                         .arg(rectText(search.area)).arg(hit->x()).arg(hit->y());
            return v;
        }
    }
    // Not there at its tolerance: say whether a looser one would find it (colours off) or not at all.
    for (int t = search.tolerance + 5; t <= kExplainToleranceLimit; t += 5) {
        if (const auto hit = findTemplate(screen, tpl, t, area)) {
            v.text = QStringLiteral("not found at tolerance %1; at tolerance %2 it is found at %3,%4 (colours differ)")
                         .arg(search.tolerance).arg(t).arg(hit->x()).arg(hit->y());
            return v;
        }
    }
    v.text = QStringLiteral("not found at tolerance %1 (nor up to %2)").arg(search.tolerance).arg(kExplainToleranceLimit);
    return v;
}

QString pictureStateText(PictureState s)
{
    switch (s) {
    case PictureState::Missing: return QStringLiteral("missing");
    case PictureState::Unreadable: return QStringLiteral("unreadable");
    case PictureState::StandIn: return QStringLiteral("stand-in");
    case PictureState::TooLarge: return QStringLiteral("too large");
    case PictureState::Ready: return QStringLiteral("ready");
    }
    return {};
}

int CoverageGroup::ready() const
{
    int n = 0;
    for (const CoverageItem &i : items)
        n += i.state == PictureState::Ready;
    return n;
}

QList<CoverageGroup> checkCoverage(const std::vector<ManifestEntry> &manifest, const QString &imgDir,
                                   const QList<Screenshot> &screens)
{
    QList<CoverageGroup> groups;
    QHash<QString, int> groupIndex;
    QHash<QString, int> itemIndex; // group + '\n' + name
    for (const ManifestEntry &e : manifest) {
        const QString g = QString::fromUtf8(e.group);
        if (!groupIndex.contains(g)) {
            groupIndex.insert(g, int(groups.size()));
            groups.append(CoverageGroup{g, {}});
        }
        CoverageGroup &group = groups[groupIndex.value(g)];
        const QString name = QString::fromUtf8(e.search.file);
        const QString key = g + QLatin1Char('\n') + name;
        if (!itemIndex.contains(key)) {
            itemIndex.insert(key, int(group.items.size()));
            group.items.append(CoverageItem{name, {}, PictureState::Missing, {}, {}, {}});
        }
        group.items[itemIndex.value(key)].searches.append(e.search);
    }

    // Each picture is read once, however many groups name it.
    struct Read {
        QImage image;
        QString error;
        bool exists = false;
    };
    QHash<QString, Read> pictures;
    const QDir dir(imgDir);
    QList<QImage> screenImages;
    for (const Screenshot &s : screens)
        screenImages.append(PngToBmp(s.image));

    for (CoverageGroup &group : groups) {
        for (CoverageItem &item : group.items) {
            if (!isPlainTemplateName(item.name)) {
                item.state = PictureState::Unreadable;
                item.detail = QStringLiteral("not a plain file name");
                continue;
            }
            if (!pictures.contains(item.name)) {
                Read r;
                const QString path = dir.filePath(item.name);
                r.exists = QFileInfo::exists(path);
                if (r.exists)
                    r.image = readPicture(path, &r.error);
                pictures.insert(item.name, r);
            }
            const Read &r = pictures[item.name];
            item.size = r.image.size();
            if (!r.exists) {
                item.state = PictureState::Missing;
                continue;
            }
            if (r.image.isNull()) {
                item.state = PictureState::Unreadable;
                item.detail = r.error;
                continue;
            }
            for (const TemplateSearch &s : item.searches) {
                const QString why = fitProblem(r.image.size(), s);
                if (!why.isEmpty()) {
                    item.state = PictureState::TooLarge;
                    item.detail = why;
                    break;
                }
            }
            if (item.state != PictureState::TooLarge)
                item.state = isStandIn(item.name, r.image) ? PictureState::StandIn : PictureState::Ready;
            if (item.state == PictureState::TooLarge)
                continue;
            const Template tpl(r.image);
            for (int i = 0; i < screens.size(); ++i) {
                for (const TemplateSearch &s : item.searches) {
                    const QRect area = s.whole() ? screenImages[i].rect() : s.area;
                    const auto hit = findTemplate(screenImages[i], tpl, s.tolerance, area);
                    if (hit && hit->x() > 0 && hit->y() > 0) {
                        item.foundIn.append(screens[i].name);
                        break;
                    }
                }
            }
        }
    }
    return groups;
}

QStringList coverageReport(const QList<CoverageGroup> &groups, bool withScreens)
{
    QStringList lines;
    QHash<QString, bool> names; // every picture once: ready or not
    for (const CoverageGroup &g : groups) {
        lines << QStringLiteral("%1: %2 of %3 ready").arg(g.name).arg(g.ready()).arg(g.items.size());
        for (const CoverageItem &i : g.items) {
            QStringList searches;
            for (const TemplateSearch &s : i.searches)
                searches << describeSearch(s);
            QString line = QStringLiteral("  %1  %2  %3").arg(pictureStateText(i.state), -10).arg(i.name, searches.join(QStringLiteral("; ")));
            if (!i.detail.isEmpty())
                line += QStringLiteral("  (%1)").arg(i.detail);
            if (withScreens && i.state != PictureState::Missing && i.state != PictureState::Unreadable
                && i.state != PictureState::TooLarge)
                line += i.foundIn.isEmpty() ? QStringLiteral("  found in no screenshot")
                                            : QStringLiteral("  found in: ") + i.foundIn.join(QStringLiteral(", "));
            lines << line;
            names[i.name] = names.value(i.name, true) && i.state == PictureState::Ready;
        }
    }
    int ready = 0;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        ready += it.value();
    lines << QStringLiteral("All pictures: %1 of %2 ready").arg(ready).arg(names.size());
    return lines;
}

QList<Screenshot> loadScreenshots(const QString &dirPath, QStringList *errors)
{
    QList<Screenshot> out;
    const QDir dir(dirPath);
    const QStringList files = dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                             QStringLiteral("*.bmp")},
                                            QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &f : files) {
        QString error;
        const QImage img = readPicture(dir.filePath(f), &error);
        if (img.isNull()) {
            if (errors)
                errors->append(QStringLiteral("%1: %2").arg(f, error));
            continue;
        }
        out.append({f, img});
    }
    return out;
}

} // namespace qv
