#include "scenario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace qv::sim {

bool Condition::holds(const QMap<QString, qint64> &counters) const
{
    const qint64 v = counters.value(counter, 0);
    if (op == u"<") return v < value;
    if (op == u"<=") return v <= value;
    if (op == u"==") return v == value;
    if (op == u"!=") return v != value;
    if (op == u">=") return v >= value;
    if (op == u">") return v > value;
    return false;
}

QString faultKindName(Fault::Kind kind)
{
    switch (kind) {
    case Fault::Kind::Freeze: return QStringLiteral("freeze");
    case Fault::Kind::Drop: return QStringLiteral("drop");
    case Fault::Kind::Garbage: return QStringLiteral("garbage");
    case Fault::Kind::Truncated: return QStringLiteral("truncated");
    case Fault::Kind::Error: return QStringLiteral("error");
    }
    return {};
}

const Screen *Scenario::screen(const QString &name) const
{
    for (const Screen &s : screens)
        if (s.name == name)
            return &s;
    return nullptr;
}

namespace {

// Parse failures carry the JSON path of the bad entry.
struct ParseError {
    QString message;
};

[[noreturn]] void fail(const QString &path, const QString &what)
{
    throw ParseError{path + QStringLiteral(": ") + what};
}

void checkKeys(const QJsonObject &o, const QString &path, std::initializer_list<const char *> allowed)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool known = false;
        for (const char *k : allowed)
            if (it.key() == QLatin1String(k))
                known = true;
        if (!known)
            fail(path, QStringLiteral("unknown key \"%1\"").arg(it.key()));
    }
}

QJsonObject object(const QJsonValue &v, const QString &path)
{
    if (!v.isObject())
        fail(path, QStringLiteral("expected an object"));
    return v.toObject();
}

QJsonArray array(const QJsonValue &v, const QString &path)
{
    if (!v.isArray())
        fail(path, QStringLiteral("expected a list"));
    return v.toArray();
}

QString string(const QJsonValue &v, const QString &path)
{
    if (!v.isString())
        fail(path, QStringLiteral("expected a text"));
    return v.toString();
}

// Numbers a scenario may give. Screen coordinates stay well inside int, so that sums and
// differences of them cannot overflow; a count or a size that would make the phone allocate or
// loop without end is refused where it is read.
constexpr qint64 kMaxCoordinate = 100000;
constexpr qint64 kMaxWhole = qint64(1) << 53; // every whole number up to here is exact in JSON's double
constexpr qint64 kMaxPlaceholderSide = 4096;
constexpr qint64 kMaxFaultCount = 1000000;

qint64 integer(const QJsonValue &v, const QString &path, qint64 min = -kMaxWhole, qint64 max = kMaxWhole)
{
    // Checked on the double first: converting one beyond 64 bits to an integer is undefined.
    const double d = v.toDouble();
    if (!v.isDouble() || !(d >= double(-kMaxWhole) && d <= double(kMaxWhole)) || d != double(qint64(d)))
        fail(path, QStringLiteral("expected a whole number"));
    const qint64 n = qint64(d);
    if (n < min)
        fail(path, QStringLiteral("must be at least %1").arg(min));
    if (n > max)
        fail(path, QStringLiteral("must be at most %1").arg(max));
    return n;
}

int coordinate(const QJsonValue &v, const QString &path)
{
    return int(integer(v, path, -kMaxCoordinate, kMaxCoordinate));
}

bool boolean(const QJsonValue &v, const QString &path)
{
    if (!v.isBool())
        fail(path, QStringLiteral("expected true or false"));
    return v.toBool();
}

QRect rect(const QJsonValue &v, const QString &path)
{
    const QJsonArray a = array(v, path);
    if (a.size() != 4)
        fail(path, QStringLiteral("expected [x1, y1, x2, y2]"));
    const int x1 = coordinate(a[0], path), y1 = coordinate(a[1], path);
    const int x2 = coordinate(a[2], path), y2 = coordinate(a[3], path);
    if (x2 < x1 || y2 < y1)
        fail(path, QStringLiteral("x2 and y2 must not be less than x1 and y1"));
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QPoint point(const QJsonValue &v, const QString &path)
{
    const QJsonArray a = array(v, path);
    if (a.size() != 2)
        fail(path, QStringLiteral("expected [x, y]"));
    return QPoint(coordinate(a[0], path), coordinate(a[1], path));
}

QColor color(const QJsonValue &v, const QString &path)
{
    const QColor c(string(v, path));
    if (!c.isValid())
        fail(path, QStringLiteral("not a colour (use \"#rrggbb\" or a colour name)"));
    return c;
}

Condition condition(const QJsonValue &v, const QString &path)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*(<=|>=|==|!=|<|>)\\s*(-?\\d+)\\s*$"));
    const auto m = re.match(string(v, path));
    if (!m.hasMatch())
        fail(path, QStringLiteral("expected a condition like \"energy >= 3\""));
    bool ok = false;
    Condition c{m.captured(1), m.captured(2), m.captured(3).toLongLong(&ok)};
    if (!ok)
        fail(path, QStringLiteral("number out of range"));
    return c;
}

