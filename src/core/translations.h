#pragma once
// Numbered texts in the four languages. Each language is one resource made of the fragments
// under data/translations/<LANG>/*.tsv; a fragment line is "<number><TAB><text>[<TAB><text>...]":
// one text (a caption, status text or message), a caption and its hint, or a radio group's
// caption followed by its items. "\n" in a text stands for a line break and "\t" for a tab inside
// a text. Lines starting with '#' are comments.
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

    // "PT", "EN", "ES" or "KO"; any other code (an empty one too) reads the Korean texts, as the
    // table always did, while language() keeps the code for the two-language inline messages.
    void setLanguage(const QString &code);
    QString language() const { return lang_; }

    // The first text of entry `key` in the current language; empty when the entry does not exist.
    QString text(int key) const { return text(key, lang_); }
    QString text(int key, const QString &code) const;
    // Every text of the entry (caption, hint or radio items); empty when the entry does not exist.
    QStringList list(int key) const { return list(key, lang_); }
    QStringList list(int key, const QString &code) const;
    bool has(int key, const QString &code) const;
    // Every entry number defined for a language (tests check that the four languages agree).
    QList<int> keys(const QString &code) const;

private:
    Translations();
    const QHash<int, QStringList> *table(const QString &code) const;
    QString lang_ = "EN";
    QHash<QString, QHash<int, QStringList>> byLang_;
};

// The program's names for the lookup in the current language: ListaTraducao(n) is the first text
// of entry n (the status text or caption); ListaTraducaoTextos(n) the whole list.
inline QString ListaTraducao(int key) { return Translations::instance().text(key); }
inline QStringList ListaTraducaoTextos(int key) { return Translations::instance().list(key); }

} // namespace qv
