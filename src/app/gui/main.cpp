// quorvantix: the window program.
#include "session/datadir.h"
#include "session/timescale.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("QuorvantixWar");
    qv::initTimeScaleFromEnvironment();
    QLabel placeholder("Quorvantix");
    placeholder.show();
    return app.exec();
}
