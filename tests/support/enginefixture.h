#pragma once
// One test's engine surroundings: a temporary data folder, the process-wide state an engine reads
// (data folder, session record, time scale, the profile's task database) pointed at it once, and
// engines made by the composition root as the programs make them. Everything is put back when the
// fixture goes away, so tests do not leak into each other.
#include "core/runstate.h"
#include "settings/tdm.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace qv {
class Bot;
}

namespace enginetest {

// Saves the globals on construction and restores them (closing the task database) on destruction.
class EngineGlobals {
public:
    EngineGlobals();
    ~EngineGlobals();
    EngineGlobals(const EngineGlobals &) = delete;
    EngineGlobals &operator=(const EngineGlobals &) = delete;

    // Data folder and QuorvaDir = dataDir, the session for `serial` and the time scale.
    void pointAt(const QString &dataDir, const QString &serial, double timeScale = 1.0);

private:
    QString savedDir_;
    qv::Tdm savedDm_;
    double savedScale_ = 1.0;
};

class EngineFixture {
public:
    static constexpr const char *kSerial = "127.0.0.1:5555";

    // Points the globals at the temporary folder; fails only when the folder could not be made.
    ::testing::AssertionResult init(const QString &serial = QString::fromLatin1(kSerial), double timeScale = 1.0);
    // Opens (creating) the profile's task database in the data folder.
    ::testing::AssertionResult openTaskDatabase(const QString &fileName = QStringLiteral("tasks.db"));
    // An engine with every activity registered, on the fixture's session, its run state as at the
    // window's first show (pictures in dataDir/img/).
    std::unique_ptr<qv::Bot> makeEngine() const;

    QString dataDir() const { return dir_.path() + QLatin1Char('/'); } // with the trailing '/'
    QString filePath(const QString &name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    EngineGlobals globals_; // after dir_: restored (and the database closed) before the folder goes
};

} // namespace enginetest
