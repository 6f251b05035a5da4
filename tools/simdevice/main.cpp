// quorvantix-simdevice: the simulated phone (work in progress).
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
