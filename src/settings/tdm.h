#pragma once
// The session record: which device this copy drives, its ports, folders and language. Written
// once when the start-up dialog is confirmed, read everywhere else. Also home of the shared helpers
// of the data module (digits of a text, process lookup, vertical labels, the game clocks), the
// module index and the fixed point tables.
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>

namespace qv {

class Tdm {
public:
    QString Idioma = "EN";   // "PT", "EN", "ES" or "KO"
    QString QuorvaDir;       // data folder, with a trailing '/'
    QString Dispositivo;     // adb serial as adb prints it, or the manual address
    QString DispositivoFile; // Dispositivo with ':' turned into '-', for file and folder names
    QString PortaEmulador;   // the device's port digits
    QString Porta;           // this copy's adb server port ("-P")
    QString PortaVedirEvedudi; // local port of the companion service
    QString NomeEmulador;    // display name of the chosen entry (window title in mouse mode)
    QString Instancia;       // BlueStacks 5 instance name; empty for other devices
    bool BSEmu = false;      // a BlueStacks process ran when the start-up dialog opened
    QString Version;         // "major.minor.release"

    // Sets Dispositivo and Instancia and derives the file name and the three ports from the address.
    void setDevice(const QString &dispositivo, const QString &instancia = QString());
    // Settings profile, database and log name: the instance when set, else the device.
    QString profileName() const { return Instancia.isEmpty() ? Dispositivo : Instancia; }
    // Name used for the profile's files: the instance, else DispositivoFile.
    QString profileFileName() const { return Instancia.isEmpty() ? DispositivoFile : Instancia; }

    // The program's own version as "%d.%d.%d".
    static QString programVersion();
};

// The one session record of the process.
Tdm &dm();

// Messages written in code exist in Portuguese and English: "PT" gets the first, any other
// language the second.
inline QString ptOrEn(const QString &pt, const QString &en) { return dm().Idioma == "PT" ? pt : en; }

// Derivations from a device address, exposed for tests and the command line.
struct DeviceDerivation {
    QString DispositivoFile, PortaEmulador, Porta, PortaVedirEvedudi;
};
DeviceDerivation deriveFromDevice(const QString &dispositivo);

// Module index: the active page of pageMain selects the activity. Stored in settings and tasks.
enum Modulo : int {
    ModDungeons = 0,
    ModRiftRaid = 1,
    ModTOA = 2,
    ModBeasts = 3,
    ModRTA = 4,
    ModEXP = 5,
    ModDimension = 6,
    ModArena = 7,
    ModPowerUp = 8,
    ModTasks = 9,
    ModReroll = 10,
    ModExtra = 11,
    ModSettings = 12,
    ModFilterSettings = 13,
    ModuloCount = 14,
    ModNenhum = 99 // "nothing remembered" in ModuloGuardado
};
// Captions and page object names of pageMain, index for index.
const QStringList &moduleCaptions();
const QStringList &modulePageNames();
// Pages of pgConfigs on the Settings page.
enum PaginaConfig : int {
    CfgGeneral = 0,
    CfgMagicShop,
    CfgGuildRival,
    CfgDailyQuest,
    CfgHumanization,
    CfgScheduling,
    CfgAutoFarm,
    CfgPrints,
    CfgClicks
};
const QStringList &configPageCaptions();

// Fixed screen points (game coordinates, 1280x720), filled by SetaPontosGlobais.
struct PontosGlobais {
    std::array<QPoint, 8> R{};         // two rows of four
    std::array<QPoint, 32> Runa{};     // rune inventory grid, four rows of eight
    std::array<QPoint, 15> PointRTA{}; // real-time arena picks
    std::array<int, 3> RiftPlace{};
};
PontosGlobais &pontosGlobais();
void SetaPontosGlobais();

// Data module helpers.
QString LimpaNumeros(const QString &text);          // the digits 0-9 of text, in order
bool ProcessoExiste(const QString &executableName); // a running process has this name (any case)
QString LabelVertical(const QString &text);         // one character per line

// Game clocks, all through Clock. z = (-Bias div 60) - 1 with Bias the base offset of the local
// zone in minutes west of UTC (daylight saving left out), div truncating toward zero.
qint8 GetTimeZone();
QDateTime GetDateSW();         // local time + z hours: the game server's clock
QDateTime GetDateDailyQuest(); // local time + (z - 3) hours
int GetMonthTOA();             // month of GetDateSW() - 14 days

} // namespace qv
