#include "engine/stuckguard.h"

#include <QCryptographicHash>
#include <QSet>

namespace qv {

quint64 screenKey(const QImage &screen)
{
    if (screen.isNull())
        return 0;
    // 32 x 18 grey cells, 4 bits each: small animations and compression noise stay inside a
    // cell's step, a changed text or a dialog does not.
    const QImage small = screen.scaled(32, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_Grayscale8);
    QByteArray cells;
    cells.reserve(32 * 18);
    for (int y = 0; y < small.height(); ++y) {
        const uchar *row = small.constScanLine(y);
        for (int x = 0; x < small.width(); ++x)
            cells.append(char(row[x] >> 4));
    }
    const QByteArray h = QCryptographicHash::hash(cells, QCryptographicHash::Sha1);
    quint64 key = 0;
    for (int i = 0; i < 8; ++i)
        key = (key << 8) | quint8(h[i]);
    return key ? key : 1;
}

QString tapTarget(const QString &templateName, const QPoint &at)
{
    if (!templateName.isEmpty())
        return templateName;
    constexpr int kCell = 40;
    return QStringLiteral("(%1,%2)").arg(at.x() / kCell * kCell).arg(at.y() / kCell * kCell);
}

void ClickGuard::setLimit(int sameLimit)
{
    limit_ = qBound(2, sameLimit, 1000);
    taps_.clear();
}

bool ClickGuard::tapSent(const QString &target, quint64 screen)
{
    taps_.append({target, screen});
    // Only the taps since the screen last moved on count: at most two screens (a tap that opens
    // a dialog and one that closes it) and two targets.
    auto distinct = [this](bool screens) {
        QSet<QString> seen;
        for (const Tap &t : taps_)
            seen.insert(screens ? QString::number(t.screen) : t.target);
        return seen.size();
    };
    while (taps_.size() > 1 && (distinct(true) > 2 || distinct(false) > 2))
        taps_.removeFirst();
    const int limit = this->limit();
    while (taps_.size() > limit)
        taps_.removeFirst();
    if (taps_.size() < limit)
        return false;
    // Same target every time, or two targets strictly in turn.
    bool same = true, alternating = taps_[0].target != taps_[1].target;
    for (int i = 1; i < taps_.size(); ++i) {
        same = same && taps_[i].target == taps_[0].target;
        alternating = alternating && taps_[i].target == taps_[i % 2].target;
    }
    return same || alternating;
}

QStringList ClickGuard::lastTargets() const
{
    QStringList out;
    for (const Tap &t : taps_)
        out << t.target;
    return out;
}

bool ProgressGuard::tick(int tickSeconds, quint64 tapsSent, quint64 screen, int limitSeconds)
{
    // No picture at this moment (a capture in flight, or a failed one) is no sign of progress.
    if (screen == 0 && !first_)
        screen = screen_;
    if (first_ || tapsSent != taps_ || screen != screen_) {
        first_ = false;
        taps_ = tapsSent;
        screen_ = screen;
        idle_ = 0;
        return false;
    }
    idle_ += tickSeconds;
    if (limitSeconds <= 0 || idle_ < limitSeconds)
        return false;
    idle_ = 0;
    return true;
}

void ProgressGuard::reset()
{
    first_ = true;
    idle_ = 0;
}

} // namespace qv