QList<Condition> conditions(const QJsonValue &v, const QString &path)
{
    QList<Condition> out;
    if (v.isUndefined())
        return out;
    if (v.isString()) {
        out.append(condition(v, path));
        return out;
    }
    const QJsonArray a = array(v, path);
    for (qsizetype i = 0; i < a.size(); ++i)
        out.append(condition(a[i], QStringLiteral("%1[%2]").arg(path).arg(i)));
    return out;
}

QMap<QString, qint64> counterMap(const QJsonValue &v, const QString &path)
{
    QMap<QString, qint64> out;
    if (v.isUndefined())
        return out;
    const QJsonObject o = object(v, path);
    for (auto it = o.begin(); it != o.end(); ++it)
        out.insert(it.key(), integer(it.value(), path + u'.' + it.key()));
    return out;
}

// The action keys may sit directly in a tap area or timer, or in an "else" object.
Action action(const QJsonObject &o, const QString &path)
{
    Action a;
    if (o.contains(u"goto"))
        a.gotoScreen = string(o[u"goto"], path + QStringLiteral(".goto"));
    a.add = counterMap(o[u"add"], path + QStringLiteral(".add"));
    a.set = counterMap(o[u"set"], path + QStringLiteral(".set"));
    if (o.contains(u"close"))
        a.closeOverlay = boolean(o[u"close"], path + QStringLiteral(".close"));
    if (o.contains(u"launch"))
        a.launchGame = boolean(o[u"launch"], path + QStringLiteral(".launch"));
    if (o.contains(u"close_game"))
        a.closeGame = boolean(o[u"close_game"], path + QStringLiteral(".close_game"));
    return a;
}

#define ACTION_KEYS "goto", "add", "set", "close", "launch", "close_game"

Element element(const QJsonValue &v, const QString &path)
{
    const QJsonObject o = object(v, path);
    Element e;
    if (o.contains(u"template")) {
        checkKeys(o, path, {"template", "at", "in", "size", "if"});
        e.kind = Element::Kind::Template;
        e.templateName = string(o[u"template"], path + QStringLiteral(".template"));
        if (e.templateName.isEmpty() || e.templateName.contains(u'/') || e.templateName.contains(u'\\')
            || e.templateName.startsWith(u'.'))
            fail(path + QStringLiteral(".template"), QStringLiteral("a template is a plain file name"));
        if (o.contains(u"at") == o.contains(u"in"))
            fail(path, QStringLiteral("a template needs exactly one of \"at\" and \"in\""));
        if (o.contains(u"at")) {
            e.at = point(o[u"at"], path + QStringLiteral(".at"));
        } else {
            e.rect = rect(o[u"in"], path + QStringLiteral(".in"));
            e.centred = true;
        }
        if (o.contains(u"size")) {
            const QPoint s = point(o[u"size"], path + QStringLiteral(".size"));
            if (s.x() < 1 || s.y() < 1)
                fail(path + QStringLiteral(".size"), QStringLiteral("must be positive"));
            if (s.x() > kMaxPlaceholderSide || s.y() > kMaxPlaceholderSide)
                fail(path + QStringLiteral(".size"), QStringLiteral("must be at most %1 x %1").arg(kMaxPlaceholderSide));
            e.placeholderSize = QSize(s.x(), s.y());
        } else if (e.centred) {
            if (e.rect.width() > kMaxPlaceholderSide || e.rect.height() > kMaxPlaceholderSide)
                fail(path + QStringLiteral(".in"), QStringLiteral("is larger than %1 x %1").arg(kMaxPlaceholderSide));
            e.placeholderSize = QSize(qMax(1, e.rect.width() - 4), qMax(1, e.rect.height() - 4));
        }
    } else if (o.contains(u"text")) {
        checkKeys(o, path, {"text", "rect", "size", "color", "bold", "align", "if"});
        e.kind = Element::Kind::Text;
        e.text = string(o[u"text"], path + QStringLiteral(".text"));
        e.rect = rect(o[u"rect"], path + QStringLiteral(".rect"));
        if (o.contains(u"size"))
            e.size = int(integer(o[u"size"], path + QStringLiteral(".size"), 1, 2000));
        if (o.contains(u"color"))
            e.color = color(o[u"color"], path + QStringLiteral(".color"));
        if (o.contains(u"bold"))
            e.bold = boolean(o[u"bold"], path + QStringLiteral(".bold"));
        const QString align = o.contains(u"align") ? string(o[u"align"], path + QStringLiteral(".align")) : QStringLiteral("left");
        if (align == u"left")
            e.align = Qt::AlignLeft | Qt::AlignVCenter;
        else if (align == u"center")
            e.align = Qt::AlignHCenter | Qt::AlignVCenter;
        else if (align == u"right")
            e.align = Qt::AlignRight | Qt::AlignVCenter;
        else
            fail(path + QStringLiteral(".align"), QStringLiteral("expected \"left\", \"center\" or \"right\""));
    } else if (o.contains(u"box")) {
        checkKeys(o, path, {"box", "color", "if"});
        e.kind = Element::Kind::Box;
        e.rect = rect(o[u"box"], path + QStringLiteral(".box"));
        e.color = o.contains(u"color") ? color(o[u"color"], path + QStringLiteral(".color")) : QColor(Qt::black);
    } else {
        fail(path, QStringLiteral("an element needs \"template\", \"text\" or \"box\""));
    }
    e.conditions = conditions(o[u"if"], path + QStringLiteral(".if"));
    return e;
}

