#pragma once
// Numbered texts in the four languages. Each language is one resource made of the fragments
// under data/translations/<LANG>/*.tsv; a fragment line is "<number><TAB><text>", where "\n" in
// the text stands for a line break and "\t" for a tab. Lines starting with '#' are comments.
#include <QHash>
#include <QString>
#include <QStringList>

namespace qv {

// Language codes in the order of the stored language index: 0 PT, 1 EN, 2 ES, 3 KO.
const QStringList &languageCodes();
int languageIndex(const QString &code); // -1 when unknown

class Translations {
public:
    static Translations &instance();

    void setLanguage(const QString &code); // "PT", "EN", "ES" or "KO"
    QString language() const { return lang_; }

    // The text of entry `key` in the current language; empty when the entry does not exist.
    QString text(int key) const { return text(key, lang_); }
    QString text(int key, const QString &code) const;
    bool has(int key, const QString &code) const;
    // Every entry number defined for a language (tests check that the four languages agree).
    QList<int> keys(const QString &code) const;

private:
    Translations();
    QString lang_ = "EN";
    QHash<QString, QHash<int, QString>> byLang_;
};

// The program's name for the lookup: ListaTraducao(n) is entry n in the current language.
inline QString ListaTraducao(int key) { return Translations::instance().text(key); }

} // namespace qv
