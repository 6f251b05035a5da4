#include "shell.h"

#include "shellsplit.h"

#include <QRegularExpression>
#include <cmath>

namespace qv::sim {

namespace {

ShellResult ok(const QByteArray &out = {}) { return ShellResult{out, {}, 0, false}; }
ShellResult error(const QString &err, int code = 1) { return ShellResult{{}, err.toUtf8() + '\n', code, false}; }

bool toCoordinate(const QString &s, int *v)
{
    bool good = false;
    const double d = s.toDouble(&good);
    if (!good || !std::isfinite(d) || std::abs(d) > 1e6)
        return false;
    *v = int(std::lround(d));
    return true;
}

int keyCode(const QString &s)
{
    bool good = false;
    const int n = s.toInt(&good);
    if (good)
        return n;
    static const QMap<QString, int> names = {
        {QStringLiteral("HOME"), 3}, {QStringLiteral("BACK"), 4}, {QStringLiteral("ENTER"), 66},
        {QStringLiteral("DEL"), 67}, {QStringLiteral("ESCAPE"), 111}, {QStringLiteral("PASTE"), 279}};
    QString k = s.toUpper();
    if (k.startsWith(QStringLiteral("KEYCODE_")))
        k = k.mid(8);
    return names.value(k, -1);
}

} // namespace

ShellResult Shell::run(const QString &line)
{
    const ShellParse parsed = splitShellLine(line);
    if (!parsed.ok)
        return error(QStringLiteral("/system/bin/sh: ") + parsed.error, 1);
    ShellResult total;
    int last = 0;
    for (const ShellStep &step : parsed.steps) {
        if ((step.join == ShellStep::Join::IfOk && last != 0) || (step.join == ShellStep::Join::IfFailed && last == 0))
            continue;
        QByteArray pipe;
        ShellResult r;
        for (const QStringList &argv : step.pipeline) {
            r = command(argv, pipe);
            pipe = r.out;
            total.err += r.err;
            total.powerOff = total.powerOff || r.powerOff;
        }
        total.out += r.out;
        last = r.code;
    }
    total.code = last;
    return total;
}

ShellResult Shell::command(const QStringList &argv, const QByteArray &in)
{
    if (Trace *t = game_->trace())
        t->command(game_->now(), argv);
    const QString cmd = argv.value(0);
    const QStringList args = argv.mid(1);

    if (cmd == u"input")
        return input(args);
    if (cmd == u"screencap") {
        const bool asPng = args.contains(QStringLiteral("-p"));
        QStringList files;
        for (const QString &a : args)
            if (!a.startsWith(u'-'))
                files.append(a);
        if (files.isEmpty())
            return ok(game_->screencap(asPng));
        const bool filePng = asPng || files.first().endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
        QString err;
        if (!files_->write(files.first(), game_->screencap(filePng), 0644, 0, &err))
            return error(QStringLiteral("screencap: ") + err);
        return ok();
    }
    if (cmd == u"getprop") {
        const auto &props = game_->scenario().props;
        if (args.isEmpty()) {
            QByteArray out;
            for (auto it = props.begin(); it != props.end(); ++it)
                out += QStringLiteral("[%1]: [%2]\n").arg(it.key(), it.value()).toUtf8();
            return ok(out);
        }
        return ok(props.value(args.first(), args.value(1)).toUtf8() + '\n');
    }
    if (cmd == u"monkey") {
        const qsizetype p = args.indexOf(QStringLiteral("-p"));
        const QString pkg = p >= 0 ? args.value(p + 1) : QString();
        if (pkg.isEmpty() || !game_->launch(pkg))
            return ShellResult{{}, "** No activities found to run, monkey aborted.\n", 252, false};
        return ok("Events injected: 1\n");
    }
    if (cmd == u"am")
        return am(args);
    if (cmd == u"pm")
        return pm(args);
    if (cmd == u"dumpsys") {
        if (args.value(0) != u"package" || args.size() < 2)
            return ok();
        const QString pkg = args.value(1);
        const auto &pkgs = game_->scenario().packages;
        if (!pkgs.contains(pkg))
            return ok("Dexopt state:\n  Unable to find package: " + pkg.toUtf8() + "\n");
        return ok(QStringLiteral("Packages:\n  Package [%1] (5e1f0c2):\n    userId=10080\n    pkg=Package{5e1f0c2 %1}\n"
                                 "    versionCode=1 minSdk=21 targetSdk=28\n    versionName=%2\n")
                      .arg(pkg, pkgs.value(pkg))
                      .toUtf8());
    }
    if (cmd == u"settings") {
        const QString verb = args.value(0), ns = args.value(1), key = args.value(2);
        if (!QStringList{QStringLiteral("system"), QStringLiteral("secure"), QStringLiteral("global")}.contains(ns)
            || key.isEmpty())
            return error(QStringLiteral("usage: settings [--user <USER_ID>] get|put|delete namespace key [value]"));
        if (verb == u"put" && args.size() >= 4) {
            settings_.insert(ns + u'/' + key, args.value(3));
            return ok();
        }
        if (verb == u"get")
            return ok(settings_.value(ns + u'/' + key, QStringLiteral("null")).toUtf8() + '\n');
        if (verb == u"delete") {
            settings_.remove(ns + u'/' + key);
            return ok();
        }
        return error(QStringLiteral("usage: settings [--user <USER_ID>] get|put|delete namespace key [value]"));
    }
    if (cmd == u"mv") {
        QStringList paths;
        for (const QString &a : args)
            if (!a.startsWith(u'-'))
                paths.append(a);
        if (paths.size() != 2)
            return error(QStringLiteral("usage: mv [-fin] SOURCE DEST"));
        QString err;
        if (!files_->move(paths[0], paths[1], &err))
            return error(err);
        return ok();
    }
    if (cmd == u"cat") {
        QByteArray out;
        ShellResult r;
        if (args.isEmpty())
            return ok(in);
        for (const QString &a : args) {
            if (const FileStore::File *f = files_->file(a))
                out += f->data;
            else {
                r.err += QStringLiteral("cat: %1: No such file or directory\n").arg(a).toUtf8();
                r.code = 1;
            }
        }
        r.out = out;
        return r;
    }
    if (cmd == u"rm") {
        const bool force = args.contains(QStringLiteral("-f")) || args.contains(QStringLiteral("-rf"));
        ShellResult r;
        for (const QString &a : args) {
            if (a.startsWith(u'-'))
                continue;
            if (!files_->remove(a) && !force) {
                r.err += QStringLiteral("rm: %1: No such file or directory\n").arg(a).toUtf8();
                r.code = 1;
            }
        }
        return r;
    }
    if (cmd == u"reboot") {
        ShellResult r;
        r.powerOff = true;
        return r;
    }
    if (cmd == u"echo")
        return ok(args.join(u' ').toUtf8() + '\n');
    if (cmd == u"true")
        return ok();
    if (cmd == u"false")
        return ShellResult{{}, {}, 1, false};
    if (cmd == u"wm" && args.value(0) == u"size")
        return ok("Physical size: 1280x720\n");
    if (cmd == u"grep") {
        bool invert = false, ignoreCase = false, quiet = false;
        QString pattern;
        bool havePattern = false;
        for (const QString &a : args) {
            if (!havePattern && a.startsWith(u'-') && a.size() > 1) {
                invert |= a.contains(u'v');
                ignoreCase |= a.contains(u'i');
                quiet |= a.contains(u'q');
                continue;
            }
            if (!havePattern) {
                pattern = a;
                havePattern = true;
            }
        }
        if (!havePattern)
            return error(QStringLiteral("usage: grep [-ivq] PATTERN"), 2);
        QRegularExpression re(pattern, ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                  : QRegularExpression::NoPatternOption);
        if (!re.isValid())
            re.setPattern(QRegularExpression::escape(pattern));
        QByteArray out;
        for (const QByteArray &l : in.split('\n')) {
            if (l.isEmpty())
                continue;
            if (re.match(QString::fromUtf8(l)).hasMatch() != invert)
                out += l + '\n';
        }
        ShellResult r{quiet ? QByteArray() : out, {}, out.isEmpty() ? 1 : 0, false};
        return r;
    }
    return error(QStringLiteral("/system/bin/sh: %1: not found").arg(cmd), 127);
}

ShellResult Shell::input(const QStringList &argv)
{
    static const QStringList sources = {QStringLiteral("touchscreen"), QStringLiteral("touchpad"), QStringLiteral("mouse"),
                                        QStringLiteral("keyboard"), QStringLiteral("stylus"), QStringLiteral("trackball"),
                                        QStringLiteral("dpad"), QStringLiteral("gamepad"), QStringLiteral("joystick"),
                                        QStringLiteral("touchnavigation")};
    QStringList a = argv;
    if (!a.isEmpty() && sources.contains(a.first()))
        a.removeFirst();
    const QString sub = a.value(0);
    if (sub == u"tap" && a.size() == 3) {
        int x, y;
        if (!toCoordinate(a[1], &x) || !toCoordinate(a[2], &y))
            return error(QStringLiteral("Error: Invalid arguments for command: tap"));
        game_->tap(x, y);
        return ok();
    }
    if (sub == u"swipe" && (a.size() == 5 || a.size() == 6)) {
        int c[5] = {0, 0, 0, 0, 300};
        for (int i = 1; i < a.size(); ++i)
            if (!toCoordinate(a[i], &c[i - 1]))
                return error(QStringLiteral("Error: Invalid arguments for command: swipe"));
        game_->swipe(c[0], c[1], c[2], c[3], c[4]);
        return ok();
    }
    if (sub == u"text" && a.size() >= 2)
        return ok(); // the command trace holds the text
    if (sub == u"keyevent" && a.size() >= 2) {
        for (int i = 1; i < a.size(); ++i) {
            if (a[i] == u"--longpress")
                continue;
            const int code = keyCode(a[i]);
            if (code < 0)
                return error(QStringLiteral("Error: Unknown keycode: ") + a[i]);
            game_->keyevent(code);
        }
        return ok();
    }
    return error(QStringLiteral("Error: Unknown command: %1\nUsage: input [<source>] <command> [<arg>...]").arg(sub));
}

ShellResult Shell::pm(const QStringList &argv)
{
    const auto &pkgs = game_->scenario().packages;
    const QString sub = argv.value(0);
    if (sub == u"list" && argv.value(1) == u"packages") {
        QString filter;
        for (int i = 2; i < argv.size(); ++i)
            if (!argv[i].startsWith(u'-'))
                filter = argv[i];
        QByteArray out;
        for (auto it = pkgs.begin(); it != pkgs.end(); ++it)
            if (filter.isEmpty() || it.key().contains(filter))
                out += "package:" + it.key().toUtf8() + '\n';
        return ok(out);
    }
    if (sub == u"clear" && argv.size() >= 2) {
        if (!game_->clearData(argv.last()))
            return ShellResult{"Failed\n", {}, 1, false};
        return ok("Success\n");
    }
    if (sub == u"path" && argv.size() >= 2) {
        if (!pkgs.contains(argv[1]))
            return ShellResult{{}, {}, 1, false};
        return ok("package:/data/app/" + argv[1].toUtf8() + "-1/base.apk\n");
    }
    return error(QStringLiteral("Error: unknown or unsupported pm command: ") + sub);
}

ShellResult Shell::am(const QStringList &argv)
{
    const QString sub = argv.value(0);
    if (sub == u"force-stop" && argv.size() >= 2) {
        game_->forceStop(argv.last());
        return ok();
    }
    if (sub == u"start") {
        const qsizetype n = argv.indexOf(QStringLiteral("-n"));
        const QString pkg = n >= 0 ? argv.value(n + 1).section(u'/', 0, 0) : QString();
        if (pkg.isEmpty() || !game_->launch(pkg))
            return error(QStringLiteral("Error: Activity not started, unable to resolve Intent"));
        return ok("Starting: Intent { cmp=" + argv.value(n + 1).toUtf8() + " }\n");
    }
    return error(QStringLiteral("Error: unknown or unsupported am command: ") + sub);
}

} // namespace qv::sim
