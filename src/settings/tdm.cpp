#include "settings/tdm.h"

#include "core/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVersionNumber>

namespace qv {

Tdm &dm()
{
    static Tdm record;
    return record;
}

QString Tdm::programVersion()
{
    const QVersionNumber v = QVersionNumber::fromString(QStringLiteral(QUORVANTIX_VERSION));
    return QString::asprintf("%d.%d.%d", v.majorVersion(), v.minorVersion(), v.microVersion());
}

namespace {
bool fourDigits(const QString &s)
{
    if (s.size() != 4)
        return false;
    for (const QChar c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}
} // namespace

DeviceDerivation deriveFromDevice(const QString &dispositivo)
{
    DeviceDerivation d;
    d.DispositivoFile = QString(dispositivo).replace(':', '-');

    // The port digits follow the first ':' (127.0.0.1:5555) or, without one, the first '-'
    // (emulator-5554). A bracketed IPv6 address keeps its port after "]:".
    qsizetype sep = -1;
    if (dispositivo.startsWith('[') && dispositivo.contains("]:"))
        sep = dispositivo.indexOf("]:") + 1;
    else if (dispositivo.contains(':'))
        sep = dispositivo.indexOf(':');
    else
        sep = dispositivo.indexOf('-');
    d.PortaEmulador = dispositivo.mid(sep + 1, 5);

    QString four = d.PortaEmulador.size() == 4 ? d.PortaEmulador : d.PortaEmulador.mid(1, 4);
    if (!fourDigits(four)) {
        // A serial without port digits (a USB phone, "R58M12ABCDE") would give "-P 158M1", which no
        // adb server accepts. Such devices get four stable digits of their own instead, so the two
        // ports stay valid and still differ between devices.
        const QByteArray bytes = dispositivo.toUtf8();
        const quint16 sum = qChecksum(QByteArrayView(bytes));
        four = QString("%1").arg(sum % 10000, 4, 10, QChar('0'));
    }
    d.Porta = "1" + four;
    d.PortaVedirEvedudi = "2" + four;
    return d;
}

void Tdm::setDevice(const QString &dispositivo, const QString &instancia)
{
    Dispositivo = dispositivo;
    Instancia = instancia;
    const DeviceDerivation d = deriveFromDevice(dispositivo);
    DispositivoFile = d.DispositivoFile;
    PortaEmulador = d.PortaEmulador;
    Porta = d.Porta;
    PortaVedirEvedudi = d.PortaVedirEvedudi;
}

const QStringList &moduleCaptions()
{
    static const QStringList captions{"Dungeons", "Rift Raid", "TOA",   "Beasts", "RTA",
                                      "EXP",      "Dimension", "Arena", "Power-Up", "Tasks",
                                      "Reroll",   "Extra",     "Settings", "Filter Settings"};
    return captions;
}

const QStringList &modulePageNames()
{
    static const QStringList names{"tabDungeons", "tabRaid", "tabTOA",     "tabBeasts", "RTA",
                                   "tabEXP",      "tabDimension", "tbArena", "tbRunas", "tbTasks",
                                   "tabReroll",   "TabSheet5", "tabConfigs", "TabSheet7"};
    return names;
}

const QStringList &configPageCaptions()
{
    static const QStringList captions{"General",      "Magic Shop", "Guild Rival Battle",
                                      "DailyQuest",   "Humanization", "Scheduling",
                                      "AutoFarm",     "Prints",     "Clicks"};
    return captions;
}

PontosGlobais &pontosGlobais()
{
    static PontosGlobais p;
    return p;
}

void SetaPontosGlobais()
{
    PontosGlobais &p = pontosGlobais();

    const int rx[4] = {368, 514, 660, 807};
    for (int i = 0; i < 4; ++i) {
        p.R[i] = QPoint(rx[i], 278);
        p.R[i + 4] = QPoint(rx[i], 407);
    }

    const int upper[8] = {590, 675, 757, 845, 930, 1010, 1095, 1180};
    const int lower[8] = {580, 665, 747, 835, 920, 1000, 1085, 1170};
    const int rowY[3] = {420, 504, 587};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 8; ++col)
            p.Runa[row * 8 + col] = QPoint(upper[col], rowY[row]);
    for (int col = 0; col < 8; ++col)
        p.Runa[24 + col] = QPoint(lower[col], 668);

    const int rtaX[7] = {209, 320, 420, 530, 640, 750, 850};
    p.PointRTA[0] = QPoint(97, 643);
    for (int i = 0; i < 7; ++i) {
        p.PointRTA[1 + 2 * i] = QPoint(rtaX[i], 540);
        p.PointRTA[2 + 2 * i] = QPoint(rtaX[i], 643);
    }
    p.PointRTA[1] = QPoint(209, 541);

    p.RiftPlace = {21, 436, 852};
}

QString LimpaNumeros(const QString &text)
{
    QString digits;
    for (const QChar c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

namespace {
QString baseName(QString path)
{
    path = path.trimmed();
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return cut >= 0 ? path.mid(cut + 1) : path;
}
} // namespace

bool ProcessoExiste(const QString &executableName)
{
    if (executableName.isEmpty())
        return false;
    // Linux: every process has /proc/<pid>. The short name in "comm" is cut at 15 characters, so
    // the executable link and the first command-line word are checked too (wine shows Windows
    // programs there with their ".exe" name).
    const QDir proc("/proc");
    const QStringList pids = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        if (pid.isEmpty() || !pid.front().isDigit())
            continue;
        const QString base = "/proc/" + pid + "/";
        QStringList names;
        QFile comm(base + "comm");
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
        names << baseName(QFileInfo(base + "exe").symLinkTarget());
        QFile cmdline(base + "cmdline");
        if (cmdline.open(QIODevice::ReadOnly)) {
            const QByteArray raw = cmdline.read(4096);
            names << baseName(QString::fromUtf8(raw.left(raw.indexOf('\0'))));
        }
        for (const QString &n : names)
            if (!n.isEmpty() && n.compare(executableName, Qt::CaseInsensitive) == 0)
                return true;
    }
    return false;
}

QString LabelVertical(const QString &text)
{
    // A line break after every character (code point, so Korean and emoji stay whole).
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            out += text[++i];
        out += '\n';
    }
    return out;
}

qint8 GetTimeZone()
{
    const int biasMinutes = -Clock::standardOffsetSeconds() / 60;
    return static_cast<qint8>((-biasMinutes / 60) - 1);
}

namespace {
// Local wall time shifted by whole hours, as plain calendar arithmetic (no daylight-saving jumps).
QDateTime shiftedLocal(int hours)
{
    const QDateTime now = Clock::now();
    QDateTime naive(now.date(), now.time(), Qt::UTC);
    naive = naive.addSecs(qint64(hours) * 3600);
    QDateTime result = now;
    result.setDate(naive.date());
    result.setTime(naive.time());
    return result;
}
} // namespace

QDateTime GetDateSW() { return shiftedLocal(GetTimeZone()); }
QDateTime GetDateDailyQuest() { return shiftedLocal(GetTimeZone() - 3); }

int GetMonthTOA()
{
    const QDateTime sw = GetDateSW();
    QDateTime naive(sw.date(), sw.time(), Qt::UTC);
    return naive.addSecs(-336LL * 3600).date().month();
}

} // namespace qv
