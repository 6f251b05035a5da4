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

namespace {

// What each command is for, shown by "help COMMAND" and "COMMAND --help". A command without an
// entry shows its arguments only.
const std::map<std::string, const char *> &descriptions()
{
    static const std::map<std::string, const char *> d = {
        {"artifact", "Judges an artifact descriptor against an artifact filter database (judge), or says which\n"
                     "filter decides and why (explain). The descriptor format is in docs/descriptors.md."},
        {"devices", "Lists the Android devices adb sees (with the emulator's own adb when a BlueStacks option\n"
                    "is given); says so on stderr when there are none."},
        {"mail-password", "Keeps the reroll result mail's password for ACCOUNT on SERVER (the Reroll page's \"Result\n"
                          "mail\" box) in the desktop's keyring, or else in a file only you can read; an empty line\n"
                          "removes it."},
        {"match", "Searches a template in a screenshot the way the engine does, in a rectangle or the whole\n"
                  "picture, and prints where it was found."},
        {"run", "A headless run: logs in to the device with its profile, presses Start on page N (0 = dungeons),\n"
                "prints every status text, and ends with one line\n"
                "  summary: reason=R victories=V defeats=D kept=K sold=S refills=F minutes=M upgraded=U why=W\n"
                "--set NAME=VALUE changes a control for this run (names: quorvantix-cli settings list)."},
        {"rune", "Judges a rune descriptor against a rune filter database (judge), prints a rune's efficiency\n"
                 "(efficiency), or says which filter decides and why (explain). The descriptor format is in\n"
                 "docs/descriptors.md."},
        {"session", "Prints the session a device (and instance) gets: ports, file names and profile."},
        {"settings", "dump: a profile's settings as the window loads them, NAME=VALUE a line; a profile that\n"
                     "was never saved is refused, except a device's own profile (its defaults).\n"
                     "list: every control of the window with its kind, page, items or range, default and caption;\n"
                     "--page keeps one page (tabDungeons, tsGeral, ...), --lang picks the caption's language."},
        {"templates", "list: the templates the program looks for; generate DIR: stand-in pictures for the\n"
                      "simulated phone."},
    };
    return d;
}

int commandHelp(const std::string &name)
{
    const auto it = qv::cli::registry().find(name);
    if (it == qv::cli::registry().end()) {
        qv::cli::err() << "unknown command: " << QString::fromStdString(name) << "\n(see quorvantix-cli help)"
                       << Qt::endl;
        return 2;
    }
    auto &s = qv::cli::out();
    s << "usage: quorvantix-cli [--data-dir DIR] " << it->second.name << ' ' << it->second.usage << '\n';
    const auto d = descriptions().find(name);
    if (d != descriptions().end())
        s << '\n' << d->second << '\n';
    s.flush();
    return 0;
}

} // namespace

static int usage(int status)
{
    auto &s = status == 0 ? qv::cli::out() : qv::cli::err();
    s << "usage: quorvantix-cli [--data-dir DIR] <command> [arguments]\n\ncommands:\n";
    for (const auto &[name, cmd] : qv::cli::registry())
        s << "  " << cmd.name << ' ' << cmd.usage << '\n';
    s << "\nquorvantix-cli help COMMAND (or COMMAND --help) says more about one command.\n";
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
        return args.size() > 1 ? commandHelp(args.at(1).toStdString()) : usage(0);
    if (args.size() > 1 && (args.at(1) == "--help" || args.at(1) == "-h"))
        return commandHelp(args.first().toStdString());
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
