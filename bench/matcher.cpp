// Template search speed against reading the screenshot and against OpenCV's matchTemplate.
//   cmake --build build --target bench_matcher && build/bench/bench_matcher --benchmark_report_aggregates_only
// Prints medians and, at the end, the ratios ours / OpenCV and whole-screen search / one read.
// The OpenCV side is built when CMake finds OpenCV's package configuration (QV_HAVE_OPENCV).
#include "core/runstate.h"
#include "core/datadir.h"
#include "vision/capture.h"
#include "vision/matcher.h"
#include "vision/vision.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#ifdef QV_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

using namespace qv;

namespace {

// A screen that looks like a game's: gradients, panels, icons, text and sensor noise.
QImage gameLikeScreen(quint32 seed)
{
    QImage img(1280, 720, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(0.6, QColor(90, 160, 90));
    sky.setColorAt(1, QColor(60, 110, 50));
    p.fillRect(img.rect(), sky);
    QRandomGenerator rng(seed);
    for (int i = 0; i < 60; ++i) {
        const QColor c(rng.bounded(256), rng.bounded(256), rng.bounded(256));
        const QRect r(rng.bounded(1200), rng.bounded(680), 10 + rng.bounded(120), 10 + rng.bounded(60));
        if (i % 3 == 0)
            p.setBrush(c), p.setPen(Qt::black), p.drawEllipse(r);
        else
            p.fillRect(r, c);
    }
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(20);
    p.setFont(f);
    for (int i = 0; i < 12; ++i)
        p.drawText(rng.bounded(1100), 30 + rng.bounded(680), QStringLiteral("Battle %1 Energy 55/120").arg(i));
    p.end();
    for (int y = 0; y < 720; ++y) {
        auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < 1280; ++x) {
            const int n = int(rng.bounded(7)) - 3;
            const QRgb c = row[x];
            row[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255), std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

struct Fixture {
    QImage screen = gameLikeScreen(1);
    QImage otherScreen = gameLikeScreen(2);
    QRect rectA = searchRect(677, 665, 758, 693);         // 81 x 28
    QImage tplFound = screen.copy(700, 670, 40, 20);      // inside rectA
    QImage tplAbsent = [this] {                            // a button that is not there
        QImage t = screen.copy(700, 670, 40, 20);
        QPainter p(&t);
        p.fillRect(QRect(3, 3, 34, 14), QColor(240, 200, 40));
        return t;
    }();
    QImage tplNearAbsent = otherScreen.copy(700, 670, 40, 20); // same gradient, other details
    // An element that is not on the screen: its top-left corner has a colour the screen shows
    // often, the rest is a badge drawn over it.
    QImage tpl30Absent = [this] {
        QImage t = screen.copy(400, 300, 30, 30);
        QPainter p(&t);
        p.setBrush(QColor(230, 40, 90));
        p.setPen(QPen(Qt::white, 2));
        p.drawEllipse(QRect(4, 4, 24, 24));
        return t;
    }();
    QImage tpl30Near = [this] {                           // a copy of the screen with its middle changed
        QImage t = screen.copy(400, 300, 30, 30);
        for (int y = 12; y < 18; ++y)
            for (int x = 12; x < 18; ++x)
                t.setPixel(x, y, qRgb(255, 255, 0));
        return t;
    }();
    QByteArray png = [this] {
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        screen.convertToFormat(QImage::Format_ARGB32).save(&buf, "PNG");
        return b;
    }();
};

Fixture &fx()
{
    static Fixture f;
    return f;
}

void BM_Rect40x20_Found(benchmark::State &st)
{
    const Template t(fx().tplFound);
    for (auto _ : st)
        benchmark::DoNotOptimize(findTemplate(fx().screen, t, 20, fx().rectA));
    if (!findTemplate(fx().screen, t, 20, fx().rectA))
        st.SkipWithError("expected a match");
}
void BM_Rect40x20_Absent(benchmark::State &st)
{
    const Template t(fx().tplAbsent);
    for (auto _ : st)
        benchmark::DoNotOptimize(findTemplate(fx().screen, t, 20, fx().rectA));
    if (findTemplate(fx().screen, t, 20, fx().rectA))
        st.SkipWithError("expected no match");
}

void BM_Rect40x20_NearCopyAbsent(benchmark::State &st)
{
    const Template t(fx().tplNearAbsent);
    for (auto _ : st)
        benchmark::DoNotOptimize(findTemplate(fx().screen, t, 20, fx().rectA));
}

// The whole call as handlers make it: run state, file check of the cached template, search.
void BM_RastreiaPixelConf_Found(benchmark::State &st)
{
    static QTemporaryDir dir;
    setDataDir(dir.path() + "/");
    static RunState state;
    state.ImgDir = dir.path() + "/img/";
    QDir().mkpath(state.ImgDir);
    fx().tplFound.save(state.ImgDir + "Bench-Found.bmp", "BMP");
    state.Stoped = false;
    Vision v(state);
    v.ImagemBS = fx().screen;
    for (auto _ : st)
        benchmark::DoNotOptimize(v.RastreiaPixelConf(QStringLiteral("Bench-Found.bmp"), 20, 677, 665, 758, 693));
}

void BM_Whole30x30_Absent(benchmark::State &st)
{
    const Template t(fx().tpl30Absent);
    for (auto _ : st)
        benchmark::DoNotOptimize(findTemplate(fx().screen, t, 10, fx().screen.rect()));
    if (findTemplate(fx().screen, t, 10, fx().screen.rect()))
        st.SkipWithError("expected no match");
}
void BM_Whole30x30_NearCopyAbsent(benchmark::State &st)
{
    const Template t(fx().tpl30Near);
    for (auto _ : st)
        benchmark::DoNotOptimize(findTemplate(fx().screen, t, 10, fx().screen.rect()));
    if (findTemplate(fx().screen, t, 10, fx().screen.rect()))
        st.SkipWithError("expected no match");
}

// The floor for a whole-screen search: touching every pixel once (16 bytes at a time).
void BM_ReadScreenOnce(benchmark::State &st)
{
    const QImage &s = fx().screen;
    for (auto _ : st) {
        quint64 acc[2] = {0, 0};
        for (int y = 0; y < s.height(); ++y) {
            const auto *row = reinterpret_cast<const quint64 *>(s.constScanLine(y));
            for (int x = 0; x < s.width() / 2; x += 2) {
                acc[0] ^= row[x];
                acc[1] ^= row[x + 1];
            }
        }
        benchmark::DoNotOptimize(acc);
    }
}

void BM_DecodePng1280x720(benchmark::State &st)
{
    for (auto _ : st)
        benchmark::DoNotOptimize(decodeScreenshot(fx().png));
    st.counters["png_kB"] = double(fx().png.size()) / 1024.0;
}

#ifdef QV_HAVE_OPENCV
cv::Mat toMat3(const QImage &img)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    return cv::Mat(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()), size_t(rgb.bytesPerLine())).clone();
}
void BM_OpenCV_Rect40x20(benchmark::State &st)
{
    const cv::Mat screen = toMat3(fx().screen), tpl = toMat3(fx().tplFound);
    const cv::Mat roi = screen(cv::Rect(677, 665, 81, 28));
    cv::Mat result;
    for (auto _ : st) {
        cv::matchTemplate(roi, tpl, result, cv::TM_SQDIFF);
        benchmark::DoNotOptimize(result.data);
    }
}
void BM_OpenCV_Whole30x30(benchmark::State &st)
{
    const cv::Mat screen = toMat3(fx().screen), tpl = toMat3(fx().tpl30Absent);
    cv::Mat result;
    for (auto _ : st) {
        cv::matchTemplate(screen, tpl, result, cv::TM_SQDIFF);
        benchmark::DoNotOptimize(result.data);
    }
}
#endif

// Keeps the median CPU time of every benchmark to print the ratios at the end (CPU time, since
// the build machine is shared and wall time swings with its load).
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medianNs;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const auto &r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianNs[r.run_name.function_name] = r.GetAdjustedCPUTime()
                    * (r.time_unit == benchmark::kMicrosecond ? 1e3 : r.time_unit == benchmark::kMillisecond ? 1e6 : 1.0);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

BENCHMARK(BM_Rect40x20_Found)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rect40x20_Absent)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rect40x20_NearCopyAbsent)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RastreiaPixelConf_Found)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Whole30x30_Absent)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Whole30x30_NearCopyAbsent)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadScreenOnce)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodePng1280x720)->Repetitions(9)->Unit(benchmark::kMillisecond);
#ifdef QV_HAVE_OPENCV
BENCHMARK(BM_OpenCV_Rect40x20)->Repetitions(9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCV_Whole30x30)->Repetitions(9)->Unit(benchmark::kMicrosecond);
#endif

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    fx();
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto &m = reporter.medianNs;
    auto ratio = [&](const char *what, const std::string &a, const std::string &b) {
        if (m.count(a) && m.count(b) && m[b] > 0)
            std::printf("%-52s %8.3f\n", what, m[a] / m[b]);
    };
    std::printf("\nratios of median CPU times\n");
    ratio("rect 40x20 in 81x28, found: ours / OpenCV", "BM_Rect40x20_Found", "BM_OpenCV_Rect40x20");
    ratio("rect 40x20 in 81x28, absent: ours / OpenCV", "BM_Rect40x20_Absent", "BM_OpenCV_Rect40x20");
    ratio("whole screen 30x30, absent: ours / OpenCV", "BM_Whole30x30_Absent", "BM_OpenCV_Whole30x30");
    ratio("whole screen 30x30, near copy: ours / OpenCV", "BM_Whole30x30_NearCopyAbsent", "BM_OpenCV_Whole30x30");
    ratio("whole screen 30x30, absent: ours / one read", "BM_Whole30x30_Absent", "BM_ReadScreenOnce");
    ratio("whole screen 30x30, near copy: ours / one read", "BM_Whole30x30_NearCopyAbsent", "BM_ReadScreenOnce");
    benchmark::Shutdown();
    return 0;
}