QList<Element> elements(const QJsonValue &v, const QString &path)
{
    QList<Element> out;
    if (v.isUndefined())
        return out;
    const QJsonArray a = array(v, path);
    for (qsizetype i = 0; i < a.size(); ++i)
        out.append(element(a[i], QStringLiteral("%1[%2]").arg(path).arg(i)));
    return out;
}

QList<TapArea> taps(const QJsonValue &v, const QString &path)
{
    QList<TapArea> out;
    if (v.isUndefined())
        return out;
    const QJsonArray a = array(v, path);
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString p = QStringLiteral("%1[%2]").arg(path).arg(i);
        const QJsonObject o = object(a[i], p);
        checkKeys(o, p, {"name", "rect", "if", "else", ACTION_KEYS});
        TapArea t;
        t.rect = rect(o[u"rect"], p + QStringLiteral(".rect"));
        t.name = o.contains(u"name") ? string(o[u"name"], p + QStringLiteral(".name"))
                                     : QStringLiteral("tap%1").arg(i);
        t.conditions = conditions(o[u"if"], p + QStringLiteral(".if"));
        t.action = action(o, p);
        if (o.contains(u"else")) {
            const QJsonObject e = object(o[u"else"], p + QStringLiteral(".else"));
            checkKeys(e, p + QStringLiteral(".else"), {ACTION_KEYS});
            t.otherwise = action(e, p + QStringLiteral(".else"));
        }
        out.append(t);
    }
    return out;
}

// `onDialog`: the action belongs to a dialog screen, the only kind that knows where it was opened from.
void checkAction(const Action &a, const Scenario &s, const QString &path, bool onDialog)
{
    if (a.gotoScreen == kPreviousScreen) {
        if (!onDialog)
            fail(path, QStringLiteral("\"%1\" is only for the screens marked \"dialog\": true").arg(kPreviousScreen));
        return;
    }
    if (!a.gotoScreen.isEmpty() && !s.screen(a.gotoScreen))
        fail(path, QStringLiteral("no screen named \"%1\"").arg(a.gotoScreen));
}

// A file's additions to a screen that may be defined in another file.
struct Extension {
    QString screen;
    QList<Element> elements;
    QList<TapArea> taps;
};

// One file's content, and after merging that of the files it includes. Single values stay unset
// when the file does not give them, so that an includer's own value wins over its includes'.
struct Part {
    std::optional<QString> name, package, home, launch, initial;
    std::optional<qint64> rebootMs;
    QMap<QString, qint64> counters;
    QMap<QString, qint64> clearedCounters;
    QSet<QString> keptCounters;
    QMap<QString, QString> props;
    std::optional<QMap<QString, QString>> packages;
    QList<Screen> screens;
    QList<Overlay> overlays;
    QList<Fault> faults;
    QList<Extension> extensions;
    // Where each entry comes from: the file's name for the duplicate-name errors, and the prefix
    // that places an entry's index in its own file ("dungeons.json: screens[3]").
    struct Origin {
        QString file;
        QString prefix;
        qsizetype index = 0;
        QString place(const char *list) const { return QStringLiteral("%1%2[%3]").arg(prefix, QLatin1String(list)).arg(index); }
    };
    QList<Origin> screenFrom, overlayFrom, faultFrom, extensionFrom;
    QMap<QString, QString> counterFile, propFile, packageFile;
    QMap<QString, QString> namedOverlayFile; // overlays without a name get a positional one and are not compared
};

