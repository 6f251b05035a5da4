#include "game.h"

#include <QBuffer>
#include <cmath>

namespace qv::sim {

namespace {
constexpr qint64 kForever = std::numeric_limits<qint64>::max();
}

Game::Game(Scenario scenario, TemplateStore *templates, Trace *trace, double timeScale, QObject *parent)
    : QObject(parent), scenario_(std::move(scenario)), templates_(templates), trace_(trace), renderer_(templates),
      scale_(timeScale > 0 && std::isfinite(timeScale) ? timeScale : 1.0)
{
    fallbackHome_.name = QStringLiteral("home");
    fallbackHome_.background = Qt::black;
    counters_ = scenario_.counters;
    for (const Overlay &o : scenario_.overlays) {
        OverlayState st;
        st.rng.seed(o.seed);
        if (o.trigger == Overlay::Trigger::At)
            st.nextDue = o.at;
        else if (o.trigger == Overlay::Trigger::Every)
            st.nextDue = o.every;
        else if (o.trigger == Overlay::Trigger::Random)
            st.nextDue = o.minMs + qint64(st.rng.bounded(quint64(o.maxMs - o.minMs + 1)));
        overlays_.append(st);
    }
    faultFired_ = QList<bool>(scenario_.faults.size(), false);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Game::update);
    clock_.start();

    running_ = scenario_.home.isEmpty() || scenario_.initial != scenario_.home;
    if (trace_)
        for (auto it = counters_.begin(); it != counters_.end(); ++it)
            trace_->counter(0, it.key(), it.value());
    enter(running_ ? scenario_.initial : scenario_.home, 0);
    update();
}

qint64 Game::now() const
{
    if (manual_ >= 0)
        return manual_;
    return qint64(double(clock_.nsecsElapsed()) / 1e6 / scale_);
}

int Game::realMs(qint64 gameMs) const
{
    if (gameMs <= 0)
        return 0;
    const double r = std::ceil(double(gameMs) * scale_);
    return int(qMin(r, double(std::numeric_limits<int>::max())));
}

const Screen *Game::current() const
{
    if (!running_) {
        const Screen *h = scenario_.home.isEmpty() ? nullptr : scenario_.screen(scenario_.home);
        return h ? h : &fallbackHome_;
    }
    const Screen *s = scenario_.screen(screen_);
    return s ? s : &fallbackHome_;
}

QString Game::screenName() const { return current()->name; }

bool Game::isFrozen() const { return frozenUntil_ >= 0; }

QString Game::activeOverlay() const
{
    return activeOverlay_ >= 0 ? scenario_.overlays[activeOverlay_].name : QString();
}

void Game::invalidate()
{
    dirty_ = true;
    png_.clear();
    raw_.clear();
}

void Game::enter(const QString &name, qint64 at)
{
    screen_ = name;
    enteredAt_ = at;
    afterFired_.clear();
    // A shared clock goes on when the screen before had timers on it too, and starts here otherwise.
    QHash<QString, qint64> clocks;
    for (const TimedTransition &tt : current()->after)
        if (!tt.clock.isEmpty() && !clocks.contains(tt.clock))
            clocks.insert(tt.clock, clocks_.value(tt.clock, at));
    clocks_ = clocks;
    invalidate();
    if (trace_)
        trace_->screen(at, current()->name);
    if (activeOverlay_ >= 0 && !overlayAllowedHere(scenario_.overlays[activeOverlay_]))
        hideOverlay(at);
    for (int i = 0; i < scenario_.overlays.size(); ++i) {
        const Overlay &o = scenario_.overlays[i];
        if (o.trigger == Overlay::Trigger::OnEnter && o.onEnter == current()->name)
            overlays_[i].pending = true;
    }
    for (int i = 0; i < scenario_.faults.size(); ++i) {
        const Fault &f = scenario_.faults[i];
        if (f.trigger == Fault::Trigger::OnEnter && f.onEnter == current()->name && (!faultFired_[i] || f.repeat))
            fireFault(i, at);
    }
    showPendingOverlay(at);
}

void Game::setCounter(const QString &name, qint64 value, qint64 at)
{
    if (counters_.contains(name) && counters_.value(name) == value)
        return;
    counters_[name] = value;
    invalidate();
    if (trace_)
        trace_->counter(at, name, value);
}

