// quorvantix-cli: the headless program. Global options come before the sub-command:
//   quorvantix-cli [--data-dir DIR] <command> [arguments]
#include "command.h"

#include "core/datadir.h"
#include "core/timescale.h"

#include <QGuiApplication>
#include <map>
#include <string>

namespace qv::cli {
namespace {
std::map<std::string, Command> &registry()
{
    static std::map<std::string, Command> r;
    return r;
}
} // namespace

bool add(const Command &command)
{
    registry()[command.name] = command;
    return true;
}

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

} // namespace qv::cli

static int usage(int status)
{
    auto &s = status == 0 ? qv::cli::out() : qv::cli::err();
    s << "usage: quorvantix-cli [--data-dir DIR] <command> [arguments]\n\ncommands:\n";
    for (const auto &[name, cmd] : qv::cli::registry())
        s << "  " << cmd.name << ' ' << cmd.usage << '\n';
    s.flush();
    return status;
}

int main(int argc, char **argv)
{
    // Text rendering (stand-in templates, OCR tests) needs a GUI application; never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName("Quorvantix");

    QStringList args = QCoreApplication::arguments().mid(1);
    QString dataDirOption;
    bool testMode = false;
    while (!args.isEmpty() && args.first().startsWith("-")) {
        const QString opt = args.takeFirst();
        if (opt == "--data-dir" && !args.isEmpty()) {
            dataDirOption = args.takeFirst();
        } else if (opt.toUpper() == "/TESTE") {
            testMode = true;
        } else if (opt == "--help" || opt == "-h") {
            return usage(0);
        } else {
            qv::cli::err() << "unknown option: " << opt << Qt::endl;
            return usage(2);
        }
    }
    if (args.isEmpty())
        return usage(2);
    if (args.first() == "help")
        return usage(0);
    qv::setDataDir(qv::resolveDataDir(dataDirOption, testMode));
    if (!qv::initTimeScaleFromEnvironment())
        qv::cli::err() << "ignoring QUORVANTIX_TIME_SCALE: not a positive number" << Qt::endl;

    const auto it = qv::cli::registry().find(args.first().toStdString());
    if (it == qv::cli::registry().end()) {
        qv::cli::err() << "unknown command: " << args.first() << Qt::endl;
        return usage(2);
    }
    const int status = it->second.run(args.mid(1));
    qv::cli::out().flush();
    qv::cli::err().flush();
    return status;
}