// A file's own keys; "include" is handled by the Loader.
Part parseContent(const QJsonObject &root, const QString &baseDir, const QString &file, const QString &prefix)
{
    checkKeys(root, QStringLiteral("scenario"),
              {"include", "name", "package", "home", "launch", "initial", "reboot_ms", "counters", "cleared_counters",
               "kept_counters", "props", "packages", "screens", "overlays", "faults", "extend"});
    Part s;
    if (root.contains(u"name"))
        s.name = string(root[u"name"], QStringLiteral("name"));
    if (root.contains(u"package"))
        s.package = string(root[u"package"], QStringLiteral("package"));
    if (root.contains(u"home"))
        s.home = string(root[u"home"], QStringLiteral("home"));
    if (root.contains(u"launch"))
        s.launch = string(root[u"launch"], QStringLiteral("launch"));
    if (root.contains(u"initial"))
        s.initial = string(root[u"initial"], QStringLiteral("initial"));
    if (root.contains(u"reboot_ms"))
        s.rebootMs = integer(root[u"reboot_ms"], QStringLiteral("reboot_ms"), 0);
    s.counters = counterMap(root[u"counters"], QStringLiteral("counters"));
    s.clearedCounters = counterMap(root[u"cleared_counters"], QStringLiteral("cleared_counters"));
    if (root.contains(u"kept_counters")) {
        const QJsonValue kept = root[u"kept_counters"];
        if (!kept.isArray())
            fail(QStringLiteral("kept_counters"), QStringLiteral("expected a list of counter names"));
        const QJsonArray names = kept.toArray();
        for (qsizetype i = 0; i < names.size(); ++i)
            s.keptCounters.insert(string(names[i], QStringLiteral("kept_counters[%1]").arg(i)));
    }
    for (auto it = s.counters.cbegin(); it != s.counters.cend(); ++it)
        s.counterFile.insert(it.key(), file);

    if (root.contains(u"props")) {
        const QJsonObject o = object(root[u"props"], QStringLiteral("props"));
        for (auto it = o.begin(); it != o.end(); ++it) {
            s.props.insert(it.key(), string(it.value(), QStringLiteral("props.") + it.key()));
            s.propFile.insert(it.key(), file);
        }
    }
    if (root.contains(u"packages")) {
        const QJsonObject o = object(root[u"packages"], QStringLiteral("packages"));
        s.packages.emplace();
        for (auto it = o.begin(); it != o.end(); ++it) {
            s.packages->insert(it.key(), string(it.value(), QStringLiteral("packages.") + it.key()));
            s.packageFile.insert(it.key(), file);
        }
    }

    const QJsonArray screens = root.contains(u"screens") ? array(root[u"screens"], QStringLiteral("screens")) : QJsonArray();
    QSet<QString> names;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QString p = QStringLiteral("screens[%1]").arg(i);
        const QJsonObject o = object(screens[i], p);
        checkKeys(o, p, {"name", "background", "picture", "elements", "taps", "after", "back", "dialog"});
        Screen sc;
        sc.name = string(o[u"name"], p + QStringLiteral(".name"));
        if (sc.name.isEmpty() || names.contains(sc.name))
            fail(p + QStringLiteral(".name"), QStringLiteral("screen names must be unique and not empty"));
        // "@previous" and any later target of its kind must not be taken for a screen.
        if (sc.name.startsWith(u'@'))
            fail(p + QStringLiteral(".name"), QStringLiteral("names starting with \"@\" are reserved"));
        names.insert(sc.name);
        if (o.contains(u"dialog"))
            sc.dialog = boolean(o[u"dialog"], p + QStringLiteral(".dialog"));
        if (o.contains(u"background"))
            sc.background = color(o[u"background"], p + QStringLiteral(".background"));
        if (o.contains(u"picture")) {
            const QString f = string(o[u"picture"], p + QStringLiteral(".picture"));
            sc.backgroundImage = QDir(baseDir).absoluteFilePath(f);
            if (!QFileInfo::exists(sc.backgroundImage))
                fail(p + QStringLiteral(".picture"), QStringLiteral("file not found: ") + sc.backgroundImage);
        }
        sc.elements = elements(o[u"elements"], p + QStringLiteral(".elements"));
        sc.taps = taps(o[u"taps"], p + QStringLiteral(".taps"));
        if (o.contains(u"after")) {
            QJsonArray a = o[u"after"].isObject() ? QJsonArray{o[u"after"]} : array(o[u"after"], p + QStringLiteral(".after"));
            for (qsizetype j = 0; j < a.size(); ++j) {
                const QString q = QStringLiteral("%1.after[%2]").arg(p).arg(j);
                const QJsonObject t = object(a[j], q);
                checkKeys(t, q, {"ms", "clock", "if", ACTION_KEYS});
                TimedTransition tt;
                tt.ms = integer(t[u"ms"], q + QStringLiteral(".ms"), 0);
                if (t.contains(u"clock")) {
                    tt.clock = string(t[u"clock"], q + QStringLiteral(".clock"));
                    if (tt.clock.isEmpty())
                        fail(q + QStringLiteral(".clock"), QStringLiteral("must not be empty"));
                }
                tt.conditions = conditions(t[u"if"], q + QStringLiteral(".if"));
                tt.action = action(t, q);
                sc.after.append(tt);
            }
        }
        if (o.contains(u"back")) {
            const QJsonObject b = object(o[u"back"], p + QStringLiteral(".back"));
            checkKeys(b, p + QStringLiteral(".back"), {ACTION_KEYS});
            sc.back = action(b, p + QStringLiteral(".back"));
        }
        s.screens.append(sc);
        s.screenFrom.append({file, prefix, i});
    }

    if (root.contains(u"overlays")) {
        const QJsonArray a = array(root[u"overlays"], QStringLiteral("overlays"));
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString p = QStringLiteral("overlays[%1]").arg(i);
            const QJsonObject o = object(a[i], p);
            checkKeys(o, p, {"name", "screens", "at", "every", "random", "on_enter", "modal", "elements", "taps"});
            Overlay ov;
            if (o.contains(u"name")) {
                ov.name = string(o[u"name"], p + QStringLiteral(".name"));
                s.namedOverlayFile.insert(ov.name, file);
            } else {
                ov.name = QStringLiteral("overlay%1").arg(i);
            }
            if (o.contains(u"screens")) {
                const QJsonArray sa = array(o[u"screens"], p + QStringLiteral(".screens"));
                for (qsizetype j = 0; j < sa.size(); ++j)
                    ov.screens.append(string(sa[j], QStringLiteral("%1.screens[%2]").arg(p).arg(j)));
            }
            int triggers = 0;
            if (o.contains(u"at")) {
                ++triggers;
                ov.trigger = Overlay::Trigger::At;
                ov.at = integer(o[u"at"], p + QStringLiteral(".at"), 0);
            }
            if (o.contains(u"every")) {
                ++triggers;
                ov.trigger = Overlay::Trigger::Every;
                ov.every = integer(o[u"every"], p + QStringLiteral(".every"), 1);
            }
            if (o.contains(u"random")) {
                ++triggers;
                ov.trigger = Overlay::Trigger::Random;
                const QString q = p + QStringLiteral(".random");
                const QJsonObject r = object(o[u"random"], q);
                checkKeys(r, q, {"min_ms", "max_ms", "seed"});
                ov.minMs = integer(r[u"min_ms"], q + QStringLiteral(".min_ms"), 1);
                ov.maxMs = integer(r[u"max_ms"], q + QStringLiteral(".max_ms"), ov.minMs);
                if (r.contains(u"seed"))
                    ov.seed = quint32(integer(r[u"seed"], q + QStringLiteral(".seed"), 0, std::numeric_limits<quint32>::max()));
            }
            if (o.contains(u"on_enter")) {
                ++triggers;
                ov.trigger = Overlay::Trigger::OnEnter;
                ov.onEnter = string(o[u"on_enter"], p + QStringLiteral(".on_enter"));
            }
            if (triggers != 1)
                fail(p, QStringLiteral("an overlay needs exactly one of \"at\", \"every\", \"random\", \"on_enter\""));
            if (o.contains(u"modal"))
                ov.modal = boolean(o[u"modal"], p + QStringLiteral(".modal"));
            ov.elements = elements(o[u"elements"], p + QStringLiteral(".elements"));
            ov.taps = taps(o[u"taps"], p + QStringLiteral(".taps"));
            s.overlays.append(ov);
            s.overlayFrom.append({file, prefix, i});
        }
    }

    if (root.contains(u"faults")) {
        const QJsonArray a = array(root[u"faults"], QStringLiteral("faults"));
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString p = QStringLiteral("faults[%1]").arg(i);
            const QJsonObject o = object(a[i], p);
            checkKeys(o, p, {"kind", "at", "after_screencaps", "on_enter", "repeat", "ms", "count", "text"});
            Fault f;
            const QString kind = string(o[u"kind"], p + QStringLiteral(".kind"));
            bool known = false;
            for (auto k : {Fault::Kind::Freeze, Fault::Kind::Drop, Fault::Kind::Garbage, Fault::Kind::Truncated,
                           Fault::Kind::Error})
                if (faultKindName(k) == kind) {
                    f.kind = k;
                    known = true;
                }
            if (!known)
                fail(p + QStringLiteral(".kind"),
                     QStringLiteral("expected \"freeze\", \"drop\", \"garbage\", \"truncated\" or \"error\""));
            int triggers = 0;
            if (o.contains(u"at")) {
                ++triggers;
                f.trigger = Fault::Trigger::At;
                f.at = integer(o[u"at"], p + QStringLiteral(".at"), 0);
            }
            if (o.contains(u"after_screencaps")) {
                ++triggers;
                f.trigger = Fault::Trigger::AfterScreencaps;
                f.afterScreencaps = int(integer(o[u"after_screencaps"], p + QStringLiteral(".after_screencaps"), 0,
                                                 std::numeric_limits<int>::max()));
            }
            if (o.contains(u"on_enter")) {
                ++triggers;
                f.trigger = Fault::Trigger::OnEnter;
                f.onEnter = string(o[u"on_enter"], p + QStringLiteral(".on_enter"));
            }
            if (triggers != 1)
                fail(p, QStringLiteral("a fault needs exactly one of \"at\", \"after_screencaps\", \"on_enter\""));
            if (o.contains(u"repeat"))
                f.repeat = boolean(o[u"repeat"], p + QStringLiteral(".repeat"));
            if (o.contains(u"ms"))
                f.ms = integer(o[u"ms"], p + QStringLiteral(".ms"), 0);
            if (o.contains(u"count"))
                f.count = int(integer(o[u"count"], p + QStringLiteral(".count"), 1, kMaxFaultCount));
            if (o.contains(u"text"))
                f.text = string(o[u"text"], p + QStringLiteral(".text"));
            s.faults.append(f);
            s.faultFrom.append({file, prefix, i});
        }
    }

    if (root.contains(u"extend")) {
        const QJsonArray a = array(root[u"extend"], QStringLiteral("extend"));
        for (qsizetype i = 0; i < a.size(); ++i) {
            const QString p = QStringLiteral("extend[%1]").arg(i);
            const QJsonObject o = object(a[i], p);
            checkKeys(o, p, {"screen", "elements", "taps"});
            Extension x;
            x.screen = string(o[u"screen"], p + QStringLiteral(".screen"));
            x.elements = elements(o[u"elements"], p + QStringLiteral(".elements"));
            x.taps = taps(o[u"taps"], p + QStringLiteral(".taps"));
            s.extensions.append(x);
            s.extensionFrom.append({file, prefix, i});
        }
    }
    return s;
}