void Game::apply(const Action &a, qint64 at)
{
    for (auto it = a.set.begin(); it != a.set.end(); ++it)
        setCounter(it.key(), it.value(), at);
    for (auto it = a.add.begin(); it != a.add.end(); ++it)
        setCounter(it.key(), counters_.value(it.key(), 0) + it.value(), at);
    if (a.closeOverlay)
        hideOverlay(at);
    if (a.closeGame) {
        closeGame(at);
        return;
    }
    if (a.launchGame && !running_) {
        running_ = true;
        enter(scenario_.launch, at);
        return;
    }
    if (a.gotoScreen.isEmpty() || !running_)
        return;
    // Nothing to return to when the game started on a dialog: it stays.
    const QString target = a.gotoScreen == kPreviousScreen ? opener_ : a.gotoScreen;
    if (target.isEmpty())
        return;
    // A dialog opened from another dialog (the shop from the out-of-energy one) still returns to
    // the screen under both.
    const Screen *from = current();
    const QString fromName = from != &fallbackHome_ && !from->dialog ? from->name : QString();
    enter(target, at);
    if (!current()->dialog)
        opener_.clear();
    else if (!fromName.isEmpty())
        opener_ = fromName;
}

bool Game::overlayAllowedHere(const Overlay &o) const
{
    if (!running_)
        return false;
    return o.screens.isEmpty() || o.screens.contains(screen_);
}

void Game::showPendingOverlay(qint64 at)
{
    if (activeOverlay_ >= 0 || isFrozen())
        return;
    for (int i = 0; i < scenario_.overlays.size(); ++i) {
        if (overlays_[i].pending && overlayAllowedHere(scenario_.overlays[i])) {
            overlays_[i].pending = false;
            activeOverlay_ = i;
            invalidate();
            if (trace_)
                trace_->write(at, QStringLiteral("overlay"),
                              {{QStringLiteral("name"), scenario_.overlays[i].name}, {QStringLiteral("shown"), true}});
            return;
        }
    }
}

void Game::hideOverlay(qint64 at)
{
    if (activeOverlay_ < 0)
        return;
    const QString name = scenario_.overlays[activeOverlay_].name;
    activeOverlay_ = -1;
    invalidate();
    if (trace_)
        trace_->write(at, QStringLiteral("overlay"), {{QStringLiteral("name"), name}, {QStringLiteral("shown"), false}});
    showPendingOverlay(at);
}

void Game::closeGame(qint64 at)
{
    frozenUntil_ = -1;
    frozenImage_ = QImage();
    frozenPng_.clear();
    frozenRaw_.clear();
    for (OverlayState &o : overlays_)
        o.pending = false;
    if (activeOverlay_ >= 0)
        hideOverlay(at);
    if (!running_)
        return;
    running_ = false;
    opener_.clear();
    enter(scenario_.home, at);
}

void Game::fireFault(int index, qint64 at)
{
    const Fault &f = scenario_.faults[index];
    faultFired_[index] = true;
    if (trace_)
        trace_->fault(at, faultKindName(f.kind));
    switch (f.kind) {
    case Fault::Kind::Freeze:
        if (!isFrozen()) {
            frozenImage_ = image();
            frozenPng_.clear();
            frozenRaw_.clear();
            frozenSince_ = at;
        }
        frozenUntil_ = f.ms > 0 ? at + f.ms : kForever;
        break;
    case Fault::Kind::Drop:
        Q_EMIT dropConnections(f.ms);
        break;
    case Fault::Kind::Garbage:
    case Fault::Kind::Truncated:
    case Fault::Kind::Error:
        captureFaults_.append({f.kind, f.count, f.text});
        break;
    }
}

