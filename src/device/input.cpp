#include "device/input.h"

#include "device/adbrunner.h"
#include "device/companion.h"
#include "core/delay.h"
#include "device/devicestatus.h"
#include "platform/desktop.h"
#include "platform/namedlock.h"
#include "core/runstate.h"
#include "core/log.h"
#include "core/translations.h"

#include <QCoreApplication>

namespace qv {
namespace {
const QString kNoImage = QStringLiteral("SemImagem.bmp");

void pump()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
} // namespace

qint64 proportionForWidth(int width)
{
    // width * 10000 / 1280 = width * 125 / 16, rounded to nearest with ties to even.
    const qint64 num = qint64(width) * 125;
    qint64 q = num / 16;
    const qint64 rem = num % 16;
    if (rem > 8 || (rem == 8 && (q & 1)))
        ++q;
    return q;
}

int titleStripFor(int width, int height)
{
    if (height <= 0)
        return 33;
    // A window of about 16:9 (trunc(w / h x 10) = 17) has no title strip over the game.
    return (qint64(width) * 10 / height) == 17 ? 0 : 33;
}

MouseGeometry geometryFromRect(quint64 window, const QRect &outer)
{
    MouseGeometry g;
    g.window = window;
    g.WX = outer.x();
    g.WY = outer.y();
    g.WWidth = outer.width();
    g.WHeight = outer.height();
    g.WProporcional = proportionForWidth(outer.width());
    g.Titulo = titleStripFor(outer.width(), outer.height());
    g.valid = window != 0 && outer.width() > 0 && outer.height() > 0;
    return g;
}

QPoint toDesktop(const QPoint &game, const MouseGeometry &g)
{
    return QPoint(int(g.WX + qint64(game.x()) * g.WProporcional / 10000),
                  int(g.WY + g.Titulo + qint64(game.y()) * g.WProporcional / 10000));
}

std::optional<QRect> rememberedTapArea(const QStringList &lines, const QString &templateName)
{
    if (templateName.isEmpty())
        return std::nullopt;
    const QString wanted = templateName.toUpper();
    for (const QString &line : lines) {
        if (!line.toUpper().startsWith(wanted))
            continue;
        int v[4];
        for (int i = 0; i < 4; ++i) {
            QString col = line.mid(50 + i * 5, 5);
            col.remove(QLatin1Char('#'));
            bool ok = false;
            v[i] = col.trimmed().toInt(&ok);
            if (!ok) {
                log::once(QStringLiteral("config-line|") + templateName,
                          QStringLiteral("img/config.txt: the tap area of %1 is not readable; tapping "
                                         "inside the template instead")
                              .arg(templateName));
                return std::nullopt;
            }
        }
        return QRect(QPoint(v[0], v[1]), QPoint(v[2], v[3]));
    }
    return std::nullopt;
}

Input::Input(Adb adb, QObject *parent)
    : QObject(parent), adb_(std::move(adb)), rng_(QRandomGenerator::securelySeeded()),
      connections_(std::make_unique<NamedLock>(QStringLiteral("Connections")))
{
}

Input::~Input() = default;

Desktop &Input::desk() const { return desktop_ ? *desktop_ : desktop(); }

int Input::Random(int n) { return n <= 0 ? 0 : int(rng_.bounded(quint32(n))); }

Desktop *Input::mouseDesktop(const QString &what)
{
    runState().TempoParado = 0;
    if (!geometry_.valid) {
        DeviceEvents::instance().reportError(QStringLiteral("mouse-geometry"),
                                             QStringLiteral("Mouse mode: the emulator window was not found, "
                                                            "the %1 was not sent.")
                                                 .arg(what));
        return nullptr;
    }
    Desktop &d = desk();
    if (!d.available()) {
        DeviceEvents::instance().reportError(QStringLiteral("mouse-desktop"), d.unavailableReason());
        return nullptr;
    }
    return &d;
}

void Input::mouseTap(const QPoint &game)
{
    Desktop *desktopPtr = mouseDesktop(QStringLiteral("tap"));
    if (!desktopPtr)
        return;
    Desktop &d = *desktopPtr;
    NamedLockGuard hold(*connections_);
    d.bringToFront(geometry_.window);
    d.moveCursor(toDesktop(game, geometry_));
    Delay(10);
    d.leftButton(true);
    d.leftButton(false);
    Delay(200);
}

void Input::mouseDrag(const QPoint &from, const QPoint &to)
{
    Desktop *desktopPtr = mouseDesktop(QStringLiteral("drag"));
    if (!desktopPtr)
        return;
    Desktop &d = *desktopPtr;
    NamedLockGuard hold(*connections_);
    d.bringToFront(geometry_.window);
    d.moveCursor(toDesktop(from, geometry_));
    Delay(10);
    d.leftButton(true);
    Delay(100);
    d.moveCursor(toDesktop(to, geometry_));
    Delay(500);
    d.leftButton(false);
    Delay(500);
}

void Input::deliverTap(int x, int y)
{
    if (runState().UsarMouse) {
        mouseTap(QPoint(x, y));
        return;
    }
    if (runState().ADBErro)
        return;
    runState().TempoParado = 0;
    if (mode_ == ClickMode::Companion) {
        if (companion_)
            companion_->EnviarComandoTCP(QStringLiteral("tap %1 %2").arg(x).arg(y));
        else
            log::once(QStringLiteral("no-companion"), QStringLiteral("Click service not started; tap lost."));
        return;
    }
    const int a = Random(10), b = Random(10), c = Random(6);
    const QString px = QString::number(x + a), py = QString::number(y + b);
    ExecuteShellAndWait(adb_, {QStringLiteral("input"), QStringLiteral("swipe"), px, py, px, py,
                               QString::number(c + 5)});
}

void Input::ClickADB(int x, int y) { deliverTap(x, y); }

void Input::updateLabel(int x, int y)
{
    Q_EMIT tapped(QStringLiteral("X:%1 Y:%2-%3").arg(x).arg(y).arg(runState().UltimaImagem));
}

void Input::ClicaMouse(int x, int y)
{
    RunState &rs = runState();
    if (rs.Stoped || (x == 0 && y == 0))
        return;
    const int fx = qMax(rs.FatorX, 10), fy = qMax(rs.FatorY, 10);
    if (rs.UsarMouse) {
        const int w = int((qint64(fx) * geometry_.WProporcional / 10000) % 256);
        const int h = int((qint64(fy) * geometry_.WProporcional / 10000) % 256);
        x += Random(w);
        y += Random(h);
    } else {
        x += Random(fx);
        y += Random(fy);
    }
    deliverTap(x, y);
    Delay(500);
    if (capture_)
        capture_();
    updateLabel(x, y);
    pump();
    rs.UltimaImagem = kNoImage;
}

void Input::ClicaMouseSimples(int x, int y)
{
    RunState &rs = runState();
    if (rs.Stoped || (x == 0 && y == 0))
        return;
    std::optional<QRect> area;
    if (rs.UltimaImagem != kNoImage)
        area = rememberedTapArea(rs.lista, rs.UltimaImagem);
    if (area) {
        x = area->left() + Random(area->right() - area->left());
        y = area->top() + Random(area->bottom() - area->top());
    } else {
        x += Random(qMax(rs.FatorX, 10));
        y += Random(qMax(rs.FatorY, 10));
    }
    deliverTap(x, y);
    updateLabel(x, y);
    pump();
    rs.UltimaImagem = kNoImage;
}

void Input::ClicaMouseFixo(int x, int y)
{
    RunState &rs = runState();
    if (rs.Stoped || (x == 0 && y == 0))
        return;
    const int k = rs.UsarMouse ? int(geometry_.WProporcional * 10 / 10000) : 10;
    x += Random(k);
    y += Random(k);
    deliverTap(x, y);
    Delay(1000);
    if (capture_)
        capture_();
    updateLabel(x, y);
    pump();
}

void Input::ArrastarADB(int x1, int y1, int x2, int y2)
{
    const int c = Random(10), d = Random(10);
    int duration = Random(200);
    const QPoint from(x1 + c, y1 + d), to(x2 + c, y2 + d);
    if (runState().UsarMouse) {
        mouseDrag(from, to);
        return;
    }
    if (runState().ADBErro)
        return;
    runState().TempoParado = 0;
    duration += 300;
    if (mode_ == ClickMode::Companion) {
        if (companion_)
            companion_->EnviarComandoTCP(QStringLiteral("swipe %1 %2 %3 %4 %5")
                                             .arg(from.x())
                                             .arg(from.y())
                                             .arg(to.x())
                                             .arg(to.y())
                                             .arg(duration));
        Delay(1000);
        return;
    }
    ExecuteShellAndWait(adb_, {QStringLiteral("input"), QStringLiteral("swipe"), QString::number(from.x()),
                               QString::number(from.y()), QString::number(to.x()), QString::number(to.y()),
                               QString::number(duration)});
}

const QList<DeviceSearch> &deviceSearches()
{
    static const QList<DeviceSearch> list{mapdrag::kBackMap,  mapdrag::kBanner,         mapdrag::kRightEdge,
                                          mapdrag::kLeftEdge, mapdrag::kLeftEdgeReroll, kSideBarSearch};
    return list;
}

bool Input::ArrastarTela(const QString &side)
{
    if (!finder_)
        return false;
    const auto found = [&](const DeviceSearch &s) {
        const QPoint p = finder_(QString::fromLatin1(s.file), s.tolerance, QRect(QPoint(s.x1, s.y1), QPoint(s.x2, s.y2)));
        return p.x() > 0 && p.y() > 0 ? p : QPoint();
    };
    if (found(mapdrag::kBackMap).isNull())
        return false;
    const bool right = side == QLatin1String("D");
    if (!right && side != QLatin1String("E"))
        return false;
    for (int attempt = 0; attempt < 10 && !runState().Stoped; ++attempt) {
        const QPoint banner = found(mapdrag::kBanner);
        if (!banner.isNull())
            ClicaMouse(banner.x(), banner.y());
        const int y = 480 + Random(50);
        if (right)
            ArrastarADB(1000, y, 360, y);
        else
            ArrastarADB(360, y, 1000, y);
        // The check must see the map after the drag, not the picture from before it.
        if (capture_)
            capture_();
        if (right) {
            if (!found(mapdrag::kRightEdge).isNull())
                return true;
        } else if (!found(mapdrag::kLeftEdge).isNull() ||
                   !found(mapdrag::kLeftEdgeReroll).isNull()) {
            return true;
        }
    }
    return false;
}

void Input::BackspaceADB()
{
    // A fixed command line (nothing of ours in it), so it goes to the device's shell as it stands.
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << QStringLiteral("input keyevent 67");
    const QString cmd = ten.join(QStringLiteral("; "));
    for (int i = 0; i < 2; ++i)
        ExecuteAndWait(adb_, {QStringLiteral("shell"), cmd});
}

void Input::KeyEventADB(int keyCode)
{
    ExecuteShellAndWait(adb_, {QStringLiteral("input"), QStringLiteral("keyevent"), QString::number(keyCode)});
}

void Input::InputTextADB(const QString &text)
{
    // Names and codes come from the user: quoted, they reach `input text` as one argument and
    // nothing in them can start another command on the device.
    ExecuteShellAndWait(adb_, {QStringLiteral("input"), QStringLiteral("text"), text});
}

void Input::humanize(int maxMs)
{
    if (!humanization_)
        return;
    DeviceEvents::instance().setStatus(ListaTraducao(170));
    runState().TempoParado = 0;
    pump();
    Delay(Random(maxMs));
}

void Input::HumanizarTempo() { humanize(2500); }
void Input::HumanizarTempoDim() { humanize(4000); }

} // namespace qv
