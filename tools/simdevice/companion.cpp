#include "companion.h"

#include <cstdio>

namespace qv::sim {

bool CompanionSession::parse(const QByteArray &line, QList<int> *numbers, bool *isTap)
{
    const QList<QByteArray> words = line.simplified().split(' ');
    if (words.isEmpty())
        return false;
    const QByteArray cmd = words.first().toLower();
    qsizetype want;
    if (cmd == "tap")
        want = 2;
    else if (cmd == "swipe")
        want = 5;
    else
        return false;
    if (words.size() != want + 1)
        return false;
    numbers->clear();
    for (qsizetype i = 1; i < words.size(); ++i) {
        bool ok = false;
        const int v = words[i].toInt(&ok);
        if (!ok || v < -100000 || v > 100000)
            return false;
        numbers->append(v);
    }
    *isTap = cmd == "tap";
    return true;
}

void CompanionSession::feed(const QByteArray &bytes)
{
    buf_.append(bytes);
    qsizetype nl;
    while ((nl = buf_.indexOf('\n')) >= 0) {
        line(buf_.left(nl));
        buf_.remove(0, nl + 1);
    }
    if (buf_.size() > kMaxLine)
        buf_.clear(); // a line that never ends is noise
}

void CompanionSession::line(const QByteArray &l)
{
    QList<int> n;
    bool isTap = false;
    if (l.trimmed().isEmpty())
        return;
    if (!parse(l, &n, &isTap)) {
        std::fprintf(stderr, "simdevice: companion ignored the line \"%s\"\n", l.trimmed().left(80).constData());
        return;
    }
    if (isTap)
        game_->tap(n[0], n[1]);
    else
        game_->swipe(n[0], n[1], n[2], n[3], n[4]);
}

} // namespace qv::sim
