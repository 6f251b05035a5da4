#pragma once
// Splits a command line the way the device's shell (mksh) does for the simple forms adb callers
// send: words with single quotes, double quotes and backslashes; commands joined by ";", "&&",
// "||" and "|"; "#" starting a comment. No expansion of variables, globs or redirections.
#include <QList>
#include <QString>
#include <QStringList>

namespace qv::sim {

struct ShellStep {
    enum class Join { First, Always, IfOk, IfFailed }; // how this step follows the previous one
    Join join = Join::First;
    QList<QStringList> pipeline; // one argv per "|" stage
};

struct ShellParse {
    bool ok = true;
    QString error; // "syntax error: ..." as the shell prints it
    QList<ShellStep> steps;
};

ShellParse splitShellLine(const QString &line);

// Quotes a word so that splitShellLine gives it back unchanged.
QString shellQuote(const QString &word);

} // namespace qv::sim
