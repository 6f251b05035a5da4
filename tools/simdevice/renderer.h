#pragma once
// Draws a screen and its overlays into a 1280x720 picture.
#include "scenario.h"

#include <QHash>
#include <QImage>
#include <QSet>

namespace qv::sim {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

// Template pictures by file name from one folder, loaded once.
class TemplateStore {
public:
    explicit TemplateStore(QString dir = {}) : dir_(std::move(dir)) {}
    // Null image when the file is missing or unreadable; the first miss of a name is logged.
    QImage get(const QString &name);
    QStringList missing() const { return QStringList(missing_.begin(), missing_.end()); }

private:
    QString dir_;
    QHash<QString, QImage> cache_;
    QSet<QString> missing_;
};

class Renderer {
public:
    explicit Renderer(TemplateStore *templates);
    QImage render(const Screen &screen, const QList<const Overlay *> &overlays,
                  const QMap<QString, qint64> &counters);

    // The marked box drawn where a template picture is missing.
    static QImage placeholder(const QString &name, QSize size);
    static QString expandCounters(const QString &text, const QMap<QString, qint64> &counters);

private:
    void drawElements(class QPainter &p, const QList<Element> &elements, const QMap<QString, qint64> &counters);
    TemplateStore *templates_;
    QHash<QString, QImage> pictures_;
};

} // namespace qv::sim
