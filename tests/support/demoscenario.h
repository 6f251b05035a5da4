#pragma once
// The shipped demo scenario with some counters changed: every scenario file is copied to a folder
// of its own, each counter changed in the file that defines it, and the returned demo names its
// includes by absolute path. Empty on failure.
#include <QByteArray>
#include <QJsonObject>

namespace simtest {

QByteArray demoScenario(const QJsonObject &counters = {});

} // namespace simtest
