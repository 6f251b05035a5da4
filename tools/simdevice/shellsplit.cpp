#include "shellsplit.h"

namespace qv::sim {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

} // namespace

ShellParse splitShellLine(const QString &line)
{
    ShellParse result;
    ShellStep step;
    QStringList argv;
    QString word;
    bool inWord = false; // a word has started, even if empty (as in '')
    ShellStep::Join nextJoin = ShellStep::Join::First;

    auto endWord = [&] {
        if (inWord)
            argv.append(word);
        word.clear();
        inWord = false;
    };
    auto fail = [&](const QString &msg) {
        result.ok = false;
        result.error = QStringLiteral("syntax error: ") + msg;
        result.steps.clear();
        return result;
    };
    // Ends the current simple command; an empty one before an operator is a syntax error.
    auto endCommand = [&](const QString &op) -> bool {
        endWord();
        if (argv.isEmpty()) {
            if (op.isEmpty())
                return true;
            result.error = QStringLiteral("'%1' unexpected").arg(op);
            return false;
        }
        step.pipeline.append(argv);
        argv.clear();
        return true;
    };
    auto endStep = [&](ShellStep::Join following) {
        if (!step.pipeline.isEmpty()) {
            step.join = result.steps.isEmpty() ? ShellStep::Join::First : nextJoin;
            result.steps.append(step);
        }
        step = ShellStep();
        nextJoin = following;
    };

    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (isBlank(c)) {
            endWord();
            continue;
        }
        if (c == u'#' && !inWord) {
            break;
        }
        if (c == u'\\') {
            if (i + 1 >= n)
                break; // a trailing backslash joins with nothing
            inWord = true;
            if (line.at(i + 1) != u'\n')
                word.append(line.at(i + 1));
            ++i;
            continue;
        }
        if (c == u'\'') {
            const qsizetype close = line.indexOf(u'\'', i + 1);
            if (close < 0)
                return fail(QStringLiteral("unterminated quoted string"));
            word.append(line.mid(i + 1, close - i - 1));
            inWord = true;
            i = close;
            continue;
        }
        if (c == u'"') {
            inWord = true;
            qsizetype j = i + 1;
            bool closed = false;
            for (; j < n; ++j) {
                const QChar d = line.at(j);
                if (d == u'"') {
                    closed = true;
                    break;
                }
                if (d == u'\\' && j + 1 < n) {
                    const QChar e = line.at(j + 1);
                    if (e == u'$' || e == u'`' || e == u'"' || e == u'\\') {
                        word.append(e);
                        ++j;
                        continue;
                    }
                    if (e == u'\n') {
                        ++j;
                        continue;
                    }
                }
                word.append(d);
            }
            if (!closed)
                return fail(QStringLiteral("unterminated quoted string"));
            i = j;
            continue;
        }
        if (c == u';') {
            if (!endCommand(QStringLiteral(";")))
                return fail(result.error);
            endStep(ShellStep::Join::Always);
            continue;
        }
        if (c == u'&' && i + 1 < n && line.at(i + 1) == u'&') {
            if (!endCommand(QStringLiteral("&&")))
                return fail(result.error);
            endStep(ShellStep::Join::IfOk);
            ++i;
            continue;
        }
        if (c == u'|') {
            const bool orOp = i + 1 < n && line.at(i + 1) == u'|';
            if (!endCommand(orOp ? QStringLiteral("||") : QStringLiteral("|")))
                return fail(result.error);
            if (orOp) {
                endStep(ShellStep::Join::IfFailed);
                ++i;
            }
            continue;
        }
        inWord = true;
        word.append(c);
    }
    endWord();
    if (!argv.isEmpty()) {
        step.pipeline.append(argv);
        argv.clear();
    } else if (!step.pipeline.isEmpty() || (nextJoin != ShellStep::Join::First && nextJoin != ShellStep::Join::Always)) {
        // "a |" or "a &&" with nothing after it
        return fail(QStringLiteral("unexpected end of input"));
    }
    endStep(ShellStep::Join::Always);
    return result;
}

QString shellQuote(const QString &word)
{
    QString out = QStringLiteral("'");
    for (QChar c : word) {
        if (c == u'\'')
            out += QStringLiteral("'\\''");
        else
            out += c;
    }
    out += u'\'';
    return out;
}

} // namespace qv::sim
