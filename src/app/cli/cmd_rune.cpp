// quorvantix-cli rune judge|efficiency|explain: the rune judgements from the command line.
// The filter database is only read (over a read-only connection); older layouts are read as their
// upgrade would leave them, so a user's file is never changed by these commands.
#include "command.h"

#include "runes/descriptor.h"
#include "runes/filterstore.h"
#include "runes/judge.h"

namespace {

struct Options {
    QString db;
    bool worldBoss = false;
    QString descriptor;
};

bool parseOptions(const QStringList &args, bool allowWorldBoss, Options &o, QString &error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--db")) {
            if (i + 1 >= args.size()) {
                error = QStringLiteral("--db needs a file name");
                return false;
            }
            o.db = args[++i];
        } else if (allowWorldBoss && a == QLatin1String("--world-boss")) {
            o.worldBoss = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            error = QStringLiteral("unknown option: %1").arg(a);
            return false;
        } else if (o.descriptor.isEmpty()) {
            o.descriptor = a;
        } else {
            error = QStringLiteral("only one descriptor is judged at a time");
            return false;
        }
    }
    if (o.db.isEmpty())
        error = QStringLiteral("--db FILE is required");
    else if (o.descriptor.isEmpty())
        error = QStringLiteral("a rune descriptor is required");
    return error.isEmpty();
}

// Reads the filters or explains why not; exit status 1 on failure.
int loadRows(const Options &o, QList<qv::runefilter::FilterRow> &rows)
{
    const QString why = qv::runefilter::checkFilterFile(o.db);
    QString error = why;
    if (why.isEmpty()) {
        if (const auto loaded = qv::runefilter::loadFilterRows(o.db, &error)) {
            rows = *loaded;
            return 0;
        }
    }
    qv::cli::err() << "cannot read the filter database " << o.db << ": " << error << Qt::endl;
    return 1;
}

// "-" in place of the descriptor: one descriptor a line from standard input, one verdict a line
// out (a bad line gets an "error: ..." line in its place, so answers stay beside their questions).
int judgeStream(const Options &o)
{
    QList<qv::runefilter::FilterRow> rows;
    if (const int status = loadRows(o, rows))
        return status;
    QTextStream in(stdin);
    int bad = 0;
    QString line;
    while (in.readLineInto(&line)) {
        const QString descriptor = line.trimmed();
        QString error;
        if (descriptor.isEmpty())
            error = QStringLiteral("empty line, no rune descriptor");
        else if (!qv::RuneDescriptor::parse(descriptor, &error))
            error = QStringLiteral("malformed rune descriptor \"%1\": %2").arg(descriptor, error);
        if (!error.isEmpty()) {
            ++bad;
            qv::cli::out() << "error: " << error << Qt::endl;
            continue;
        }
        qv::cli::out() << qv::verdictLine(qv::judgeDrop(descriptor, rows, o.worldBoss)) << Qt::endl;
    }
    if (bad)
        qv::cli::err() << "rune judge: " << bad << " line(s) could not be judged" << Qt::endl;
    return bad ? 1 : 0;
}

int judgeOrExplain(const QStringList &args, bool explain)
{
    Options o;
    QString error;
    if (!parseOptions(args, true, o, error)) {
        qv::cli::err() << "rune " << (explain ? "explain" : "judge") << ": " << error << Qt::endl;
        return 2;
    }
    if (!explain && o.descriptor == QLatin1String("-"))
        return judgeStream(o);
    if (!qv::RuneDescriptor::parse(o.descriptor, &error)) {
        qv::cli::err() << "malformed rune descriptor \"" << o.descriptor << "\": " << error << Qt::endl;
        return 2;
    }
    QList<qv::runefilter::FilterRow> rows;
    if (const int status = loadRows(o, rows))
        return status;
    if (explain)
        qv::cli::out() << qv::explainDrop(o.descriptor, rows, o.worldBoss) << Qt::endl;
    else
        qv::cli::out() << qv::verdictLine(qv::judgeDrop(o.descriptor, rows, o.worldBoss)) << Qt::endl;
    return 0;
}

int runRune(const QStringList &args)
{
    const QString sub = args.value(0);
    if (sub == QLatin1String("judge"))
        return judgeOrExplain(args.mid(1), false);
    if (sub == QLatin1String("explain"))
        return judgeOrExplain(args.mid(1), true);
    if (sub == QLatin1String("efficiency")) {
        if (args.size() < 2) {
            qv::cli::err() << "rune efficiency: give one or more substat texts, e.g. \"SPD +6\" \"ATK +8%\""
                           << Qt::endl;
            return 2;
        }
        qv::cli::out() << qv::CalculaEficiencia(args.mid(1)) << Qt::endl;
        return 0;
    }
    qv::cli::err() << "usage: quorvantix-cli rune judge --db FILTER.db [--world-boss] DESCRIPTOR|-\n"
                      "       quorvantix-cli rune efficiency TEXT...\n"
                      "       quorvantix-cli rune explain --db FILTER.db [--world-boss] DESCRIPTOR"
                   << Qt::endl;
    return 2;
}

const bool registered = qv::cli::add(
    {"rune", "judge --db FILTER.db [--world-boss] DESCRIPTOR|- | efficiency TEXT... | explain --db FILTER.db DESCRIPTOR",
     runRune});

} // namespace
