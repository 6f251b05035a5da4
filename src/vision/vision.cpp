#include "vision/vision.h"

#include <QElapsedTimer>

#include "device/controller.h"
#include "core/clock.h"
#include "core/datadir.h"
#include "core/runstate.h"
#include "core/log.h"
#include "core/translations.h"
#include "vision/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace qv {

namespace {

const QString kSemImagem = QStringLiteral("SemImagem.bmp");

// Messages written here exist in Portuguese and English, as the program's other code messages.
QString say(const char *pt, const char *en)
{
    return QString::fromUtf8(Translations::instance().language() == QLatin1String("PT") ? pt : en);
}

} // namespace

QString Vision::imgDir() const
{
    QString dir = st_.ImgDir;
    if (dir.isEmpty())
        dir = dataDir() + QStringLiteral("img/");
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

namespace {

// The first line of what adb said, for the status bar (an error text is one short line); nothing
// for binary output.
QString firstLine(const QByteArray &text)
{
    const QByteArray head = text.left(200);
    for (char ch : head)
        if ((uchar(ch) < 0x20 && ch != '\n' && ch != '\r' && ch != '\t') || uchar(ch) == 0x7f)
            return {};
    const QString s = QString::fromLocal8Bit(text).trimmed();
    return s.section(QLatin1Char('\n'), 0, 0).trimmed().left(200);
}

} // namespace

Vision::Vision(RunState &state, QObject *parent) : QObject(parent), st_(state) {}

void Vision::CapturarTelaADB()
{
    ImagemBS = QImage();
    if (st_.StepAbandoned)
        return; // the step is being dropped: its next screenshot is taken when it runs again
    QString why;
    if (!controller_) {
        why = say("nenhum dispositivo ligado", "no device link");
    } else {
        QElapsedTimer roundTrip;
        roundTrip.start();
        const CaptureData r = controller_->screencap(kCaptureTimeoutMs);
        if (!r.started) {
            why = say("o adb não pôde ser iniciado", "adb could not be started");
        } else if (r.timedOut) {
            why = say("o dispositivo não respondeu a tempo", "the device did not answer in time");
        } else {
            QString decodeError;
            QImage img = decodeCapture(r, &decodeError);
            if (!img.isNull()) {
                ImagemBS = std::move(img);
                Q_EMIT captured(ImagemBS, int(roundTrip.elapsed()));
                return;
            }
            why = decodeError;
            // adb's own words ("error: device offline") say more than "not a PNG".
            const QString said = firstLine(!r.said.trimmed().isEmpty() ? r.said : r.picture);
            if (!said.isEmpty())
                why += QStringLiteral(": ") + said;
        }
    }

    const QString message = say("Falha ao capturar a tela: ", "Screenshot failed: ") + why;
    log::warning(message);
    st_.ADBErro = true;
    // What the step does next would rest on a picture it does not have: drop it.
    if (st_.InStep)
        st_.StepAbandoned = true;
    Q_EMIT status(message);
    Q_EMIT captureFailed(why);
    QCoreApplication::processEvents();
    // Once per failed capture.
    if (controller_)
        controller_->reconnect();
}

QString Vision::templatePath(const QString &name) const
{
    // Names are file names inside img/, never paths.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..")
        || name == QLatin1String("."))
        return {};
    return imgDir() + name;
}

void Vision::reportTemplateProblem(const QString &name, const QString &why)
{
    const QString message = say("Modelo ausente ou ilegível: %1 (%2)", "Template missing or unreadable: %1 (%2)")
                                .arg(QDir::toNativeSeparators(imgDir() + name), why);
    if (log::once(QStringLiteral("template:") + name, message))
        Q_EMIT status(message);
}

std::shared_ptr<const Template> Vision::loadTemplate(const QString &name)
{
    const QString path = templatePath(name);
    if (path.isEmpty()) {
        reportTemplateProblem(name, say("nome inválido", "not a file name"));
        return nullptr;
    }
    QString error;
    auto tpl = cache_.get(path, &error);
    if (!tpl || tpl->isNull()) {
        reportTemplateProblem(name, error.isEmpty() ? QStringLiteral("empty picture") : error);
        return nullptr;
    }
    return tpl;
}