void Game::update()
{
    if (updating_)
        return;
    updating_ = true;
    const qint64 t = now();
    // Bounded so that a scenario looping on itself with "ms": 0 cannot hang the device.
    for (int round = 0; round < 1000; ++round) {
        bool changed = false;
        if (frozenUntil_ >= 0 && frozenUntil_ <= t) {
            const qint64 at = frozenUntil_;
            frozenUntil_ = -1;
            frozenImage_ = QImage();
            frozenPng_.clear();
            frozenRaw_.clear();
            // Time stood still for the game while it was frozen.
            enteredAt_ += at - qMax(frozenSince_, enteredAt_);
            for (qint64 &started : clocks_)
                started += at - qMax(frozenSince_, started);
            invalidate();
            showPendingOverlay(at);
            changed = true;
        }
        for (int i = 0; i < scenario_.faults.size(); ++i) {
            const Fault &f = scenario_.faults[i];
            if (f.trigger == Fault::Trigger::At && !faultFired_[i] && f.at <= t) {
                fireFault(i, f.at);
                changed = true;
            }
        }
        for (int i = 0; i < scenario_.overlays.size(); ++i) {
            const Overlay &o = scenario_.overlays[i];
            OverlayState &st = overlays_[i];
            if (o.trigger == Overlay::Trigger::At && !st.fired && st.nextDue <= t) {
                st.fired = st.pending = true;
                changed = true;
            } else if (o.trigger == Overlay::Trigger::Every && st.nextDue <= t) {
                st.pending = true;
                st.nextDue += o.every * ((t - st.nextDue) / o.every + 1);
                changed = true;
            } else if (o.trigger == Overlay::Trigger::Random && st.nextDue <= t) {
                st.pending = true;
                while (st.nextDue <= t)
                    st.nextDue += o.minMs + qint64(st.rng.bounded(quint64(o.maxMs - o.minMs + 1)));
                changed = true;
            }
        }
        if (changed)
            showPendingOverlay(t);
        if (running_ && !isFrozen()) {
            const Screen *s = current();
            for (int i = 0; i < s->after.size(); ++i) {
                const TimedTransition &tt = s->after[i];
                const qint64 due = dueAt(tt);
                if (afterFired_.contains(i) || due > t)
                    continue;
                afterFired_.append(i);
                changed = true;
                if (std::all_of(tt.conditions.begin(), tt.conditions.end(),
                                [&](const Condition &c) { return c.holds(counters_); })) {
                    // A shared clock's timer may have fallen due before this screen showed.
                    const qint64 at = qMax(due, enteredAt_);
                    if (!tt.clock.isEmpty())
                        clocks_[tt.clock] = at;
                    apply(tt.action, at);
                    break; // the screen may have changed: look again
                }
            }
        }
        if (!changed)
            break;
    }
    updating_ = false;
    schedule();
}

void Game::schedule()
{
    const qint64 t = now();
    qint64 due = kForever;
    if (frozenUntil_ >= 0)
        due = qMin(due, frozenUntil_);
    for (int i = 0; i < scenario_.faults.size(); ++i)
        if (scenario_.faults[i].trigger == Fault::Trigger::At && !faultFired_[i])
            due = qMin(due, scenario_.faults[i].at);
    for (int i = 0; i < scenario_.overlays.size(); ++i) {
        const Overlay &o = scenario_.overlays[i];
        if ((o.trigger == Overlay::Trigger::At && !overlays_[i].fired) || o.trigger == Overlay::Trigger::Every
            || o.trigger == Overlay::Trigger::Random)
            due = qMin(due, overlays_[i].nextDue);
    }
    if (running_ && !isFrozen()) {
        const Screen *s = current();
        for (int i = 0; i < s->after.size(); ++i)
            if (!afterFired_.contains(i))
                due = qMin(due, dueAt(s->after[i]));
    }
    if (due == kForever) {
        timer_.stop();
        return;
    }
    // Long waits are re-checked at least every minute of real time.
    timer_.start(qMin(realMs(qMax<qint64>(0, due - t) + 1), 60000));
}

qint64 Game::dueAt(const TimedTransition &tt) const
{
    return (tt.clock.isEmpty() ? enteredAt_ : clocks_.value(tt.clock, enteredAt_)) + tt.ms;
}

QImage Game::image()
{
    update();
    if (dirty_ || image_.isNull()) {
        QList<const Overlay *> shown;
        if (activeOverlay_ >= 0)
            shown.append(&scenario_.overlays[activeOverlay_]);
        image_ = renderer_.render(*current(), shown, counters_);
        dirty_ = false;
        png_.clear();
        raw_.clear();
    }
    return image_;
}

QByteArray Game::png()
{
    const QImage img = image();
    if (png_.isEmpty()) {
        QBuffer buf(&png_);
        buf.open(QIODevice::WriteOnly);
        img.convertToFormat(QImage::Format_RGB888).save(&buf, "PNG", 1);
    }
    return png_;
}

QByteArray Game::raw()
{
    // Kept like the PNG: a picture is converted once, however often it is asked for.
    const QImage img = image();
    if (raw_.isEmpty())
        raw_ = rawScreencap(img);
    return raw_;
}

QByteArray Game::rawScreencap(const QImage &img)
{
    const QImage rgba = img.convertToFormat(QImage::Format_RGBA8888);
    QByteArray out;
    out.reserve(12 + rgba.width() * rgba.height() * 4);
    auto le = [&out](quint32 v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        out.append(b, 4);
    };
    le(quint32(rgba.width()));
    le(quint32(rgba.height()));
    le(1); // PIXEL_FORMAT_RGBA_8888
    for (int y = 0; y < rgba.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), rgba.width() * 4);
    return out;
}

