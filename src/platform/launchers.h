#pragma once
// Desktop launchers that an emulator puts on the desktop for apps we install.
#include <QString>
#include <QStringList>

namespace qv {

// The folders searched by default: the user's desktop folder (XDG), when it exists.
QStringList desktopLauncherFolders();
// Deletes the launcher files ("*.desktop", "*.lnk") directly inside the folders whose file name
// contains namePart (letters compared without regard to case). Returns how many were deleted;
// failures are ignored.
int ApagarAtalhosDoApp(const QString &namePart, const QStringList &folders = desktopLauncherFolders());

} // namespace qv