QPoint Vision::RastreiaPixelConf(const QString &name, quint16 tolerance, int x1, int y1, int x2, int y2)
{
    RunState &rs = st_;
    if (rs.Stoped || rs.StepAbandoned || ImagemBS.isNull())
        return {0, 0};
    rs.UltimaImagem = kSemImagem;
    const QImage screen = ImagemBS; // our own reference: a handler may replace ImagemBS meanwhile
    const QRect area = searchRect(x1, y1, x2, y2);
    if (rs.EhTeste) {
        const QString folder = dataDir() + QStringLiteral("ADB/");
        QDir().mkpath(folder);
        CortarImagem(screen, area).save(folder + LimpaNomeArquivo(deviceFile_) + QStringLiteral("parte.bmp"), "BMP");
    }
    return locate(screen, name, tolerance, area);
}

QPoint Vision::RastreiaPixel(const QString &name)
{
    RunState &rs = st_;
    if (rs.Stoped || rs.StepAbandoned || ImagemBS.isNull())
        return {0, 0};
    rs.UltimaImagem = kSemImagem;
    rs.FatorX = 0;
    rs.FatorY = 0;
    const QImage screen = ImagemBS;
    return locate(screen, name, 10, screen.rect());
}

QPoint Vision::locate(const QImage &screen, const QString &name, quint16 tolerance, const QRect &area)
{
    Q_EMIT searching(name);
    const auto tpl = loadTemplate(name);
    const auto hit = tpl ? findTemplate(screen, *tpl, tolerance, area) : std::nullopt;
    Q_EMIT searching(QString());
    if (!hit)
        return {0, 0};
    // The last match, which taps inside the found picture read.
    st_.UltimaImagem = name;
    st_.FatorX = tpl->width();
    st_.FatorY = tpl->height();
    Q_EMIT matched(name, QRect(*hit, QSize(tpl->width(), tpl->height())));
    return *hit;
}

QPoint Vision::search(const TemplateSearch &s)
{
    const QString name = QString::fromUtf8(s.file);
    if (s.whole())
        return RastreiaPixel(name);
    const QRect &r = s.area;
    return RastreiaPixelConf(name, quint16(s.tolerance), r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

QString Vision::PesqImgHumanizada(const QString &name) const
{
    for (const QString &line : st_.lista)
        if (line.startsWith(name, Qt::CaseInsensitive))
            return line;
    return {};
}

QPoint Vision::locate(const QString &name, int tolerance, const QRect &area)
{
    if (area.isNull() || tolerance < 0)
        return RastreiaPixel(name);
    // Areas are built by searchRect(X1, Y1, X2, Y2), so X2 = left + width, not right().
    return RastreiaPixelConf(name, quint16(tolerance), area.left(), area.top(), area.left() + area.width(),
                             area.top() + area.height());
}

QString Vision::ScreenShotCaminho(const QString &subFolder)
{
    CapturarTelaADB();
    const QImage copy = ImagemBS;
    if (copy.isNull())
        return {}; // the capture already said why
    const QDateTime now = Clock::now();
    QString error;
    const QString file = savePicture(copy, picturesFolder(deviceFile_, now.date(), subFolder), now, {}, &error);
    if (file.isEmpty()) {
        const QString message = say("Não foi possível salvar a imagem: ", "Could not save the picture: ") + error;
        log::warning(message);
        Q_EMIT status(message);
    }
    return file;
}

std::optional<QRect> tapAreaFromLine(const QString &line)
{
    int v[4];
    for (int i = 0; i < 4; ++i) {
        QString field = line.mid(50 + 5 * i, 5);
        field.remove(QLatin1Char('#'));
        bool ok = false;
        v[i] = field.trimmed().toInt(&ok);
        if (!ok || field.trimmed().isEmpty() || field.trimmed().startsWith(QLatin1Char('+')))
            return std::nullopt;
    }
    return searchRect(v[0], v[1], v[2], v[3]);
}

QStringList loadTapAreaList(const QString &dir)
{
    QString folder = dir;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    QFile file(folder + QStringLiteral("config.txt"));
    if (!file.exists()) {
        QDir().mkpath(folder);
        if (file.open(QIODevice::WriteOnly))
            file.close();
        return {};
    }
    QStringList lines;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log::warning(QStringLiteral("Cannot read %1: %2").arg(file.fileName(), file.errorString()));
        return lines;
    }
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace qv
