#pragma once
// Taps, drags and key presses at game coordinates (1280 x 720), with the random variation that
// keeps two taps from hitting the same pixel, delivered one of three ways: an adb input command,
// mouse events on the emulator window (mouse mode), or a line to the companion service.
// The ways of delivering are separate classes (device/inputmethods.h); this one chooses by the
// click mode and holds the program-named calls the activities use.
// Run state used: Stoped, UsarMouse, ADBErro, TempoParado, UltimaImagem, FatorX, FatorY, lista.
#include "device/clickmode.h"
#include "device/finder.h"
#include "device/inputmethods.h"
#include "device/mousegeometry.h"

#include <QList>
#include <QObject>
#include <functional>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QString>
#include <optional>

namespace qv {

// A picture the device layer looks for itself, with the game-screen corners it is written with.
// A zero rectangle: searched over a whole picture (the emulator's side strip).
struct DeviceSearch {
    const char *file;
    int tolerance;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    constexpr bool whole() const { return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0; }
    // The rectangle searched: right and bottom excluded, like every other search of the program
    // (QRect(QPoint, QPoint) would take in one more column and row). Null for a whole picture.
    constexpr QRect area() const { return whole() ? QRect() : QRect(x1, y1, x2 - x1, y2 - y1); }
};

// The map drag's landmarks.
namespace mapdrag {
inline constexpr DeviceSearch kBackMap{"Back-MAP.bmp", 50, 1177, 633, 1246, 698};
inline constexpr DeviceSearch kBanner{"RR-BannerGoddessAmeriasBlessing.bmp", 20, 1124, 29, 1142, 50};
inline constexpr DeviceSearch kRightEdge{"Mapa-LadoDireito.bmp", 20, 1086, 108, 1113, 129};
inline constexpr DeviceSearch kLeftEdge{"Mapa-LadoEsquerdo.bmp", 30, 77, 121, 95, 139};
inline constexpr DeviceSearch kLeftEdgeReroll{"RR-MapaEsquerdo.bmp", 30, 150, 412, 171, 439};
} // namespace mapdrag
// The emulator's side bar, looked for in a strip cut from its window.
inline constexpr DeviceSearch kSideBarSearch{"BS-BarraLateral.bmp", 10};

// Every picture the device layer looks for, for the template manifest.
const QList<DeviceSearch> &deviceSearches();

class Companion;
class Controller;
class Desktop;
class DeviceEvents;
struct RunState;

// A remembered tap area line of img/config.txt: name in columns 1-50, then X1, Y1, X2, Y2 in
// four 5-character columns padded with '#'. Empty when no line begins with the name or a column
// does not hold a number.
std::optional<QRect> rememberedTapArea(const QStringList &lines, const QString &templateName);

class Input : public QObject {
    Q_OBJECT
public:
    explicit Input(RunState &state, QObject *parent = nullptr);
    ~Input() override;

    // The device the adb commands go to (not owned).
    void setController(Controller *c) { adb_.setController(c); }
    Controller *controller() const { return adb_.controller(); }
    void setClickMode(ClickMode mode) { mode_ = mode; }
    ClickMode clickMode() const { return mode_; }
    void setHumanization(bool on) { humanization_ = on; }
    void setGeometry(const MouseGeometry &g) { mouse_.setGeometry(g); }
    // Told of every tap that goes out (the template it was found by, or empty, and the point);
    // drags only count in tapsSent().
    void setTapObserver(std::function<void(const QString &, const QPoint &)> observer) { observer_ = std::move(observer); }
    quint64 tapsSent() const { return sent_; }
    const MouseGeometry &geometry() const { return mouse_.geometry(); }
    void setCompanion(Companion *companion) { companion_.setCompanion(companion); }
    // nullptr: the process desktop (platform).
    void setDesktop(Desktop *d) { mouse_.setDesktop(d); }
    // Searches for the map drags and takes a new screenshot after ClicaMouse / ClicaMouseFixo and
    // between map drags (not owned).
    void setFinder(TemplateFinder *finder) { finder_ = finder; }
    // Where status texts and problems go (nullptr: the process's channel).
    void setEvents(DeviceEvents *events)
    {
        events_ = events;
        mouse_.setEvents(events);
    }
    void seed(quint32 s) { rng_.seed(s); }

    // Uniform integer in [0, n); 0 when n <= 0.
    int Random(int n);

    // Tap at a random point inside the template found last (top-left X, Y), wait 500 ms, new screenshot.
    void ClicaMouse(int x, int y);
    // Tap inside the remembered area of the template found last, else inside the template; no wait.
    void ClicaMouseSimples(int x, int y);
    // Tap 0..9 pixels right and down of a fixed point, wait 1000 ms, new screenshot.
    void ClicaMouseFixo(int x, int y);
    // One tap at the point (adb adds its own small jitter).
    void ClickADB(int x, int y);
    void ArrastarADB(int x1, int y1, int x2, int y2);
    // Scrolls the world map to side "D" (right) or "E" (left); true when that side shows.
    bool ArrastarTela(const QString &side);
    // 20 backspaces, always through adb.
    void BackspaceADB();
    void KeyEventADB(int keyCode);
    // Types a text in the focused field (names, codes); quoted for the device's shell.
    void InputTextADB(const QString &text);
    void HumanizarTempo();
    void HumanizarTempoDim();

Q_SIGNALS:
    void tapped(const QString &label);

private:
    // The way taps and drags go now: the mouse while `UsarMouse`, else by the click mode.
    InputMethod &method();
    void deliverTap(int x, int y);
    void refresh();
    void updateLabel(int x, int y);
    void humanize(int maxMs);

    RunState &st_;
    ClickMode mode_ = ClickMode::Adb;
    bool humanization_ = true;
    QRandomGenerator rng_;
    AdbInput adb_;
    CompanionInput companion_;
    MouseInput mouse_;
    TemplateFinder *finder_ = nullptr;
    DeviceEvents *events_ = nullptr;
    std::function<void(const QString &, const QPoint &)> observer_;
    quint64 sent_ = 0;
    QString foundBy_; // template of the tap being sent (ClicaMouse), empty for fixed points
};

} // namespace qv
