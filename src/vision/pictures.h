#pragma once
// Pictures for the user: screenshots saved as JPEG under Prints/<device>/<y-m-d>/<sub-folder>/.
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QString>

namespace qv {

// A copy of `name` in which each of  " * / : < > ? \ |  is replaced by '-' (safe file names).
QString LimpaNomeArquivo(const QString &name);

// Size of a file in bytes; -1 when it does not exist.
qint64 TamanhoArquivo(const QString &fileName);

// <data>/Prints/<deviceFile>/ (the folder "Abrir Prints" opens).
QString printsRoot(const QString &deviceFile);
// <data>/Prints/<deviceFile>/<year>-<month>-<day>/<subFolder>/, numbers without leading zeros.
QString picturesFolder(const QString &deviceFile, const QDate &date, const QString &subFolder);
// "dd-MM-yyyy hh-mm-ss" (24-hour clock).
QString pictureStem(const QDateTime &when);

// Writes `image` as JPEG (quality 90) into `folder` (created with its parents) as
// <stem><suffix>.jpg. When that name is already taken in the same second, " (2)", " (3)", ... is
// added instead of overwriting the earlier picture. Returns the file name, or "" with `error` set.
QString savePicture(const QImage &image, const QString &folder, const QDateTime &when,
                    const QString &suffix = {}, QString *error = nullptr);

// "Abrir Prints": creates <data>/Prints/<deviceFile>/ if needed and opens it in the file browser.
bool openPrintsFolder(const QString &deviceFile);

} // namespace qv
