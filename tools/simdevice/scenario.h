#pragma once
// A scenario: the game as screens, overlays (pop-ups), counters and faults, read from JSON.
#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace qv::sim {

inline const QString kGamePackage = QStringLiteral("com.com2us.smon.normal.freefull.google.kr.android.common");
// A "goto" target: from a dialog screen, back to the screen the dialog was opened from.
inline const QString kPreviousScreen = QStringLiteral("@previous");

// "energy >= 3"
struct Condition {
    QString counter;
    QString op; // one of < <= == != >= >
    qint64 value = 0;
    bool holds(const QMap<QString, qint64> &counters) const;
};

// Something drawn on a screen or overlay.
struct Element {
    enum class Kind { Template, Text, Box };
    Kind kind = Kind::Template;
    QString templateName; // Template: file name in the templates folder
    QPoint at;            // Template: top-left corner
    bool centred = false; // Template: centred inside `rect` instead of drawn at `at`
    QRect rect;           // Text: box for the text; Box: the filled rectangle; Template with "in"
    QString text;         // Text: may hold {counter} placeholders
    int size = 20;        // Text: pixel size
    bool bold = false;
    int align = 0;        // Qt::Alignment flags
    QColor color = Qt::white;
    QSize placeholderSize{40, 20}; // drawn when the template file is missing
    QList<Condition> conditions; // drawn only while all hold ("if")
};


// What a tap or a timer does.
struct Action {
    QString gotoScreen;
    QMap<QString, qint64> add;
    QMap<QString, qint64> set;
    bool closeOverlay = false;
    bool launchGame = false;
    bool closeGame = false;
    bool isEmpty() const
    {
        return gotoScreen.isEmpty() && add.isEmpty() && set.isEmpty() && !closeOverlay && !launchGame && !closeGame;
    }
};

struct TapArea {
    QString name;
    QRect rect; // inclusive of both corners as written: (x1,y1)-(x2,y2)
    QList<Condition> conditions;
    Action action;
    std::optional<Action> otherwise; // when a condition does not hold
};

struct TimedTransition {
    qint64 ms = 0; // game milliseconds after entering the screen, or after `clock` started
    // A clock the timers of several screens share: it keeps running while the game goes between
    // screens that have timers on it, and starts again when one of those timers acts. Empty: the
    // screen's own clock, which starts again at every showing.
    QString clock;
    QList<Condition> conditions;
    Action action;
};

struct Screen {
    QString name;
    QColor background = QColor(30, 30, 40);
    QString backgroundImage; // absolute path, resolved against the scenario file
    QList<Element> elements;
    QList<TapArea> taps;
    QList<TimedTransition> after;
    std::optional<Action> back; // input keyevent 4 (BACK) or 111 (ESCAPE)
    // Stands in front of the screen it was opened from (the last non-dialog screen), so that
    // pop-ups shared by many activities, such as the crystal shop, can go back with "@previous".
    bool dialog = false;
};

struct Overlay {
    QString name;
    QStringList screens; // shown only over these screens; empty = over any screen of the game
    enum class Trigger { At, Every, Random, OnEnter };
    Trigger trigger = Trigger::OnEnter;
    qint64 at = 0;         // At: game ms since start
    qint64 every = 0;      // Every: period in game ms
    qint64 minMs = 0, maxMs = 0; // Random: next showing after a uniform pause in [min, max]
    quint32 seed = 1;
    QString onEnter;       // OnEnter: the screen whose entering shows it
    bool modal = true;     // a modal overlay takes every tap
    QList<Element> elements;
    QList<TapArea> taps;
};

struct Fault {
    enum class Kind { Freeze, Drop, Garbage, Truncated, Error };
    Kind kind = Kind::Freeze;
    enum class Trigger { At, AfterScreencaps, OnEnter };
    Trigger trigger = Trigger::At;
    qint64 at = 0;
    int afterScreencaps = 0;
    QString onEnter;
    bool repeat = false;   // OnEnter: fire on every entering, not only the first
    qint64 ms = 0;         // Freeze: how long (0 = until the game restarts); Drop: refuse new connections this long
    int count = 1;         // Garbage/Truncated/Error: screencaps affected
    QString text = QStringLiteral("screencap: error: failed to take screenshot\n");
};

QString faultKindName(Fault::Kind kind);

struct Scenario {
    QString name;
    QString package = kGamePackage;
    QString home;    // the emulator's home screen, shown while the game is closed
    QString launch;  // first screen after the game is launched
    QString initial; // screen at start; the game runs at start unless this is the home screen
    qint64 rebootMs = 10000;
    QMap<QString, qint64> counters;
    // Counter values a wipe of the game's data (`pm clear`) gives instead of the initial ones:
    // what tells a phone whose game data was wiped from one that was never played on.
    QMap<QString, qint64> clearedCounters;
    // Counters a wipe leaves alone: what the game's server keeps about the phone (its summons).
    QSet<QString> keptCounters;
    QMap<QString, QString> props;
    QMap<QString, QString> packages; // installed package -> versionName
    QList<Screen> screens;
    QList<Overlay> overlays;
    QList<Fault> faults;

    const Screen *screen(const QString &name) const;
};

// Parses and checks a scenario, with the files its "include" list names (relative to baseDir, and
// each nested include to its own file's folder) merged in, then the "extend" entries of every file
// appended to the screens they name; on failure returns nullopt and a message naming the bad entry
// and its file.
std::optional<Scenario> parseScenario(const QByteArray &json, const QString &baseDir, QString *error);
std::optional<Scenario> loadScenarioFile(const QString &path, QString *error);

} // namespace qv::sim
