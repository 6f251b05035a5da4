// quorvantix-simdevice: a simulated phone that the real adb connects to.
#include "adbserver.h"
#include "filestore.h"
#include "game.h"
#include "renderer.h"
#include "scenario.h"
#include "trace.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <csignal>
#include <cmath>
#include <cstdio>

using namespace qv::sim;

int main(int argc, char **argv)
{
    // Rendering needs a QGuiApplication, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvantix-simdevice"));
    std::signal(SIGPIPE, SIG_IGN);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated phone for Quorvantix: speaks ADB on 127.0.0.1."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("port"), QStringLiteral("TCP port on 127.0.0.1 (0 picks a free one)."), QStringLiteral("P")},
        {QStringLiteral("scenario"), QStringLiteral("Scenario file (JSON)."), QStringLiteral("FILE")},
        {QStringLiteral("templates"), QStringLiteral("Folder with the template pictures (BMP)."), QStringLiteral("DIR")},
        {QStringLiteral("trace"), QStringLiteral("Append one JSON line per event to FILE."), QStringLiteral("FILE")},
        {QStringLiteral("time-scale"), QStringLiteral("Game clock runs 1/S times real speed (game_ms = real_ms / S)."),
         QStringLiteral("S"), QStringLiteral("1")},
    });
    parser.process(app);

    auto die = [](const QString &msg) {
        std::fprintf(stderr, "quorvantix-simdevice: %s\n", qPrintable(msg));
        return 2;
    };
    bool ok = false;
    const uint port = parser.value(QStringLiteral("port")).toUInt(&ok);
    if (!parser.isSet(QStringLiteral("port")) || !ok || port > 65535)
        return die(QStringLiteral("--port P is required (0 to 65535)"));
    if (!parser.isSet(QStringLiteral("scenario")))
        return die(QStringLiteral("--scenario FILE is required"));
    if (!parser.isSet(QStringLiteral("templates")))
        return die(QStringLiteral("--templates DIR is required"));
    const QString templatesDir = parser.value(QStringLiteral("templates"));
    if (!QFileInfo(templatesDir).isDir())
        std::fprintf(stderr, "quorvantix-simdevice: templates folder %s not found; every template is a placeholder\n",
                     qPrintable(templatesDir));
    const double scale = parser.value(QStringLiteral("time-scale")).toDouble(&ok);
    if (!ok || !std::isfinite(scale) || scale <= 0)
        return die(QStringLiteral("--time-scale needs a number above 0"));

    QString error;
    auto scenario = loadScenarioFile(parser.value(QStringLiteral("scenario")), &error);
    if (!scenario)
        return die(error);

    Trace trace;
    if (parser.isSet(QStringLiteral("trace")) && !trace.open(parser.value(QStringLiteral("trace")), &error))
        return die(error);

    TemplateStore templates(templatesDir);
    FileStore files;
    Game game(std::move(*scenario), &templates, &trace, scale);
    AdbServer server(&game, &files);
    if (!server.listen(quint16(port), &error))
        return die(QStringLiteral("cannot listen on 127.0.0.1:%1: %2").arg(port).arg(error));
    std::printf("listening on 127.0.0.1:%u\n", server.port());
    std::fflush(stdout);
    return app.exec();
}
