#include "platform/launchers.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace qv {

QStringList desktopLauncherFolders()
{
    QStringList out;
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir(desktop).exists() && QDir(desktop) != QDir::home())
        out << desktop;
    return out;
}

int ApagarAtalhosDoApp(const QString &namePart, const QStringList &folders)
{
    if (namePart.isEmpty())
        return 0;
    int removed = 0;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        if (!dir.exists())
            continue;
        const QFileInfoList files =
            dir.entryInfoList({QStringLiteral("*.desktop"), QStringLiteral("*.lnk")}, QDir::Files | QDir::Hidden);
        for (const QFileInfo &fi : files)
            if (fi.fileName().contains(namePart, Qt::CaseInsensitive) && QFile::remove(fi.absoluteFilePath()))
                ++removed;
    }
    return removed;
}

} // namespace qv
