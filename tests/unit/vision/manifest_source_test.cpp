// Every picture the program's code names is listed by the template manifest (what
// `quorvantix-cli templates list` prints and `templates generate` writes stand-ins for).
#include "vision/manifest.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Names in code that are not templates: the "no picture yet" marker, the crop the developer
// tools save, the screenshots the capture tools record and the file filters they list folders by.
const QStringList kNotTemplates{QStringLiteral("SemImagem.bmp"), QStringLiteral("parte.bmp"),
                                QStringLiteral("screen-%1.png"),  QStringLiteral("screen-NNNN.png"),
                                QStringLiteral("*.png"),          QStringLiteral("*.bmp")};

TEST(Manifest, ListsEveryPictureTheCodeSearchesFor)
{
    const QStringList listed = qv::manifestTemplateNames();
    // A literal file name, or a numbered pattern such as "DG%1.bmp" (every number must be listed).
    static const QRegularExpression literal(QStringLiteral(R"re("([^"/\s]+\.(?:bmp|png))")re"));
    QStringList missing;
    int seen = 0;
    QDirIterator it(QStringLiteral(QUORVANTIX_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (kNotTemplates.contains(name))
                continue;
            ++seen;
            if (name.contains(QLatin1String("%1"))) {
                // At least the first picture of a numbered family is listed; a family numbered
                // from elsewhere or by two parts ("Exp-%1Star%2.bmp") has one member listed.
                QString pattern = QRegularExpression::escape(name);
                pattern.replace(QRegularExpression(QStringLiteral(R"(\\%\d)")), QStringLiteral("\\w+")); // escape() wrote \%1
                const QRegularExpression family(QStringLiteral("^") + pattern + QStringLiteral("$"));
                const bool numberedFromOne = !name.contains(QLatin1String("%2")) && listed.contains(name.arg(1));
                if (!numberedFromOne && listed.filter(family).isEmpty())
                    missing << name + QStringLiteral(" (") + path.section(QLatin1Char('/'), -3) + QLatin1Char(')');
            } else if (!listed.contains(name)) {
                missing << name + QStringLiteral(" (") + path.section(QLatin1Char('/'), -3) + QLatin1Char(')');
            }
        }
    }
    EXPECT_GT(seen, 300) << "the walk found the sources";
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral("\n")).toStdString();
}

} // namespace
