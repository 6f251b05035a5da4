#pragma once
// Screenshots: decoding what `adb exec-out screencap -p` sends, and cutting rectangles out of them.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

namespace qv {

// How long a screenshot may take before it counts as failed (adb or the device hung).
constexpr int kCaptureTimeoutMs = 15000;

// Decodes a screencap stream into a Format_RGB32 picture. The stream must be one complete PNG:
// anything else (an adb error text, nothing at all, a stream cut short, a damaged picture) gives
// a null image and a short reason in `error`.
QImage decodeScreenshot(const QByteArray &png, QString *error = nullptr);

// Converts a decoded picture into the screenshot format (Format_RGB32, 24-bit colour).
QImage PngToBmp(const QImage &picture);

// The rectangle (left, top, width, height) of `source` as a new picture of exactly that size.
// Parts of the rectangle outside the source are black here; searches never match them anyway.
QImage CortarImagem(const QImage &source, const QRect &rect);

} // namespace qv