QByteArray Game::screencap(bool asPng)
{
    update();
    ++screencaps_;
    const qint64 t = now();
    for (int i = 0; i < scenario_.faults.size(); ++i) {
        const Fault &f = scenario_.faults[i];
        if (f.trigger == Fault::Trigger::AfterScreencaps && !faultFired_[i] && screencaps_ > f.afterScreencaps)
            fireFault(i, t);
    }
    if (!captureFaults_.isEmpty()) {
        CaptureFault &cf = captureFaults_.first();
        QByteArray out;
        if (cf.kind == Fault::Kind::Error) {
            out = cf.text.toUtf8();
        } else if (cf.kind == Fault::Kind::Garbage) {
            out.resize(4096);
            for (char &c : out)
                c = char(garbage_.bounded(256));
        } else {
            const QByteArray whole = asPng ? png() : raw();
            out = whole.left(whole.size() / 2);
        }
        if (--cf.remaining <= 0)
            captureFaults_.removeFirst();
        return out;
    }
    if (isFrozen()) {
        if (!asPng) {
            if (frozenRaw_.isEmpty())
                frozenRaw_ = rawScreencap(frozenImage_);
            return frozenRaw_;
        }
        if (frozenPng_.isEmpty()) {
            QBuffer buf(&frozenPng_);
            buf.open(QIODevice::WriteOnly);
            frozenImage_.convertToFormat(QImage::Format_RGB888).save(&buf, "PNG", 1);
        }
        return frozenPng_;
    }
    return asPng ? png() : raw();
}

bool Game::tapAreas(const QList<TapArea> &areas, int x, int y, QString *target, qint64 at)
{
    for (const TapArea &a : areas) {
        if (!a.rect.contains(x, y))
            continue;
        *target = a.name;
        const bool ok = std::all_of(a.conditions.begin(), a.conditions.end(),
                                    [&](const Condition &c) { return c.holds(counters_); });
        if (ok)
            apply(a.action, at);
        else if (a.otherwise)
            apply(*a.otherwise, at);
        return true;
    }
    return false;
}

QString Game::tap(int x, int y)
{
    update();
    const qint64 t = now();
    QString target;
    if (!isFrozen()) {
        bool taken = false;
        if (activeOverlay_ >= 0) {
            const Overlay &o = scenario_.overlays[activeOverlay_];
            taken = tapAreas(o.taps, x, y, &target, t) || o.modal;
        }
        if (!taken)
            tapAreas(current()->taps, x, y, &target, t);
    }
    if (trace_)
        trace_->tap(t, x, y, target);
    update();
    return target;
}

void Game::swipe(int x1, int y1, int x2, int y2, int ms)
{
    if (x1 == x2 && y1 == y2) {
        tap(x1, y1);
        return;
    }
    update();
    if (trace_)
        trace_->swipe(now(), x1, y1, x2, y2, ms);
}

void Game::keyevent(int code)
{
    update();
    if (isFrozen() || (code != 4 && code != 111))
        return;
    const qint64 t = now();
    if (activeOverlay_ >= 0)
        hideOverlay(t);
    else if (running_ && current()->back)
        apply(*current()->back, t);
    update();
}

bool Game::launch(const QString &package)
{
    if (!scenario_.packages.contains(package))
        return false;
    update();
    if (package == scenario_.package && !running_) {
        running_ = true;
        enter(scenario_.launch, now());
        update();
    }
    return true;
}

void Game::forceStop(const QString &package)
{
    update();
    if (package == scenario_.package)
        closeGame(now());
    update();
}

bool Game::clearData(const QString &package)
{
    if (!scenario_.packages.contains(package))
        return false;
    forceStop(package);
    if (package == scenario_.package) {
        const qint64 t = now();
        for (const QString &name : counters_.keys())
            if (!scenario_.counters.contains(name) && !scenario_.keptCounters.contains(name))
                setCounter(name, 0, t);
        for (auto it = scenario_.counters.begin(); it != scenario_.counters.end(); ++it)
            if (!scenario_.keptCounters.contains(it.key()))
                setCounter(it.key(), it.value(), t);
        for (auto it = scenario_.clearedCounters.begin(); it != scenario_.clearedCounters.end(); ++it)
            setCounter(it.key(), it.value(), t);
    }
    return true;
}

void Game::powerOff()
{
    update();
    closeGame(now());
    Q_EMIT dropConnections(scenario_.rebootMs);
}

} // namespace qv::sim
