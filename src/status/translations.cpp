#include "status/translations.h"

#include "status/log.h"

#include <QDirIterator>
#include <QFile>
#include <QTextStream>

namespace qv {

const QStringList &languageCodes()
{
    static const QStringList codes{"PT", "EN", "ES", "KO"};
    return codes;
}

int languageIndex(const QString &code) { return languageCodes().indexOf(code.toUpper()); }

Translations &Translations::instance()
{
    static Translations t;
    return t;
}

Translations::Translations()
{
    for (const QString &code : languageCodes()) {
        auto &table = byLang_[code];
        QDirIterator it(":/data/translations/" + code, {"*.tsv"}, QDir::Files);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        files.sort();
        for (const QString &path : files) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                if (line.isEmpty() || line.startsWith('#'))
                    continue;
                const int tab = line.indexOf('\t');
                bool ok = false;
                const int key = tab > 0 ? line.left(tab).toInt(&ok) : 0;
                if (!ok)
                    continue;
                QString text = line.mid(tab + 1);
                text.replace("\\n", "\n").replace("\\t", "\t");
                table.insert(key, text);
            }
        }
    }
}

void Translations::setLanguage(const QString &code)
{
    if (languageIndex(code) >= 0)
        lang_ = code.toUpper();
}

QString Translations::text(int key, const QString &code) const
{
    const auto table = byLang_.constFind(code);
    if (table == byLang_.cend())
        return {};
    return table->value(key);
}

bool Translations::has(int key, const QString &code) const
{
    const auto table = byLang_.constFind(code);
    return table != byLang_.cend() && table->contains(key);
}

QList<int> Translations::keys(const QString &code) const
{
    QList<int> k = byLang_.value(code).keys();
    std::sort(k.begin(), k.end());
    return k;
}

} // namespace qv
