#include "renderer.h"
#include <algorithm>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>

namespace qv::sim {

QImage TemplateStore::get(const QString &name)
{
    auto it = cache_.find(name);
    if (it != cache_.end())
        return *it;
    QImage img;
    if (!dir_.isEmpty())
        img.load(QDir(dir_).filePath(name), "BMP");
    if (img.isNull() && !missing_.contains(name)) {
        missing_.insert(name);
        std::fprintf(stderr, "simdevice: template %s not found in %s, drawing a placeholder\n", qPrintable(name),
                     qPrintable(dir_));
    }
    if (!img.isNull())
        img = img.convertToFormat(QImage::Format_RGB32);
    cache_.insert(name, img);
    return img;
}

namespace {

QString fontFamily()
{
    static const QString family = [] {
        for (const char *f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(f));
            if (id >= 0) {
                const QStringList fams = QFontDatabase::applicationFontFamilies(id);
                if (!fams.isEmpty())
                    return fams.first();
            }
        }
        return QStringLiteral("DejaVu Sans");
    }();
    return family;
}

} // namespace

Renderer::Renderer(TemplateStore *templates) : templates_(templates) {}

QImage Renderer::placeholder(const QString &name, QSize size)
{
    // Black and magenta stripes with a red cross: nobody takes it for a real button.
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    for (int x = -size.height(); x < size.width(); x += 8)
        p.fillRect(QRect(x, 0, 4, size.height()), QColor(255, 0, 200));
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(0, 0, size.width() - 1, size.height() - 1);
    p.drawLine(0, size.height() - 1, size.width() - 1, 0);
    p.setPen(Qt::yellow);
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    p.end();
    img.setPixel(0, 0, qRgb(255, 255, 0)); // opaque, not magenta: a top-left that matching can use
    Q_UNUSED(name);
    return img;
}

QString Renderer::expandCounters(const QString &text, const QMap<QString, qint64> &counters)
{
    static const QRegularExpression re(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += text.mid(last, m.capturedStart() - last);
        out += QString::number(counters.value(m.captured(1), 0));
        last = m.capturedEnd();
    }
    out += text.mid(last);
    return out;
}

void Renderer::drawElements(QPainter &p, const QList<Element> &elements, const QMap<QString, qint64> &counters)
{
    for (const Element &e : elements) {
        if (!std::all_of(e.conditions.begin(), e.conditions.end(), [&](const Condition &c) { return c.holds(counters); }))
            continue;
        switch (e.kind) {
        case Element::Kind::Box:
            p.fillRect(e.rect, e.color);
            break;
        case Element::Kind::Text: {
            QFont f(fontFamily());
            f.setPixelSize(e.size);
            f.setBold(e.bold);
            p.setFont(f);
            p.setPen(e.color);
            p.drawText(e.rect, e.align, expandCounters(e.text, counters));
            break;
        }
        case Element::Kind::Template: {
            QImage img = templates_->get(e.templateName);
            if (img.isNull())
                img = placeholder(e.templateName, e.placeholderSize);
            QPoint at = e.at;
            if (e.centred)
                at = QPoint(e.rect.left() + qMax(0, (e.rect.width() - img.width()) / 2),
                            e.rect.top() + qMax(0, (e.rect.height() - img.height()) / 2));
            p.drawImage(at, img);
            break;
        }
        }
    }
}

QImage Renderer::render(const Screen &screen, const QList<const Overlay *> &overlays,
                        const QMap<QString, qint64> &counters)
{
    QImage img(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    img.fill(screen.background);
    QPainter p(&img);
    if (!screen.backgroundImage.isEmpty()) {
        auto it = pictures_.find(screen.backgroundImage);
        if (it == pictures_.end())
            it = pictures_.insert(screen.backgroundImage, QImage(screen.backgroundImage));
        if (!it->isNull())
            p.drawImage(QRect(0, 0, kScreenWidth, kScreenHeight), *it);
    }
    drawElements(p, screen.elements, counters);
    for (const Overlay *o : overlays)
        drawElements(p, o->elements, counters);
    p.end();
    return img;
}

} // namespace qv::sim
