#include "vision/standin.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <algorithm>

namespace qv {

namespace {

constexpr QSize kCap(64, 28);
constexpr QSize kDefault(48, 20);
constexpr int kScreenW = 1280, kScreenH = 720;

quint64 fnv1a(const QByteArray &bytes)
{
    quint64 h = 14695981039346656037ull;
    for (char c : bytes) {
        h ^= quint8(c);
        h *= 1099511628211ull;
    }
    return h;
}

quint64 splitmix(quint64 &state)
{
    quint64 z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// 3 x 5 pixel font: five rows of three bits, top row first.
struct Glyph {
    char c;
    const char *rows;
};
constexpr Glyph kFont[] = {
    {'A', "010101111101101"}, {'B', "110101110101110"}, {'C', "011100100100011"}, {'D', "110101101101110"},
    {'E', "111100110100111"}, {'F', "111100110100100"}, {'G', "011100101101011"}, {'H', "101101111101101"},
    {'I', "111010010010111"}, {'J', "001001001101010"}, {'K', "101101110101101"}, {'L', "100100100100111"},
    {'M', "101111111101101"}, {'N', "110101101101101"}, {'O', "010101101101010"}, {'P', "110101110100100"},
    {'Q', "010101101110011"}, {'R', "110101110101101"}, {'S', "011100010001110"}, {'T', "111010010010010"},
    {'U', "101101101101111"}, {'V', "101101101101010"}, {'W', "101101111111101"}, {'X', "101101010101101"},
    {'Y', "101101010010010"}, {'Z', "111001010100111"}, {'0', "111101101101111"}, {'1', "010110010010111"},
    {'2', "110001010100111"}, {'3', "110001010001110"}, {'4', "101101111001001"}, {'5', "111100110001110"},
    {'6', "011100111101111"}, {'7', "111001010010010"}, {'8', "111101111101111"}, {'9', "111101111001110"},
    {'-', "000000111000000"}, {'_', "000000000000111"}, {'.', "000000000000010"}, {' ', "000000000000000"},
};
constexpr const char *kUnknownGlyph = "111101101101111";

const char *glyphRows(QChar ch)
{
    const char c = ch.toUpper().toLatin1();
    for (const auto &g : kFont)
        if (g.c == c)
            return g.rows;
    return kUnknownGlyph;
}

void collect(const QJsonValue &v, QStringList &names)
{
    if (v.isString()) {
        const QString s = v.toString();
        if (s.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) && !names.contains(s))
            names << s;
    } else if (v.isArray()) {
        for (const QJsonValue &e : v.toArray())
            collect(e, names);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            collect(it.value(), names);
    }
}

} // namespace

QSize standInSize(const QString &name, const std::vector<ManifestEntry> &searches)
{
    int w = kCap.width(), h = kCap.height();
    bool anyRect = false;
    for (const auto &e : searches) {
        if (e.search.whole() || QString::fromUtf8(e.search.file) != name)
            continue;
        const QRect &r = e.search.area;
        // Inside the rectangle and the screen, at x >= 1 and y >= 1 (a find at 0 does not count).
        const int fitW = std::min(r.x() + r.width(), kScreenW) - std::max(r.x(), 1);
        const int fitH = std::min(r.y() + r.height(), kScreenH) - std::max(r.y(), 1);
        w = std::min(w, fitW);
        h = std::min(h, fitH);
        anyRect = true;
    }
    if (!anyRect)
        return kDefault;
    return {std::max(1, w), std::max(1, h)};
}

QImage makeStandIn(const QString &name, const QSize &size)
{
    const int w = std::max(1, size.width()), h = std::max(1, size.height());
    quint64 state = fnv1a(name.toUtf8());
    const quint64 tint = splitmix(state);
    // Dark channels 0..47 and light ones 200..255: a dark pixel never lies in a light pixel's
    // window (nor the other way round) for tolerances up to 99, and neither is ever magenta.
    const QRgb dark = qRgb(int(tint % 48), int((tint >> 8) % 48), int((tint >> 16) % 48));
    const QRgb light = qRgb(200 + int((tint >> 24) % 56), 200 + int((tint >> 32) % 56), 200 + int((tint >> 40) % 56));

    QImage img(w, h, QImage::Format_RGB32);
    img.fill(light);
    // Noise rows: all of a small picture, the top three rows of a taller one.
    const int noiseRows = h >= 9 ? 3 : h;
    quint64 bits = 0;
    int left = 0;
    for (int y = 0; y < noiseRows; ++y)
        for (int x = 0; x < w; ++x) {
            if (left == 0) {
                bits = splitmix(state);
                left = 64;
            }
            img.setPixel(x, y, (bits & 1) ? dark : light);
            bits >>= 1;
            --left;
        }
    img.setPixel(0, 0, dark);
    if (w > 1)
        img.setPixel(1, 0, light);
    else if (h > 1)
        img.setPixel(0, 1, light);

    if (h >= 9) {
        // The name without ".bmp", wrapped over as many 6-pixel lines as fit.
        QString label = name;
        if (label.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
            label.chop(4);
        const int perLine = std::max(1, (w - 1) / 4);
        // Too long for the picture: the element's name says more than its area prefix.
        const qsizetype room = qsizetype(perLine) * ((h - 4 + 1) / 6);
        if (label.size() > room && label.indexOf(QLatin1Char('-')) > 0)
            label = label.mid(label.indexOf(QLatin1Char('-')) + 1);
        int cx = 1, cy = 4, i = 0;
        while (i < label.size() && cy + 5 <= h) {
            const char *rows = glyphRows(label.at(i));
            for (int gy = 0; gy < 5; ++gy)
                for (int gx = 0; gx < 3; ++gx)
                    if (rows[gy * 3 + gx] == '1' && cx + gx < w)
                        img.setPixel(cx + gx, cy + gy, dark);
            ++i;
            cx += 4;
            if (i % perLine == 0) {
                cx = 1;
                cy += 6;
            }
        }
    }
    return img;
}

bool collectBmpNames(const QByteArray &json, QStringList &names, QString *error)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (doc.isNull()) {
        if (error)
            *error = pe.errorString() + QStringLiteral(" at offset ") + QString::number(pe.offset);
        return false;
    }
    collect(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()), names);
    return true;
}

} // namespace qv