// Adds an included file's part to its includer's. Lists keep the includer's entries first; a
// name given in both is refused with both files named.
void mergeInto(Part &into, Part &&from)
{
    const auto twice = [](const char *kind, const QString &name, const QString &fileA, const QString &fileB) {
        throw ParseError{QStringLiteral("%1 \"%2\" defined in %3 and in %4").arg(QLatin1String(kind), name, fileA, fileB)};
    };
    for (qsizetype i = 0; i < from.screens.size(); ++i)
        for (qsizetype j = 0; j < into.screens.size(); ++j)
            if (into.screens[j].name == from.screens[i].name)
                twice("screen", from.screens[i].name, from.screenFrom[i].file, into.screenFrom[j].file);
    for (auto it = from.namedOverlayFile.cbegin(); it != from.namedOverlayFile.cend(); ++it)
        if (into.namedOverlayFile.contains(it.key()))
            twice("overlay", it.key(), it.value(), into.namedOverlayFile.value(it.key()));
    for (auto it = from.counterFile.cbegin(); it != from.counterFile.cend(); ++it)
        if (into.counterFile.contains(it.key()))
            twice("counter", it.key(), it.value(), into.counterFile.value(it.key()));
    for (auto it = from.propFile.cbegin(); it != from.propFile.cend(); ++it)
        if (into.propFile.contains(it.key()))
            twice("prop", it.key(), it.value(), into.propFile.value(it.key()));
    for (auto it = from.packageFile.cbegin(); it != from.packageFile.cend(); ++it)
        if (into.packageFile.contains(it.key()))
            twice("package", it.key(), it.value(), into.packageFile.value(it.key()));

    const auto first = [](auto &mine, auto &theirs) {
        if (!mine && theirs)
            mine = std::move(theirs);
    };
    first(into.name, from.name);
    first(into.package, from.package);
    first(into.home, from.home);
    first(into.launch, from.launch);
    first(into.initial, from.initial);
    first(into.rebootMs, from.rebootMs);

    into.counters.insert(from.counters);
    for (auto it = from.clearedCounters.cbegin(); it != from.clearedCounters.cend(); ++it)
        if (!into.clearedCounters.contains(it.key()))
            into.clearedCounters.insert(it.key(), it.value());
    into.keptCounters.unite(from.keptCounters);
    into.counterFile.insert(from.counterFile);
    into.props.insert(from.props);
    into.propFile.insert(from.propFile);
    if (from.packages) {
        if (!into.packages)
            into.packages.emplace();
        into.packages->insert(*from.packages);
    }
    into.packageFile.insert(from.packageFile);
    into.namedOverlayFile.insert(from.namedOverlayFile);
    into.screens += from.screens;
    into.screenFrom += from.screenFrom;
    into.overlays += from.overlays;
    into.overlayFrom += from.overlayFrom;
    into.faults += from.faults;
    into.faultFrom += from.faultFrom;
    into.extensions += from.extensions;
    into.extensionFrom += from.extensionFrom;
}

