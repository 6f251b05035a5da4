#include "device/input.h"

#include "device/controller.h"
#include "core/delay.h"
#include "device/devicestatus.h"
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

Input::Input(RunState &state, QObject *parent)
    : QObject(parent), st_(state), rng_(QRandomGenerator::securelySeeded()), adb_([this](int n) { return Random(n); })
{
}

Input::~Input() = default;

int Input::Random(int n) { return n <= 0 ? 0 : int(rng_.bounded(quint32(n))); }

InputMethod &Input::method()
{
    if (st_.UsarMouse)
        return mouse_;
    if (mode_ == ClickMode::Companion)
        return companion_;
    return adb_;
}

void Input::refresh()
{
    if (finder_)
        finder_->refresh();
}

void Input::deliverTap(int x, int y)
{
    // Mouse taps count as activity even when the window is gone; device taps wait until the
    // capture works again.
    if (st_.StepAbandoned || (!st_.UsarMouse && st_.ADBErro))
        return;
    st_.TempoParado = 0;
    ++sent_;
    method().tap(QPoint(x, y));
    if (observer_)
        observer_(foundBy_, QPoint(x, y));
}

void Input::ClickADB(int x, int y) { deliverTap(x, y); }

void Input::updateLabel(int x, int y)
{
    Q_EMIT tapped(QStringLiteral("X:%1 Y:%2-%3").arg(x).arg(y).arg(st_.UltimaImagem));
}

void Input::ClicaMouse(int x, int y)
{
    RunState &rs = st_;
    if (rs.Stoped || rs.StepAbandoned || (x == 0 && y == 0))
        return;
    const int fx = qMax(rs.FatorX, 10), fy = qMax(rs.FatorY, 10);
    if (rs.UsarMouse) {
        const int w = int((qint64(fx) * mouse_.geometry().WProporcional / 10000) % 256);
        const int h = int((qint64(fy) * mouse_.geometry().WProporcional / 10000) % 256);
        x += Random(w);
        y += Random(h);
    } else {
        x += Random(fx);
        y += Random(fy);
    }
    if (rs.UltimaImagem != kNoImage)
        foundBy_ = rs.UltimaImagem;
    deliverTap(x, y);
    foundBy_.clear();
    Delay(500);
    refresh();
    updateLabel(x, y);
    pump();
    rs.UltimaImagem = kNoImage;
}

void Input::ClicaMouseSimples(int x, int y)
{
    RunState &rs = st_;
    if (rs.Stoped || rs.StepAbandoned || (x == 0 && y == 0))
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
    RunState &rs = st_;
    if (rs.Stoped || rs.StepAbandoned || (x == 0 && y == 0))
        return;
    const int k = rs.UsarMouse ? int(mouse_.geometry().WProporcional * 10 / 10000) : 10;
    x += Random(k);
    y += Random(k);
    deliverTap(x, y);
    Delay(1000);
    refresh();
    updateLabel(x, y);
    pump();
}

void Input::ArrastarADB(int x1, int y1, int x2, int y2)
{
    const int c = Random(10), d = Random(10);
    int duration = Random(200);
    const QPoint from(x1 + c, y1 + d), to(x2 + c, y2 + d);
    if (st_.StepAbandoned)
        return;
    if (!st_.UsarMouse) {
        if (st_.ADBErro)
            return;
        duration += 300;
    }
    st_.TempoParado = 0;
    ++sent_;
    method().drag(from, to, duration);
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
        const QPoint p = finder_->locate(QString::fromLatin1(s.file), s.tolerance, s.area());
        return p.x() > 0 && p.y() > 0 ? p : QPoint();
    };
    if (found(mapdrag::kBackMap).isNull())
        return false;
    const bool right = side == QLatin1String("D");
    if (!right && side != QLatin1String("E"))
        return false;
    for (int attempt = 0; attempt < 10 && !st_.Stoped; ++attempt) {
        const QPoint banner = found(mapdrag::kBanner);
        if (!banner.isNull())
            ClicaMouse(banner.x(), banner.y());
        const int y = 480 + Random(50);
        if (right)
            ArrastarADB(1000, y, 360, y);
        else
            ArrastarADB(360, y, 1000, y);
        // The check must see the map after the drag, not the picture from before it.
        refresh();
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
    if (Controller *c = controller())
        c->keyRepeat(67, 20);
}

void Input::KeyEventADB(int keyCode)
{
    if (Controller *c = controller())
        c->key(keyCode);
}

void Input::InputTextADB(const QString &text)
{
    if (Controller *c = controller())
        c->text(text);
}

void Input::humanize(int maxMs)
{
    if (!humanization_)
        return;
    DeviceEvents::of(events_).setStatus(ListaTraducao(170));
    st_.TempoParado = 0;
    pump();
    Delay(Random(maxMs));
}

void Input::HumanizarTempo() { humanize(2500); }
void Input::HumanizarTempoDim() { humanize(4000); }

} // namespace qv
