#pragma once
// Taps, drags and key presses at game coordinates (1280 x 720), with the random variation that
// keeps two taps from hitting the same pixel, delivered one of three ways: an adb input command,
// mouse events on the emulator window (mouse mode), or a line to the companion service.
// Run state used: Stoped, UsarMouse, ADBErro, TempoParado, UltimaImagem, FatorX, FatorY, lista.
#include "device/adb.h"
#include "device/clickmode.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRandomGenerator>
#include <QRect>
#include <QString>
#include <functional>

namespace qv {

// A picture the device layer looks for itself, with the game-screen corners it is written with.
// A zero rectangle: searched over a whole picture (the emulator's side strip).
struct DeviceSearch {
    const char *file;
    int tolerance;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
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
class Desktop;
class NamedLock;

// Where the emulator window sits on the desktop (filled by LocalizaBS, used by mouse mode).
struct MouseGeometry {
    quint64 window = 0;
    int WX = 0, WY = 0, WWidth = 0, WHeight = 0;
    qint64 WProporcional = 10000; // window width / 1280 x 10000, rounded half to even
    int Titulo = 0;               // 0 or 33: title strip above the game picture
    bool valid = false;           // a window was found; otherwise mouse taps are not sent
};

qint64 proportionForWidth(int width);
int titleStripFor(int width, int height);
MouseGeometry geometryFromRect(quint64 window, const QRect &outer);
// Desktop point of a game point: (WX + trunc(X x WProporcional / 10000),
//                                 WY + Titulo + trunc(Y x WProporcional / 10000)).
QPoint toDesktop(const QPoint &game, const MouseGeometry &g);

// A remembered tap area line of img/config.txt: name in columns 1-50, then X1, Y1, X2, Y2 in
// four 5-character columns padded with '#'. Empty when no line begins with the name or a column
// does not hold a number.
std::optional<QRect> rememberedTapArea(const QStringList &lines, const QString &templateName);

// Finds a template in the current screenshot; result (0, 0) when not found. Rectangle: left(),
// top(), right(), bottom() are X1, Y1, X2, Y2.
using TemplateFinder = std::function<QPoint(const QString &templateName, int tolerance, const QRect &area)>;

class Input : public QObject {
    Q_OBJECT
public:
    explicit Input(Adb adb = Adb(), QObject *parent = nullptr);
    ~Input() override;

    void setAdb(const Adb &adb) { adb_ = adb; }
    const Adb &adb() const { return adb_; }
    void setClickMode(ClickMode mode) { mode_ = mode; }
    ClickMode clickMode() const { return mode_; }
    void setHumanization(bool on) { humanization_ = on; }
    void setGeometry(const MouseGeometry &g) { geometry_ = g; }
    const MouseGeometry &geometry() const { return geometry_; }
    void setCompanion(Companion *companion) { companion_ = companion; }
    // nullptr: the process desktop (platform).
    void setDesktop(Desktop *d) { desktop_ = d; }
    // Takes a new screenshot after ClicaMouse / ClicaMouseFixo and between map drags.
    void setCapture(std::function<void()> capture) { capture_ = std::move(capture); }
    void setFinder(TemplateFinder finder) { finder_ = std::move(finder); }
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
    void deliverTap(int x, int y);
    // Counts the tap as activity and answers the desktop when mouse taps can be sent (else reports why).
    Desktop *mouseDesktop(const QString &what);
    void mouseTap(const QPoint &game);
    void mouseDrag(const QPoint &from, const QPoint &to);
    void updateLabel(int x, int y);
    void humanize(int maxMs);
    Desktop &desk() const;

    Adb adb_;
    ClickMode mode_ = ClickMode::Adb;
    bool humanization_ = true;
    MouseGeometry geometry_;
    Companion *companion_ = nullptr;
    Desktop *desktop_ = nullptr;
    std::function<void()> capture_;
    TemplateFinder finder_;
    QRandomGenerator rng_;
    std::unique_ptr<NamedLock> connections_;
};

} // namespace qv
