#pragma once
// Sub-commands of quorvantix-cli. Each lives in its own file of this folder and registers itself:
//   static const bool registered = qv::cli::add({"match", "SCREEN.png TEMPLATE.bmp ...", runMatch});
// The function receives the arguments after the sub-command name and returns the exit status.
#include <QStringList>
#include <QTextStream>

namespace qv::cli {

struct Command {
    const char *name;
    const char *usage; // arguments, shown by "quorvantix-cli help"
    int (*run)(const QStringList &args);
};

bool add(const Command &command);

// stdout / stderr as text streams (UTF-8), flushed on each endl.
QTextStream &out();
QTextStream &err();

} // namespace qv::cli
