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
    // Widgets captioned by an entry in code, the group boxes' title entries and the captions of
    // controls the control table leaves without one.
    static const QRegularExpression tag("(?:kTagProperty,|withTag\\([^;]*?,)\\s*(\\d+)\\)");
    static const QRegularExpression group("QV_(?:GROUP\\(\"[^\"]*\"|CAPTION\\(\\w+), (\\d+)\\)");
    QMap<int, QString> used;
    QDirIterator it(QStringLiteral(QUORVANTIX_SOURCE_DIR "/src"), {"*.cpp", "*.h", "*.def"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (const auto *re : {&call, &control, &tag, &group}) {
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

// Every group box the control table makes has a title entry, so no box stays English (or shows
// its object name) in another language.
TEST(TranslationKeys, EveryGroupOfTheControlTableHasATitleEntry)
{
    auto read = [](const char *path) {
        QFile f(QString::fromLatin1(QUORVANTIX_SOURCE_DIR) + path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    QSet<QString> titled;
    static const QRegularExpression entry("QV_GROUP\\(\"([^\"]*)\", \\d+\\)");
    for (auto m = entry.globalMatch(read("/src/ui/main/groupcaptions.def")); m.hasNext();)
        titled.insert(m.next().captured(1));
    ASSERT_FALSE(titled.isEmpty()) << "the group title table was not read";
    static const QRegularExpression control("QV_CTL\\(\\w+, \\w+, \"[^\"]*\", \"([^\"]*)\",");
    for (auto m = control.globalMatch(read("/src/settings/controls.def")); m.hasNext();) {
        const QString group = m.next().captured(1);
        EXPECT_TRUE(titled.contains(group)) << "group \"" << qPrintable(group) << "\" has no title entry";
    }
}

TEST(TranslationKeys, TheFourLanguagesDefineTheSameEntries)
{
    const Translations &tr = Translations::instance();
    const QList<int> en = tr.keys("EN");
    for (const QString &lang : languageCodes())
        EXPECT_EQ(tr.keys(lang), en) << qPrintable(lang);
}

namespace {
struct Quoted {
    int key;
    const char *lang;
    QStringList texts; // caption, then hint or radio items
};
} // namespace

// The numbered texts players know from the program stand exactly as they are, blanks included.
TEST(TranslationKeys, TheQuotedTextsStandExactly)
{
    const QList<Quoted> quoted{
        {17, "EN", {"PRE - BAN", "Open window to choose which mob wants the program to pre-ban the special league"}},
        {17, "PT", {"PRE - BAN", "Abre janela para escolher qual mob quer que o programa faça o Pré-ban na liga especial"}},
        {19, "EN", {" When finish: ", "Shutdown", "Stop", "Standby"}},
        {19, "PT", {" Ao terminar: ", "Desligar", "Parar", "Em espera"}},
        {19, "ES", {" Cuando termine: ", "Apagar", "Para parar", "En espera"}},
        {58, "EN", {"Oppening dungeon: "}},        {58, "PT", {"Abrindo Dungeon: "}},
        {59, "EN", {"Oppening Rift Raid."}},       {59, "PT", {"Abrindo Rift Raid."}},
        {60, "EN", {"Oppening Scenario: "}},
        {61, "EN", {"Running Real Time Arena"}},   {61, "PT", {"Executando Batalha em Tempo Real"}},
        {62, "EN", {"Oppening Trial of Ascension."}}, {62, "PT", {"Abrindo Torre da Ascensão."}},
        {63, "EN", {"Stoped"}},                    {63, "PT", {"Parado"}},
        {64, "EN", {"Recharging refill..."}},      {64, "PT", {"Recarrecando as energias com refil..."}},
        {65, "EN", {"Running  dimension: "}},      {65, "PT", {"Executando dimensão: "}},
        {66, "EN", {"Analyzing rune..."}},         {66, "PT", {"Analisando runa..."}},
        {67, "EN", {"Receiving chest."}},          {67, "PT", {"Recebendo prêmio."}},
        {68, "EN", {"Running dungeon: "}},         {68, "PT", {"Executando Dungeon: "}},
        {69, "EN", {"Running Scenario: "}},
        {70, "EN", {"Starting SummonersWar"}},     {70, "PT", {"Iniciando SummonersWar"}},
        {71, "EN", {"Running Rift Raid."}},        {71, "PT", {"Executando Rift Raid."}},
        {72, "EN", {"Running Trial of Ascension."}}, {72, "PT", {"Executando Torre da Ascensão."}},
        {76, "EN", {"Running element beast: "}},   {76, "PT", {"Executando besta do elemento: "}},
        {77, "EN", {"Oppening element beast: "}},  {77, "PT", {"Abrindo besta do elemento: "}},
        {78, "EN", {"Oppening dimension: "}},      {78, "PT", {"Abrindo dimensão: "}},
        {101, "EN", {"Print Runes, Grinds and Gems:", "Do not print", "Received", "All"}},
        {101, "PT", {"Printar Runas, Grinds e Gems:", "Não printar", "Recebidas", "Todas"}},
        {117, "EN", {"Oppening Arena: "}},         {117, "PT", {"Abrindo Arena: "}},
        {118, "EN", {"Running Arena"}},            {118, "PT", {"Executando Arena"}},
        {119, "EN", {"Fighting the battle..."}},   {119, "PT", {"Lutando a batalha..."}},
        {132, "EN", {"Opening up rune module..."}}, {132, "PT", {"Abrindo módulo de upar runa..."}},
        {158, "EN", {"An error has occurred, please try again later."}},
        {158, "PT", {"Aconteceu um erro, por favor tente novamente mais tarde."}},
        {170, "EN", {"Time humanization system in progress..."}},
        {170, "PT", {"Sistema de humanização de tempo em andamento..."}},
        {197, "EN", {"Use Repeat Battle (AutoFarm)"}},
        {197, "PT", {"Usar Batalha com Repetição (AutoFarm)"}},
        {206, "EN", {" Set times: "}},
        {224, "EN", {" What to do if the Portal is not found: ", "Restart Summoners War", "Disable Repeat Battle", "Stop"}},
        {224, "PT", {" O que fazer se o Portal não for encontrado: ", "Reiniciar o Summoners War",
                     "Desativar a Batalha com Repetição (AutoFarm)", "Parar"}},
        {233, "EN", {" Private Mode: ", "Receive invitation", "Invite Names"}},
        {233, "PT", {" Modo Privado: ", "Receber Invite", "Invitar Nomes"}},
        {288, "EN", {"Running Mock Battle stage: "}},
        {289, "EN", {" finished."}},
        {290, "EN", {"The selected training battle was not found, if it is a new battle wait for an update to add it soon."}},
        {314, "PT", {" Craftar Runas: "}},
        {321, "EN", {"Gateway position reset successfully."}},
        {321, "PT", {"Posição do Gateway resetada com sucesso."}},
        {351, "EN", {"In the new version of MockBattle, the game's RNG system has been implemented. Now, some battles may "
                     "not end automatically, and the user may need to click to end the level or try more than once to "
                     "complete it."}},
        {352, "EN", {"If \"Repeat Battle x30\" is enabled, runes will be checked at the end of battles. If it is disabled, "
                     "runes will be checked during battles."}},
        {352, "PT", {"Se o modo \"Repeat Battle x30\" estiver ativado, a verificação das runas ocorrerá ao final das "
                     "batalhas. Caso esteja desativado, as runas serão analisadas durante as batalhas."}},
        {357, "EN", {"Using Real-Time Battle Skills"}},
        {357, "PT", {"Usando habilidades da Batalha em Tempo Real"}},
    };
    const Translations &tr = Translations::instance();
    for (const Quoted &q : quoted)
        EXPECT_EQ(tr.list(q.key, q.lang), q.texts) << "entry " << q.key << " in " << q.lang;
    // Two numbers were never given a text.
    for (const QString &lang : languageCodes()) {
        EXPECT_TRUE(tr.list(10, lang).isEmpty());
        EXPECT_TRUE(tr.list(79, lang).isEmpty());
    }
}