// Reads a file and the files it includes, depth first, each include relative to its includer.
class Loader {
public:
    // `topDir` names the files in messages; `topFile` is empty for a scenario given as text.
    Loader(const QString &topDir, const QString &topFile) : topDir_(topDir)
    {
        if (!topFile.isEmpty())
            chain_.append(QDir::cleanPath(QFileInfo(topFile).absoluteFilePath()));
    }

    Part parse(const QByteArray &json, const QString &baseDir, const QString &file, bool top)
    {
        // Mistakes inside an included file carry its name before their place.
        const QString prefix = top ? QString() : file + QStringLiteral(": ");
        QJsonParseError perr;
        const QJsonDocument doc = QJsonDocument::fromJson(json, &perr);
        if (perr.error != QJsonParseError::NoError)
            throw ParseError{prefix + QStringLiteral("not valid JSON at offset %1: %2").arg(perr.offset).arg(perr.errorString())};
        Part part;
        QStringList includes;
        try {
            const QJsonObject root =
                object(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(), QStringLiteral("scenario"));
            part = parseContent(root, baseDir, file, prefix);
            if (root.contains(u"include")) {
                const QJsonArray a = array(root[u"include"], QStringLiteral("include"));
                for (qsizetype i = 0; i < a.size(); ++i) {
                    const QString p = QStringLiteral("include[%1]").arg(i);
                    includes.append(string(a[i], p));
                    if (includes.last().isEmpty())
                        fail(p, QStringLiteral("expected a file name"));
                }
            }
        } catch (const ParseError &e) {
            throw ParseError{prefix + e.message};
        }
        for (const QString &inc : includes)
            mergeInto(part, include(inc, baseDir, file));
        return part;
    }

private:
    QString name(const QString &absolute) const
    {
        return QDir::cleanPath(QDir(topDir_).relativeFilePath(absolute));
    }

