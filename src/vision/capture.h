#pragma once
// Screenshots: decoding what `adb exec-out screencap -p` sends, and cutting rectangles out of them.

#include "device/controller.h"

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
// A screenshot as a link brought it back, PNG or raw rows, as the program's image; null (with the
// reason) when it is not a whole picture.
QImage decodeCapture(const CaptureData &capture, QString *error = nullptr);

// Converts a decoded picture into the screenshot format (Format_RGB32, 24-bit colour).
QImage PngToBmp(const QImage &picture);

// The rectangle (left, top, width, height) of `source` as a new picture of exactly that size.
// Parts of the rectangle outside the source are black here; searches never match them anyway.
QImage CortarImagem(const QImage &source, const QRect &rect);

// The share (0..1) of pixels that differ between two screenshots by more than a little in any
// channel; 1 when their sizes differ or either is null. The clock, an animated glint or JPEG noise
// stay below 0.01; another screen or a pop-up lies well above it.
double screenDifference(const QImage &a, const QImage &b);
constexpr double kSameScreenDifference = 0.01;

// Every rectangle of the program is written for a 1280 x 720 screen. For a screenshot of any
// other size: what is wrong and the command that fixes it; "" for the right size.
QString screenSizeProblem(const QSize &size, const QString &serial);

} // namespace qv
