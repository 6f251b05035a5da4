#include "support/enginefixture.h"

#include "app/compose/activities.h"
#include "core/datadir.h"
#include "core/timescale.h"
#include "engine/bot.h"
#include "settings/localdb.h"

namespace enginetest {

EngineGlobals::EngineGlobals()
    : savedDir_(qv::dataDir()), savedDm_(qv::dm()), savedScale_(qv::timeScale())
{
}

EngineGlobals::~EngineGlobals()
{
    qv::LocalDb::instance().close();
    qv::setTimeScale(savedScale_);
    qv::dm() = savedDm_;
    qv::setDataDir(savedDir_);
}

void EngineGlobals::pointAt(const QString &dataDir, const QString &serial, double timeScale)
{
    qv::setTimeScale(timeScale);
    qv::setDataDir(dataDir);
    qv::Tdm &dm = qv::dm();
    dm.QuorvaDir = qv::dataDir(); // with the trailing '/'
    dm.setDevice(serial);
}

::testing::AssertionResult EngineFixture::init(const QString &serial, double timeScale)
{
    if (!dir_.isValid())
        return ::testing::AssertionFailure() << "no temporary folder: " << qPrintable(dir_.errorString());
    globals_.pointAt(dataDir(), serial, timeScale);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult EngineFixture::openTaskDatabase(const QString &fileName)
{
    QString error;
    if (!qv::LocalDb::instance().open(filePath(fileName), &error))
        return ::testing::AssertionFailure() << "the task database does not open: " << qPrintable(error);
    return ::testing::AssertionSuccess();
}

std::unique_ptr<qv::Bot> EngineFixture::makeEngine() const
{
    auto bot = qv::makeEngine();
    bot->setSession(qv::dm());
    qv::resetRunStateAtWindowShow(bot->state(), qv::dataDir() + QStringLiteral("img/"));
    return bot;
}

} // namespace enginetest
