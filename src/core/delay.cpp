#include "core/delay.h"

#include "core/timescale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace qv {

void Delay(int ms)
{
    const int realMs = scaledMs(ms);
    if (!QCoreApplication::instance()) {
        // No event loop to keep alive (early start-up, plain tools): a plain sleep is enough.
        if (realMs > 0)
            QThread::msleep(realMs);
        return;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (realMs <= 0)
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    // Slices keep a nested loop from outliving its wait when a handler inside it waits longer.
    while (true) {
        const qint64 left = realMs - elapsed.elapsed();
        if (left <= 0)
            break;
        QEventLoop loop;
        QTimer::singleShot(int(qMin<qint64>(left, 50)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::AllEvents);
    }
}

} // namespace qv
