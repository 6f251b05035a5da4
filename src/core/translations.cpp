#include "core/translations.h"

#include "core/log.h"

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
                QStringList texts = line.mid(tab + 1).split('\t');
                for (QString &text : texts)
                    text.replace("\\n", "\n").replace("\\t", "\t");
                table.insert(key, texts);
            }
        }
    }
}

void Translations::setLanguage(const QString &code) { lang_ = code.toUpper(); }

const QHash<int, QStringList> *Translations::table(const QString &code) const
{
    const QString upper = code.toUpper();
    const QString lang = upper == "PT" || upper == "EN" || upper == "ES" ? upper : QStringLiteral("KO");
    const auto it = byLang_.constFind(lang);
    return it == byLang_.cend() ? nullptr : &*it;
}

QString Translations::text(int key, const QString &code) const
{
    const QStringList texts = list(key, code);
    return texts.isEmpty() ? QString() : texts.first();
}

QStringList Translations::list(int key, const QString &code) const
{
    const auto *t = table(code);
    return t ? t->value(key) : QStringList();
}

bool Translations::has(int key, const QString &code) const
{
    const auto *t = table(code);
    return t && t->contains(key);
}

QList<int> Translations::keys(const QString &code) const
{
    const auto *t = table(code);
    QList<int> k = t ? t->keys() : QList<int>();
    std::sort(k.begin(), k.end());
    return k;
}

} // namespace qv
