#pragma once
// Text recognition for rune panels: one Tesseract engine for the whole process, recognising on its
// own worker thread while the caller keeps the event loop running (the GUI thread never blocks on
// a recognition). Readers talk to it through OcrSource, so their decision rules can be tested with
// a scripted source.
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

namespace qv {

// One read: the text (line ends as CR LF) and the engine's mean text confidence 0..100.
// `done` is false when nothing was recognised (engine busy, stop requested, time limit): the
// caller then keeps its previous text, and the confidence is 0.
struct OcrResult {
    QString text;
    int confidence = 0;
    bool done = false;
};

// What the readers need: the text inside a rectangle (X1, Y1, X2, Y2 as a QRect from searchRect)
// of the current screenshot.
class OcrSource {
public:
    virtual ~OcrSource() = default;
    virtual OcrResult read(const QRect &rect) = 0;
};

// The tessdata folder to use: TESSDATA_PREFIX when set (the folder itself or its tessdata/ child),
// else <data folder>/tessdata, else the system's. Only folders holding eng.traineddata count;
// empty when none does.
QString findTessdata();

class OcrWorker;

class OcrEngine : public QObject {
    Q_OBJECT
public:
    static OcrEngine &instance();
    ~OcrEngine() override;

    // Loads "eng" from `tessdataDir` (findTessdata() when empty) in the default engine mode.
    // Idempotent once it succeeded. Returns available().
    bool initialize(const QString &tessdataDir = {});
    // The first call initialises from findTessdata(); later calls only answer available().
    bool start();
    // Stops the worker and releases the engine (at exit); later reads find no engine.
    void shutdown();
    bool available() const { return available_; }
    QString dataPath() const { return dataPath_; }
    QString lastError() const { return error_; }

    // `ProcessandoOCR`: a recognition is running on the worker.
    bool busy() const { return processing_.load(); }

    // Recognises `image` (page segmentation: automatic with orientation and script detection) on
    // the worker and waits for it in 10 ms slices of Delay. Returns at once, not done, when the
    // engine is busy or the caller's `stopped` answers true during the wait; gives up after `limitMs` of real time
    // (the recognition then finishes in the background and keeps the engine busy until it does).
    // Without an engine the result is an empty text, done, confidence 0.
    OcrResult recognize(const QImage &image, int limitMs = 10000, const std::function<bool()> &stopped = {});

Q_SIGNALS:
    void recognizeEnd(); // a recognition finished and its result was collected by the caller

private:
    OcrEngine();
    void OnRecognizeEnd(quint64 id, const QString &text, int confidence);

    QThread thread_;
    OcrWorker *worker_ = nullptr;
    bool available_ = false;
    bool tried_ = false;
    QString dataPath_;
    QString error_;
    std::atomic<bool> processing_{false};
    quint64 nextId_ = 0;
    quint64 lastFinished_ = 0;
    OcrResult last_;
};

// Engine state for the window (starts the engine on first use): false when it could not start,
// which disables the OCR-based power-up filter choices; show ocrFailureMessage() then.
bool ocrAvailable();
// Translation entry shown when the engine cannot start.
constexpr int kOcrFailedMessage = 346;
// Its text in the current language.
QString ocrFailureMessage();

// OcrSource over a screenshot supplier and the process engine: `ReconheceOCR` on a rectangle of
// the picture the supplier returns (cut as CortarImagem does; outside the picture reads black).
class ScreenOcr : public OcrSource {
public:
    // stopped: the engine's `Stoped`; a stop ends the wait for the recognition.
    ScreenOcr(std::function<QImage()> screen, std::function<bool()> stopped)
        : screen_(std::move(screen)), stopped_(std::move(stopped)) {}
    OcrResult read(const QRect &rect) override;

private:
    std::function<QImage()> screen_;
    std::function<bool()> stopped_;
};


} // namespace qv
