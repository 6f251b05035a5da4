#include "runes/ocr.h"

#include "core/delay.h"
#include "core/datadir.h"
#include "core/log.h"
#include "core/translations.h"
#include "vision/capture.h"

#include <tesseract/baseapi.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>

namespace qv {

namespace {

bool hasEnglish(const QString &dir)
{
    return !dir.isEmpty() && QFileInfo::exists(QDir(dir).filePath(QStringLiteral("eng.traineddata")));
}

} // namespace

QString findTessdata()
{
    QStringList candidates;
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        candidates << prefix << QDir(prefix).filePath(QStringLiteral("tessdata"));
    if (!dataDir().isEmpty())
        candidates << dataDir() + QStringLiteral("tessdata");
    candidates << QStringLiteral("/usr/share/tesseract-ocr/5/tessdata") << QStringLiteral("/usr/share/tesseract-ocr/4.00/tessdata")
               << QStringLiteral("/usr/share/tessdata") << QStringLiteral("/usr/local/share/tessdata");
    for (const QString &c : candidates)
        if (hasEnglish(c))
            return QDir(c).absolutePath();
    return {};
}

// Lives on the engine's thread; only it touches the Tesseract API after initialisation.
class OcrWorker : public QObject {
public:
    tesseract::TessBaseAPI api;

    // Result of the last recognition, handed over to the waiting thread.
    QMutex mutex;
    quint64 finishedId = 0;
    OcrResult result;

    void run(quint64 id, const QImage &picture, std::atomic<bool> *processing)
    {
        OcrResult r;
        r.done = true;
        if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
            const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
            api.SetImage(rgb.constBits(), rgb.width(), rgb.height(), 3, int(rgb.bytesPerLine()));
            // The cut carries no resolution; 70 is what the engine assumes anyway, said quietly.
            api.SetSourceResolution(70);
            api.SetPageSegMode(tesseract::PSM_AUTO_OSD);
            if (api.Recognize(nullptr) == 0) {
                std::unique_ptr<char[]> text(api.GetUTF8Text());
                QString s = text ? QString::fromUtf8(text.get()) : QString();
                s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                r.text = s;
                r.confidence = qMax(0, api.MeanTextConf());
            }
            api.Clear();
        }
        {
            QMutexLocker lock(&mutex);
            finishedId = id;
            result = r;
        }
        processing->store(false);
    }
};

OcrEngine &OcrEngine::instance()
{
    static OcrEngine engine;
    return engine;
}

OcrEngine::OcrEngine()
{
    worker_ = new OcrWorker;
    thread_.setObjectName(QStringLiteral("ocr"));
    worker_->moveToThread(&thread_);
    thread_.start();
}

OcrEngine::~OcrEngine()
{
    shutdown();
    delete worker_;
}

void OcrEngine::shutdown()
{
    thread_.quit();
    thread_.wait();
    if (available_)
        worker_->api.End();
    available_ = false;
}

bool OcrEngine::start()
{
    if (!tried_)
        initialize();
    return available_;
}

bool OcrEngine::initialize(const QString &tessdataDir)
{
    if (available_)
        return true;
    tried_ = true;
    const QString dir = tessdataDir.isEmpty() ? findTessdata() : tessdataDir;
    if (!hasEnglish(dir)) {
        error_ = QStringLiteral("no English recognition data (eng.traineddata) found%1")
                     .arg(dir.isEmpty() ? QString() : QStringLiteral(" in ") + QDir::toNativeSeparators(dir));
        log::warning(QStringLiteral("OCR: ") + error_);
        return false;
    }
    // The worker is idle (nothing can be queued before the engine is available), so the API may be
    // set up from here.
    const QByteArray path = QDir(dir).absolutePath().toLocal8Bit();
    if (worker_->api.Init(path.constData(), "eng", tesseract::OEM_DEFAULT) != 0) {
        error_ = QStringLiteral("the engine could not load \"eng\" from %1").arg(QDir::toNativeSeparators(dir));
        log::warning(QStringLiteral("OCR: ") + error_);
        return false;
    }
    // The library reports every small picture's layout guesses on stderr; that is no news to users.
    worker_->api.SetVariable("debug_file", "/dev/null");
    // The library keeps its loaded data in a cache that is torn down at exit before our engine
    // would be; release the engine first.
    static const bool atExit = [] {
        std::atexit([] { OcrEngine::instance().shutdown(); });
        return true;
    }();
    Q_UNUSED(atExit);
    dataPath_ = QDir(dir).absolutePath();
    error_.clear();
    available_ = true;
    log::info(QStringLiteral("OCR: engine ready with %1").arg(QDir::toNativeSeparators(dataPath_)));
    return true;
}

void OcrEngine::OnRecognizeEnd(quint64 id, const QString &text, int confidence)
{
    lastFinished_ = id;
    last_ = OcrResult{text, confidence, true};
    Q_EMIT recognizeEnd();
}

OcrResult OcrEngine::recognize(const QImage &image, int limitMs, const std::function<bool()> &stopped)
{
    if (!available_)
        return OcrResult{QString(), 0, true};
    if (processing_.load() || (stopped && stopped()))
        return {};
    bool expected = false;
    if (!processing_.compare_exchange_strong(expected, true))
        return {};
    const quint64 id = ++nextId_;
    OcrWorker *w = worker_;
    std::atomic<bool> *flag = &processing_;
    QMetaObject::invokeMethod(w, [w, id, image, flag] { w->run(id, image, flag); }, Qt::QueuedConnection);

    // The limit is real time: recognition is real work, whatever the process time scale says.
    QElapsedTimer elapsed;
    elapsed.start();
    while (processing_.load()) {
        if (stopped && stopped())
            return {};
        if (elapsed.elapsed() >= limitMs)
            break;
        Delay(10);
    }
    quint64 finished;
    OcrResult r;
    {
        QMutexLocker lock(&w->mutex);
        finished = w->finishedId;
        r = w->result;
    }
    if (finished != id) {
        log::once(QStringLiteral("ocr-timeout"), QStringLiteral("OCR: a recognition took longer than %1 ms; its text is dropped").arg(limitMs));
        return OcrResult{QString(), 0, true};
    }
    OnRecognizeEnd(id, r.text, r.confidence);
    return r;
}

bool ocrAvailable()
{
    return OcrEngine::instance().start();
}

QString ocrFailureMessage()
{
    return ListaTraducao(kOcrFailedMessage);
}

OcrResult ScreenOcr::read(const QRect &rect)
{
    OcrEngine &engine = OcrEngine::instance();
    if (!engine.start())
        return OcrResult{QString(), 0, true};
    if (engine.busy())
        return {};
    const QImage screen = screen_ ? screen_() : QImage();
    if (screen.isNull())
        return {}; // no screenshot: nothing to read, the caller keeps what it had
    return engine.recognize(CortarImagem(screen, rect), 10000, stopped_);
}

} // namespace qv
