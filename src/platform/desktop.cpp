#include "platform/desktop.h"

#include <QStringList>

namespace qv {
namespace {

class UnavailableDesktop final : public Desktop {
public:
    explicit UnavailableDesktop(QString why) : why_(std::move(why)) {}
    bool available() const override { return false; }
    QString unavailableReason() const override { return why_; }
    QList<TopLevelWindow> windows() const override { return {}; }
    QRect outerRect(quint64) const override { return {}; }
    bool bringToFront(quint64) override { return false; }
    QImage capture(const QRect &r) const override
    {
        QImage img(qMax(0, r.width()), qMax(0, r.height()), QImage::Format_RGB888);
        img.fill(Qt::black);
        return img;
    }
    bool moveCursor(const QPoint &) override { return false; }
    bool leftButton(bool) override { return false; }

private:
    QString why_;
};

Desktop *override_ = nullptr;

} // namespace

Desktop &desktop()
{
    if (override_)
        return *override_;
    static std::unique_ptr<Desktop> real = [] {
        std::unique_ptr<Desktop> d = createX11Desktop();
        if (!d)
            d = std::make_unique<UnavailableDesktop>(QStringLiteral(
                "Mouse mode needs an X11 desktop: no X display could be opened (DISPLAY is not set or "
                "the session runs without X11). Choose an ADB click mode, or run Quorvantix in an X11 "
                "session."));
        return d;
    }();
    return *real;
}

void setDesktop(Desktop *replacement) { override_ = replacement; }

QStringList windowTitles(const Desktop &d)
{
    QStringList titles;
    for (const TopLevelWindow &w : d.windows())
        titles << w.title;
    return titles;
}

std::optional<TopLevelWindow> findWindowByTitle(const QList<TopLevelWindow> &windows, const QString &title)
{
    for (const TopLevelWindow &w : windows)
        if (w.title.contains(title, Qt::CaseInsensitive))
            return w;
    return std::nullopt;
}

bool existWindowByTitle(const QStringList &titles, const QString &text)
{
    for (const QString &t : titles)
        if (t.contains(text, Qt::CaseInsensitive))
            return true;
    return false;
}

std::optional<TopLevelWindow> findWindowExtd(const QList<TopLevelWindow> &windows, const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QString wanted = name.toUpper();
    for (const TopLevelWindow &w : windows) {
        const QString t = w.title.toUpper();
        if (t.contains(wanted) && !t.contains(QLatin1String("QUORVANTIX")))
            return w;
    }
    return std::nullopt;
}

bool drivenByAnotherCopy(const QStringList &titles, const QString &displayName)
{
    const QString name = displayName.toUpper();
    for (const QString &t : titles) {
        const QString up = t.toUpper();
        if (up.contains(name) && up.contains(QLatin1String("QUORVANTIX")))
            return true;
    }
    return false;
}

} // namespace qv
