#include "vision/pictures.h"

#include "core/datadir.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QUrl>

namespace qv {

QString LimpaNomeArquivo(const QString &name)
{
    QString s = name;
    for (QChar &c : s)
        if (QStringLiteral("\"*/:<>?\\|").contains(c))
            c = QLatin1Char('-');
    return s;
}

qint64 TamanhoArquivo(const QString &fileName)
{
    const QFileInfo fi(fileName);
    return fi.isFile() ? fi.size() : -1;
}

namespace {
// A cleaned name that cannot climb out of its folder ("." and ".." become "-").
QString folderPart(const QString &name)
{
    const QString s = LimpaNomeArquivo(name);
    return s == QLatin1String(".") || s == QLatin1String("..") ? QStringLiteral("-") : s;
}
} // namespace

QString printsRoot(const QString &deviceFile)
{
    return dataDir() + QStringLiteral("Prints/") + folderPart(deviceFile) + QLatin1Char('/');
}

QString picturesFolder(const QString &deviceFile, const QDate &date, const QString &subFolder)
{
    QString folder = printsRoot(deviceFile)
        + QStringLiteral("%1-%2-%3/").arg(date.year()).arg(date.month()).arg(date.day());
    if (!subFolder.isEmpty())
        folder += folderPart(subFolder) + QLatin1Char('/');
    return folder;
}

QString pictureStem(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd-MM-yyyy HH-mm-ss"));
}

QString savePicture(const QImage &image, const QString &folder, const QDateTime &when, const QString &suffix,
                    QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    if (image.isNull())
        return fail(QStringLiteral("no picture to save"));
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create the folder %1").arg(folder));
    const QString base = folder + pictureStem(when) + LimpaNomeArquivo(suffix);
    QString name = base + QStringLiteral(".jpg");
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QStringLiteral(" (%1).jpg").arg(n);

    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1: %2").arg(name, file.errorString()));
    QImageWriter writer(&file, "jpg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        file.cancelWriting();
        return fail(QStringLiteral("cannot write %1: %2").arg(name, writer.errorString()));
    }
    if (!file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(name, file.errorString()));
    return name;
}

bool openPrintsFolder(const QString &deviceFile)
{
    const QString folder = printsRoot(deviceFile);
    if (!QDir().mkpath(folder))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace qv
