// Every translation key the program's code asks for has a text in each of the four languages: a
// missing one would show an empty caption or status line in that language only.
#include "core/translations.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Keys written as literals: lookups, status texts by key, tagged buttons and the control table.
QMap<int, QString> keysUsedByTheCode()
{
    static const QRegularExpression call(
        "(?:ListaTraducao(?:Textos)?|showStatusKey|status)\\((\\d+)\\)|tagged\\([^;]*?,\\s*(\\d+),\\s*\"");
    static const QRegularExpression control("QV_CTL\\(\\w+, \\w+, \"[^\"]*\", \"[^\"]*\", (\\d+),");
    QMap<int, QString> used;
    QDirIterator it(QStringLiteral(QUORVANTIX_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.def"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (const auto *re : {&call, &control}) {
            for (auto m = re->globalMatch(text); m.hasNext();) {
                const auto hit = m.next();
                const int key = (hit.captured(1).isEmpty() ? hit.captured(2) : hit.captured(1)).toInt();
                if (key > 0 && !used.contains(key))
                    used.insert(key, path.mid(path.indexOf("/src/") + 1));
            }
        }
    }
    return used;
}

} // namespace

TEST(TranslationKeys, EveryKeyTheCodeUsesExistsInTheFourLanguages)
{
    const QMap<int, QString> used = keysUsedByTheCode();
    ASSERT_GT(used.size(), 100) << "the scan found too few keys to be reading the sources";
    const Translations &tr = Translations::instance();
    for (const QString &lang : languageCodes()) {
        const QList<int> present = tr.keys(lang);
        const QSet<int> have(present.cbegin(), present.cend());
        for (auto k = used.cbegin(); k != used.cend(); ++k)
            EXPECT_TRUE(have.contains(k.key())) << "entry " << k.key() << " (used in " << qPrintable(k.value())
                                                << ") is missing in " << qPrintable(lang);
    }
}

TEST(TranslationKeys, TheFourLanguagesDefineTheSameEntries)
{
    const Translations &tr = Translations::instance();
    const QList<int> en = tr.keys("EN");
    for (const QString &lang : languageCodes())
        EXPECT_EQ(tr.keys(lang), en) << qPrintable(lang);
}
