#include "engine/datahelpers.h"

#include "device/adb.h"
#include "device/adbrunner.h"
#include "settings/localdb.h"
#include "core/runstate.h"
#include "settings/tdm.h"
#include "core/log.h"
#include "core/translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QRegularExpression>

namespace qv::startup {

// Own entries of the session texts (data/translations/*/session.tsv).
static constexpr int kUnsupportedAndroidText = 30010;

QString statusInitializing()
{
    return ptOrEn("Inicializando o sistema... Aguarde um momento.", "Initializing the system... Please wait a moment.");
}
QString statusStartFailed() { return ptOrEn("Quorvantix não foi iniciado corretamente.", "Quorvantix did not start correctly."); }
QString statusStartOk() { return ptOrEn("Inicializado com sucesso.", "Initialized successfully."); }
QString databaseErrorMessage()
{
    return ptOrEn("Não foi possível conectar ao banco de dados.\nVerifique sua internet e tente novamente.",
                  "Could not connect to database.\nCheck your internet and try again.");
}

QString unsupportedAndroidMessage()
{
    const QString lang = languageIndex(dm().Idioma) >= 0 ? dm().Idioma : QStringLiteral("KO");
    return Translations::instance().text(kUnsupportedAndroidText, lang);
}

bool isUnsupportedAndroid(const QString &release) { return release.trimmed().startsWith('7'); }

void resetForWindowShow(RunState &state, const Tdm &session) { resetRunStateAtWindowShow(state, session.QuorvaDir + "img/"); }

bool loadConfigTxt(RunState &s, const Tdm &session, QString *error)
{
    const QString dir = session.QuorvaDir + "img/";
    const QString path = dir + "config.txt";
    QDir().mkpath(dir);
    QFile f(path);
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.close();
    s.lista.clear();
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QString("cannot read %1: %2").arg(path, f.errorString());
        log::warning(QString("cannot read %1: %2").arg(path, f.errorString()));
        return false;
    }
    QTextStream in(&f);
    while (!in.atEnd())
        s.lista << in.readLine();
    return true;
}

void removeTempScreens(const Tdm &session)
{
    // The file name is a checked serial, so the folder cannot point anywhere else.
    if (session.DispositivoFile.isEmpty() || session.DispositivoFile.contains('/') || session.DispositivoFile.contains(".."))
        return;
    const QString dir = session.QuorvaDir + "ADB/temp/" + session.DispositivoFile;
    if (QFileInfo::exists(dir))
        RecursiveDelete(dir);
}

Prepared prepareSession(RunState &state, const Tdm &session)
{
    loadConfigTxt(state, session);
    QString why;
    if (!LocalDb::instance().openForSession(session, &why)) {
        log::warning("local database could not be opened: " + why);
        return {false, databaseErrorMessage()};
    }
    removeTempScreens(session);
    SetaPontosGlobais();
    return {true, {}};
}

bool connectSessionDevice(const Tdm &session) { return connectDevice(Adb(session.Porta, session.Dispositivo)); }

QString androidReleaseFromOutput(const QString &output)
{
    static const QRegularExpression version(QStringLiteral("^\\d+(\\.\\d+)*$"));
    const QString release = output.trimmed();
    return version.match(release).hasMatch() ? release : QString();
}

QString readAndroidRelease(const Tdm &session)
{
    return androidReleaseFromOutput(
        GetDosOutputShell(Adb(session.Porta, session.Dispositivo), {"getprop", "ro.build.version.release"}));
}

} // namespace qv::startup
