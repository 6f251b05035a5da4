#pragma once
// Stand-in templates: a deterministic picture for every template name, for the simulated phone
// and for trying the program without real game pictures. Each one has an opaque, never magenta
// top-left pixel, a size that fits every rectangle it is searched in, rows of noise that tell it
// apart from every other one at any tolerance the program uses, and its name written in a small
// pixel font so a person sees which is which.
#include "vision/manifest.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

// The largest size (capped at 64 x 28) that lies inside every rectangle searched for `name` in
// `searches`, on screen and where a find counts (both coordinates above 0). 48 x 20 when the
// template is only searched on the whole screen or not at all. Never smaller than 1 x 1.
QSize standInSize(const QString &name, const std::vector<ManifestEntry> &searches);

// The picture for `name` at `size` (Format_RGB32): pixels are either dark or light shades
// derived from the name, never magenta.
QImage makeStandIn(const QString &name, const QSize &size);

// Every string value ending in ".bmp" anywhere in a JSON document (objects and arrays, nested).
// Returns false for text that is not JSON.
bool collectBmpNames(const QByteArray &json, QStringList &names, QString *error = nullptr);

} // namespace qv
