// Where the engine finds its data, and what the window shows when it cannot start.
#include "runes/ocr.h"
#include "runes/reading.h"
#include "core/translations.h"
#include "vision/manifest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct EnvGuard {
    QByteArray old = qgetenv("TESSDATA_PREFIX");
    bool had = qEnvironmentVariableIsSet("TESSDATA_PREFIX");
    ~EnvGuard()
    {
        if (had)
            qputenv("TESSDATA_PREFIX", old);
        else
            qunsetenv("TESSDATA_PREFIX");
    }
};

void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(OcrEngineSetup, TessdataPrefixWinsWhenItHoldsEnglish)
{
    EnvGuard guard;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString own = dir.path() + "/own";
    const QString parent = dir.path() + "/parent";
    QDir().mkpath(own);
    QDir().mkpath(parent + "/tessdata");
    touch(own + "/eng.traineddata");
    touch(parent + "/tessdata/eng.traineddata");

    qputenv("TESSDATA_PREFIX", own.toLocal8Bit());
    EXPECT_EQ(qv::findTessdata(), QDir(own).absolutePath());
    qputenv("TESSDATA_PREFIX", parent.toLocal8Bit());
    EXPECT_EQ(qv::findTessdata(), QDir(parent + "/tessdata").absolutePath());
    // A prefix without English data is passed over for the system's folder.
    qputenv("TESSDATA_PREFIX", dir.path().toLocal8Bit());
    const QString fallback = qv::findTessdata();
    EXPECT_FALSE(fallback.startsWith(dir.path()));
    if (!fallback.isEmpty()) {
        EXPECT_TRUE(QFile::exists(fallback + "/eng.traineddata"));
    }
}

TEST(OcrEngineSetup, FailureMessageInEveryLanguage)
{
    qv::Translations &t = qv::Translations::instance();
    EXPECT_EQ(t.text(qv::kOcrFailedMessage, "PT"),
              QString::fromUtf8("Não foi possível carregar a ferramenta de Reconhecimento Óptico de Caracteres (OCR), "
                                "sendo assim algumas funções ficarão desativadas."));
    for (const char *lang : {"EN", "ES", "KO"})
        EXPECT_TRUE(t.text(qv::kOcrFailedMessage, lang).contains("OCR")) << lang;
    EXPECT_EQ(t.text(339, "EN"), "Recognizing rune data...");
    EXPECT_EQ(t.text(335, "EN"), "Recognizing rune substatus values: ");
}

TEST(OcrEngineSetup, ReaderPicturesAreInTheManifest)
{
    qv::registerRuneReadingSearches();
    qv::registerRuneReadingSearches(); // idempotent
    const QStringList names = qv::manifestTemplateNames();
    for (const char *n : {"RuneSlot1.bmp", "D-RuneSlot6.bmp", "Runa-NTipo23.bmp", "Runa-NSubStat%.bmp", "RunaLegendBeast.bmp",
                          "Runa-SubStatusValor10.bmp", "PixelRunaFixoL.bmp", "Runa-Up1Star.bmp", "PixelRuna.bmp"})
        EXPECT_TRUE(names.contains(n)) << n;
    int slotOne = 0;
    for (const qv::ManifestEntry &e : qv::manifest())
        slotOne += QString::fromUtf8(e.search.file) == "RuneSlot1.bmp";
    EXPECT_EQ(slotOne, 1);
}