    Part include(const QString &entry, const QString &baseDir, const QString &includer)
    {
        const QString path = QDir::cleanPath(QDir(baseDir).absoluteFilePath(entry));
        const QString file = name(path);
        // Compare real files, so that "a/../b.json" and a link to it count as the same file.
        const QString real = QFileInfo(path).canonicalFilePath();
        const auto same = [&](const QString &other) {
            return other == path || (!real.isEmpty() && QFileInfo(other).canonicalFilePath() == real);
        };
        for (const QString &open : chain_)
            if (same(open)) {
                QStringList names; // from the top file, so that the way into the loop shows too
                for (const QString &c : chain_)
                    names.append(name(c));
                throw ParseError{QStringLiteral("include cycle: %1 -> %2").arg(names.join(QStringLiteral(" -> ")), file)};
            }
        for (auto it = included_.cbegin(); it != included_.cend(); ++it)
            if (same(it.key()))
                throw ParseError{QStringLiteral("%1 is included twice: by %2 and by %3").arg(file, it.value(), includer)};

        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw ParseError{QStringLiteral("include \"%1\" in %2: cannot read %3: %4").arg(entry, includer, path, f.errorString())};
        const QByteArray json = f.readAll();
        included_.insert(path, includer);
        chain_.append(path);
        Part part = parse(json, QFileInfo(path).absolutePath(), file, false);
        chain_.removeLast();
        return part;
    }

    QString topDir_;
    QStringList chain_;               // the files being read, outermost first
    QMap<QString, QString> included_; // every included file -> its includer
};

