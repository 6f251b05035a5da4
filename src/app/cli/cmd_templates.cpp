// quorvantix-cli templates [list]            every template the program searches, with its searches
// quorvantix-cli templates generate DIR [--scenarios SCENARIO_DIR]
//     stand-in pictures for those templates and for every ".bmp" named in the scenario files
// quorvantix-cli templates check [--screens DIR]
//     which pictures img/ holds, per activity: ready, stand-in, missing, too large; with DIR, the
//     screenshots each one is found in
#include "command.h"

#include "app/compose/activities.h"
#include "core/datadir.h"
#include "vision/coverage.h"
#include "vision/manifest.h"
#include "vision/standin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

namespace {

QString defaultScenarioDir()
{
    return QStringLiteral(QUORVANTIX_SOURCE_DIR) + QStringLiteral("/data/scenarios");
}

int list()
{
    for (const QString &line : qv::manifestLines())
        qv::cli::out() << line << '\n';
    qv::cli::out().flush();
    return 0;
}

bool writeBmp24(const QImage &img, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, "bmp");
    if (!writer.write(img.convertToFormat(QImage::Format_RGB888))) {
        *error = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

int generate(const QStringList &args)
{
    QString outDir, scenarioDir = defaultScenarioDir();
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--scenarios") && i + 1 < args.size())
            scenarioDir = args[++i];
        else if (outDir.isEmpty() && !args[i].startsWith(QLatin1String("--")))
            outDir = args[i];
        else {
            qv::cli::err() << "templates generate: unexpected argument: " << args[i] << Qt::endl;
            return 2;
        }
    }
    if (outDir.isEmpty()) {
        qv::cli::err() << "usage: quorvantix-cli templates generate DIR [--scenarios SCENARIO_DIR]" << Qt::endl;
        return 2;
    }

    int status = 0;
    QStringList names = qv::manifestTemplateNames();
    const QDir sdir(scenarioDir);
    if (!sdir.exists()) {
        qv::cli::err() << "templates generate: no scenario folder " << QDir::toNativeSeparators(scenarioDir)
                       << "; only the program's own templates are written" << Qt::endl;
    } else {
        QDirIterator it(scenarioDir, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &f : files) {
            QFile file(f);
            QString error;
            if (!file.open(QIODevice::ReadOnly) || !qv::collectBmpNames(file.readAll(), names, &error)) {
                qv::cli::err() << "templates generate: cannot read " << QDir::toNativeSeparators(f) << ": "
                               << (error.isEmpty() ? file.errorString() : error) << Qt::endl;
                status = 1;
            }
        }
    }

    if (!QDir().mkpath(outDir)) {
        qv::cli::err() << "templates generate: cannot create " << QDir::toNativeSeparators(outDir) << Qt::endl;
        return 1;
    }
    const QDir out(outDir);
    int written = 0;
    for (const QString &name : names) {
        // Names become file names in DIR: nothing that points elsewhere.
        if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.'))) {
            qv::cli::err() << "templates generate: skipped \"" << name << "\": not a plain file name" << Qt::endl;
            status = 1;
            continue;
        }
        const QImage img = qv::makeStandIn(name, qv::standInSize(name, qv::manifest()));
        QString error;
        if (!writeBmp24(img, out.filePath(name), &error)) {
            qv::cli::err() << "templates generate: cannot write " << QDir::toNativeSeparators(out.filePath(name)) << ": "
                           << error << Qt::endl;
            status = 1;
            continue;
        }
        ++written;
    }
    qv::cli::out() << "wrote " << written << " templates to " << QDir::toNativeSeparators(out.absolutePath()) << Qt::endl;
    return status;
}

int check(const QStringList &args)
{
    QString screensDir;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--screens") && i + 1 < args.size() && screensDir.isEmpty()) {
            screensDir = args[++i];
        } else {
            qv::cli::err() << "templates check: unexpected argument: " << args[i]
                           << "\nusage: quorvantix-cli templates check [--screens DIR]" << Qt::endl;
            return 2;
        }
    }
    int status = 0;
    QList<qv::Screenshot> screens;
    if (!screensDir.isEmpty()) {
        if (!QDir(screensDir).exists()) {
            qv::cli::err() << "templates check: no folder " << QDir::toNativeSeparators(screensDir) << Qt::endl;
            return 1;
        }
        QStringList errors;
        screens = qv::loadScreenshots(screensDir, &errors);
        for (const QString &e : errors) {
            qv::cli::err() << "templates check: cannot read " << e << Qt::endl;
            status = 1;
        }
        qv::cli::out() << screens.size() << " screenshots in " << QDir::toNativeSeparators(screensDir) << Qt::endl;
    }
    const QString imgDir = qv::dataDir() + QStringLiteral("img");
    qv::cli::out() << "pictures in " << QDir::toNativeSeparators(imgDir) << Qt::endl;
    const auto groups = qv::checkCoverage(qv::manifest(), imgDir, screens);
    for (const QString &line : qv::coverageReport(groups, !screensDir.isEmpty()))
        qv::cli::out() << line << '\n';
    qv::cli::out().flush();
    return status;
}

int run(const QStringList &args)
{
    qv::buildManifest();
    if (args.isEmpty() || (args.first() == QLatin1String("list") && args.size() == 1))
        return list();
    if (args.first() == QLatin1String("generate"))
        return generate(args.mid(1));
    if (args.first() == QLatin1String("check"))
        return check(args.mid(1));
    qv::cli::err() << "usage: quorvantix-cli templates [list | generate DIR [--scenarios SCENARIO_DIR] | check [--screens DIR]]" << Qt::endl;
    return 2;
}

const bool registered = qv::cli::add({"templates", "[list | generate DIR [--scenarios SCENARIO_DIR] | check [--screens DIR]]", run});

} // namespace
