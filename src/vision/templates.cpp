#include "vision/templates.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace qv {

namespace {

// Size and modification time in one cheap call: this runs before every search.
bool fileStamp(const QString &path, qint64 &bytes, qint64 &mtimeNs)
{
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    bytes = qint64(st.st_size);
    mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
#else
    const QFileInfo fi(path);
    if (!fi.isFile())
        return false;
    bytes = fi.size();
    mtimeNs = fi.lastModified().toMSecsSinceEpoch() * 1000000;
    return true;
#endif
}

} // namespace

std::shared_ptr<const Template> TemplateCache::get(const QString &path, QString *error)
{
    qint64 bytes = 0, mtime = 0;
    if (!fileStamp(path, bytes, mtime)) {
        entries_.remove(path);
        if (error)
            *error = QStringLiteral("file not found");
        return nullptr;
    }
    const auto it = entries_.constFind(path);
    if (it != entries_.constEnd() && it->bytes == bytes && it->mtimeNs == mtime)
        return it->tpl;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        entries_.remove(path);
        if (error)
            *error = QStringLiteral("not a readable picture (%1)").arg(reader.errorString());
        return nullptr;
    }
    Entry e;
    e.tpl = std::make_shared<const Template>(image);
    e.bytes = bytes;
    e.mtimeNs = mtime;
    entries_.insert(path, e);
    return e.tpl;
}

} // namespace qv