// The merged scenario with its defaults, every name it refers to checked.
Scenario finish(Part &&part)
{
    if (part.screens.isEmpty())
        fail(QStringLiteral("screens"), QStringLiteral("a scenario needs at least one screen"));
    Scenario s;
    s.name = part.name.value_or(QString());
    s.package = part.package.value_or(kGamePackage);
    s.rebootMs = part.rebootMs.value_or(s.rebootMs);
    s.counters = part.counters;
    s.clearedCounters = part.clearedCounters;
    s.keptCounters = part.keptCounters;
    s.props = {{QStringLiteral("ro.build.version.release"), QStringLiteral("9")},
               {QStringLiteral("ro.build.version.sdk"), QStringLiteral("28")},
               {QStringLiteral("ro.product.model"), QStringLiteral("SimPhone")},
               {QStringLiteral("ro.product.name"), QStringLiteral("sim")},
               {QStringLiteral("ro.product.device"), QStringLiteral("sim")},
               {QStringLiteral("ro.product.manufacturer"), QStringLiteral("Quorvantix")}};
    s.props.insert(part.props);
    if (part.packages)
        s.packages = *part.packages;
    else
        s.packages.insert(s.package, QStringLiteral("1.0.0"));
    s.screens = std::move(part.screens);
    s.overlays = std::move(part.overlays);
    s.faults = std::move(part.faults);

    // Names that must exist; a file may refer to a screen another file defines.
    s.initial = part.initial.value_or(s.screens.first().name);
    s.home = part.home.value_or(QString());
    s.launch = part.launch ? *part.launch : (s.initial != s.home ? s.initial : QString());
    for (const auto &[key, value] : {std::pair{"initial", s.initial}, {"home", s.home}, {"launch", s.launch}})
        if (!value.isEmpty() && !s.screen(value))
            fail(QLatin1String(key), QStringLiteral("no screen named \"%1\"").arg(value));
    if (s.launch.isEmpty())
        fail(QStringLiteral("launch"), QStringLiteral("name the first screen of the game"));
    for (qsizetype i = 0; i < s.screens.size(); ++i) {
        const Screen &sc = s.screens[i];
        const QString p = part.screenFrom[i].place("screens");
        for (qsizetype j = 0; j < sc.taps.size(); ++j) {
            checkAction(sc.taps[j].action, s, QStringLiteral("%1.taps[%2]").arg(p).arg(j), sc.dialog);
            if (sc.taps[j].otherwise)
                checkAction(*sc.taps[j].otherwise, s, QStringLiteral("%1.taps[%2].else").arg(p).arg(j), sc.dialog);
        }
        for (qsizetype j = 0; j < sc.after.size(); ++j)
            checkAction(sc.after[j].action, s, QStringLiteral("%1.after[%2]").arg(p).arg(j), sc.dialog);
        if (sc.back)
            checkAction(*sc.back, s, p + QStringLiteral(".back"), sc.dialog);
    }
    // Extensions come last, in the order the files were read, and only ever append: a screen's
    // own tap areas stay first, so they win where an added one overlaps them.
    for (qsizetype i = 0; i < part.extensions.size(); ++i) {
        const Extension &x = part.extensions[i];
        const QString p = part.extensionFrom[i].place("extend");
        const auto it = std::find_if(s.screens.begin(), s.screens.end(), [&](const Screen &sc) { return sc.name == x.screen; });
        if (it == s.screens.end())
            fail(p + QStringLiteral(".screen"), QStringLiteral("no screen named \"%1\"").arg(x.screen));
        for (qsizetype j = 0; j < x.taps.size(); ++j) {
            checkAction(x.taps[j].action, s, QStringLiteral("%1.taps[%2]").arg(p).arg(j), it->dialog);
            if (x.taps[j].otherwise)
                checkAction(*x.taps[j].otherwise, s, QStringLiteral("%1.taps[%2].else").arg(p).arg(j), it->dialog);
        }
        it->elements += x.elements;
        it->taps += x.taps;
    }
    for (qsizetype i = 0; i < s.overlays.size(); ++i) {
        const Overlay &ov = s.overlays[i];
        const QString p = part.overlayFrom[i].place("overlays");
        for (const QString &n : ov.screens)
            if (!s.screen(n))
                fail(p + QStringLiteral(".screens"), QStringLiteral("no screen named \"%1\"").arg(n));
        if (!ov.onEnter.isEmpty() && !s.screen(ov.onEnter))
            fail(p + QStringLiteral(".on_enter"), QStringLiteral("no screen named \"%1\"").arg(ov.onEnter));
        for (qsizetype j = 0; j < ov.taps.size(); ++j) {
            checkAction(ov.taps[j].action, s, QStringLiteral("%1.taps[%2]").arg(p).arg(j), false);
            if (ov.taps[j].otherwise)
                checkAction(*ov.taps[j].otherwise, s, QStringLiteral("%1.taps[%2].else").arg(p).arg(j), false);
        }
    }
    for (qsizetype i = 0; i < s.faults.size(); ++i)
        if (!s.faults[i].onEnter.isEmpty() && !s.screen(s.faults[i].onEnter))
            fail(part.faultFrom[i].place("faults") + QStringLiteral(".on_enter"),
                 QStringLiteral("no screen named \"%1\"").arg(s.faults[i].onEnter));
    return s;
}

std::optional<Scenario> load(const QByteArray &json, const QString &baseDir, const QString &topFile, QString *error)
{
    try {
        Loader loader(baseDir, topFile);
        const QString file = topFile.isEmpty() ? QStringLiteral("the scenario") : QFileInfo(topFile).fileName();
        return finish(loader.parse(json, baseDir, file, true));
    } catch (const ParseError &e) {
        if (error)
            *error = e.message;
        return std::nullopt;
    }
}

} // namespace

std::optional<Scenario> parseScenario(const QByteArray &json, const QString &baseDir, QString *error)
{
    return load(json, baseDir, QString(), error);
}

std::optional<Scenario> loadScenarioFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return std::nullopt;
    }
    QString err;
    auto s = load(f.readAll(), QFileInfo(path).absolutePath(), path, &err);
    if (!s && error)
        *error = QStringLiteral("%1: %2").arg(path, err);
    return s;
}

} // namespace qv::sim
