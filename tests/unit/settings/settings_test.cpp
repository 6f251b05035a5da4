// Control catalogue, Settings model, save/load in the store, defaults, numbered places,
// translations and the settings dump.
#include "settings/config.h"
#include "settings/controls.h"
#include "core/datadir.h"
#include "settings/settings.h"
#include "core/store.h"
#include "core/translations.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qv;
namespace cfg = qv::config;

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        setDataDir(dir_.path() + "/");
    }
    QString iniPath() const { return dir_.path() + "/settings.ini"; }
    QTemporaryDir dir_;
};

// A value different from the creation state, for every kind.
void changeEverything(Settings &s)
{
    for (const auto &c : controlCatalogue()) {
        switch (c.kind) {
        case CtlKind::Check: s.setChecked(c.id, !s.checked(c.id)); break;
        case CtlKind::Combo:
        case CtlKind::ComboEx:
        case CtlKind::RadioGroup:
            if (!s.items(c.id).isEmpty())
                s.setIndex(c.id, (s.index(c.id) + 2) % s.items(c.id).size());
            break;
        case CtlKind::Edit: s.setText(c.id, c.digitsOnly() ? "7" : QString("text, of %1").arg(c.name)); break;
        case CtlKind::Spin: s.setNumber(c.id, c.min == s.number(c.id) ? c.min + 1 : c.min); break;
        case CtlKind::Time: s.setTime(c.id, QTime(13, 45, 30)); break;
        case CtlKind::RadioButton: break;
        }
    }
    s.setChecked(Ctl::rbUparFixoM0R2, true);
    s.setChecked(Ctl::rPrivado, true);
    s.setChecked(Ctl::rgRepStorage, true);
    s.setSpecials(SpecialList::Runes, {0, 1});
    s.setSpecials(SpecialList::Grinds, {22});
    s.setSpecials(SpecialList::Gems, {});
    s.setLeader(3, true);
    s.setInviteNames({"Alice", "Bob"});
    s.setRecentNames({"Alice", "Bob", "Carol"});
}

QStringList allValues(const Settings &s)
{
    QStringList v;
    for (const auto &c : controlCatalogue())
        v << QString("%1=%2").arg(c.name, s.valueText(c.id));
    for (auto list : {SpecialList::Runes, SpecialList::Grinds, SpecialList::Gems})
        for (int i = 0; i < Settings::kSpecialCount; ++i)
            v << QString("%1=%2").arg(Settings::specialValueName(list, i)).arg(s.special(list, i));
    for (int i = 0; i < Settings::kLeaderCount; ++i)
        v << QString("Leader%1=%2").arg(i + 1).arg(s.leader(i));
    v << s.inviteNames().join(',') << s.recentNames().join(',');
    return v;
}

} // namespace

// ---- catalogue

TEST(ControlCatalogue, AgreesWithTheListOfStoredControls)
{
    QFile f(QString(QV_TEST_DATA) + "/settings/controls.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected;
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (!line.isEmpty() && !line.startsWith('#') && !line.startsWith('['))
            expected << line;
    }
    QStringList actual;
    for (const auto &c : controlCatalogue())
        actual << c.objectName();
    EXPECT_EQ(expected.size(), 389);
    EXPECT_EQ(actual, expected); // same names, same (window) order
}

TEST(ControlCatalogue, InitialStatesFitTheirKind)
{
    for (const auto &c : controlCatalogue()) {
        SCOPED_TRACE(c.name);
        const QString init = QString::fromUtf8(c.initial);
        if (c.isIndexKind()) {
            const int i = init.toInt();
            EXPECT_GE(i, -1);
            EXPECT_LT(i, qMax(1, static_cast<int>(c.itemList().size())));
            if (qstrcmp(c.name, "cbSubTask") != 0)
                EXPECT_FALSE(c.itemList().isEmpty());
        } else if (c.kind == CtlKind::Spin) {
            EXPECT_LT(c.min, c.max);
            EXPECT_GE(init.toInt(), c.min);
            EXPECT_LE(init.toInt(), c.max);
        } else if (c.isBoolKind()) {
            EXPECT_TRUE(init == "0" || init == "1");
        }
        EXPECT_EQ(findControl(c.objectName()), c.id);
    }
    EXPECT_FALSE(findControl("chkNoSuchThing").has_value());
}

TEST(ControlCatalogue, KnownStatesAtCreation)
{
    Settings s;
    EXPECT_EQ(s.index(Ctl::rgFinish), 1);
    EXPECT_EQ(s.index(Ctl::rgClicks), -1);
    EXPECT_EQ(s.index(Ctl::cbAndar), 11);
    EXPECT_EQ(s.number(Ctl::edRTATimes), 30);
    EXPECT_EQ(s.time(Ctl::tmLigaADB), QTime(7, 0));
    EXPECT_EQ(s.text(Ctl::edtResets), "999");
    EXPECT_TRUE(s.checked(Ctl::rbNaoUparM6R3));
    EXPECT_EQ(s.items(Ctl::cbDimension).size(), 20);
}

// ---- model rules

TEST(SettingsModel, RadioButtonsOfOneGroupExcludeEachOther)
{
    Settings s;
    s.setChecked(Ctl::rbUparRaridadeM0R1, true);
    EXPECT_FALSE(s.checked(Ctl::rbNaoUparM0R1));
    EXPECT_TRUE(s.checked(Ctl::rbNaoUparM0R2)); // another rarity, another group
    EXPECT_TRUE(s.checked(Ctl::rbNaoUparM6R1)); // same group name, other page
}

TEST(SettingsModel, DependentControls)
{
    struct Case {
        const char *what;
        std::function<void(Settings &)> change;
        Ctl control;
        bool enabledBefore, enabledAfter;
    };
    const std::vector<Case> cases{
        {"Standby", [](Settings &s) { s.setIndex(Ctl::rgFinish, 2); }, Ctl::cbStandBy, false, true},
        {"Standby monitor", [](Settings &s) { s.setIndex(Ctl::rgFinish, 2); }, Ctl::chkMonitor, false, true},
        {"magic shop", [](Settings &s) { s.setChecked(Ctl::chkMagicShop, true); }, Ctl::chkStone, false, true},
        {"prepared teams", [](Settings &s) { s.setChecked(Ctl::chkUseTeams, true); }, Ctl::cbTimeAtual, false, true},
        {"scheduled start", [](Settings &s) { s.setChecked(Ctl::chkAgendamentoLigar, true); }, Ctl::timeLiga, false, true},
        {"idle minutes", [](Settings &s) { s.setChecked(Ctl::chkOciosidade, false); }, Ctl::cbOciosidade, true, false},
        {"arena interval", [](Settings &s) { s.setChecked(Ctl::chkPlayArena, true); }, Ctl::cbArenaTime, false, true},
        {"defence farm", [](Settings &s) { s.setChecked(Ctl::chkDefFarm, true); }, Ctl::cbMobsDefFarm, false, true},
        {"combo", [](Settings &s) { s.setChecked(Ctl::chkComboSkill, true); }, Ctl::cbTarget6, false, true},
        {"storage order", [](Settings &s) { s.setIndex(Ctl::cbExpOrigemMobs, 1); }, Ctl::rgOrder, false, true},
        {"ADB hours", [](Settings &s) { s.setIndex(Ctl::rgClicks, 3); }, Ctl::tmLigaADB, false, true},
        {"fixed power-up", [](Settings &s) { s.setChecked(Ctl::rbConfigFixo, true); }, Ctl::cbUpRuna, false, true},
        {"reroll reset", [](Settings &s) { s.setChecked(Ctl::rbRRFinish, true); }, Ctl::edtResets, true, false},
        {"dungeon autofarm", [](Settings &s) { s.setChecked(Ctl::chkGatewayDungeon, true); }, Ctl::rbUparFixoM0R3, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        EXPECT_EQ(s.enabled(c.control), c.enabledBefore);
        c.change(s);
        EXPECT_EQ(s.enabled(c.control), c.enabledAfter);
    }
    Settings s;
    EXPECT_FALSE(s.elementEnabled("gpMagicShop"));
    EXPECT_FALSE(s.elementVisible("retGateway"));
    s.setChecked(Ctl::chkGatewayDungeon, true);
    EXPECT_TRUE(s.elementVisible("retGateway"));
    EXPECT_FALSE(s.visible(Ctl::cbRaridadeArtefato));
    EXPECT_FALSE(s.visible(Ctl::radioModo));
    s.setChecked(Ctl::rPrivado, true);
    EXPECT_TRUE(s.visible(Ctl::radioModo));
    EXPECT_FALSE(s.visible(Ctl::edtRoomTitle));
}

TEST(SettingsModel, ClickEffectsAndCascades)
{
    Settings s;
    s.setChecked(Ctl::chkGatewayRift, true);
    EXPECT_FALSE(s.checked(Ctl::chkRiftChangeTeam));
    EXPECT_FALSE(s.checked(Ctl::chkOciosidade));
    s.setChecked(Ctl::chkManageSkillBJ5, true);
    s.setChecked(Ctl::chkManageSkill, true);
    EXPECT_FALSE(s.checked(Ctl::chkManageSkillBJ5));
    EXPECT_TRUE(s.elementEnabled("chkRiftLider"));
    s.setChecked(Ctl::chkdg4, true);
    EXPECT_TRUE(s.checked(Ctl::chkdg1) && s.checked(Ctl::chkdg2) && s.checked(Ctl::chkdg3));
    EXPECT_FALSE(s.enabled(Ctl::chkdg1));
    // Anniversary scrolls move a "keep selected" choice to "reset again".
    s.setIndex(Ctl::cbModeReroll, 1);
    s.setChecked(Ctl::chkScrollsAniversario, false);
    s.setChecked(Ctl::rbSaveNat4, true);
    EXPECT_TRUE(s.enabled(Ctl::chkRRLeah));
    s.setChecked(Ctl::chkScrollsAniversario, true);
    EXPECT_TRUE(s.checked(Ctl::rbResetNat4));
    EXPECT_FALSE(s.enabled(Ctl::rbSaveNat4));
}

TEST(SettingsModel, SetFromText)
{
    struct Case {
        const char *name, *value;
        bool ok;
        const char *after; // valueText afterwards when ok
    };
    const Case cases[] = {
        {"chkMagicShop", "1", true, "1"},        {"chkMagicShop", "yes", false, ""},
        {"rgClicks", "4", true, "4"},            {"rgClicks", "5", false, ""},
        {"rgClicks", "-1", true, "-1"},          {"cbDimension", "19", true, "19"},
        {"edtExpRuns", "65000", true, "65000"}, {"edtExpRuns", "65001", false, ""},
        {"edTOAFails", "0", false, ""},          {"edtRefilDungeon", "12", true, "12"},
        {"edtRefilDungeon", "-3", false, ""},    {"edtRefilDungeon", "1x", false, ""},
        {"edtNome", "Quorva", true, "Quorva"},   {"timeLiga", "06:30", true, "06:30:00"},
        {"timeLiga", "25:00", false, ""},        {"rbPararNat4", "1", true, "1"},
        {"chkNoSuchThing", "1", false, ""},      {"TipoRune24", "1", false, ""},
        // Numbers past 64 or 32 bits are refused, never wrapped to 0 or cut.
        {"edtRefilDungeon", "99999999999999999999", false, ""}, {"edtRefilDungeon", "18446744073709551616", false, ""},
        {"edtExpRuns", "4294967297", false, ""},  {"rgClicks", "4294967297", false, ""},
        {"edtMaxClicks", "12", true, "12"},      {"edtMaxClicks", "1", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1=%2").arg(c.name, c.value).toStdString());
        Settings s;
        QString error;
        EXPECT_EQ(s.setFromText(c.name, c.value, &error), c.ok);
        if (c.ok)
            EXPECT_EQ(s.valueText(*findControl(c.name)), c.after);
        else
            EXPECT_FALSE(error.isEmpty());
    }
    Settings s;
    QString error;
    EXPECT_TRUE(s.setFromText("TipoGem23", "1", &error));
    EXPECT_TRUE(s.special(SpecialList::Gems, 22));
    EXPECT_TRUE(s.setFromText("Leader6", "1", &error));
    EXPECT_TRUE(s.leader(5));
}

// ---- persistence

TEST_F(SettingsStoreTest, RoundTripOfEveryKind)
{
    Settings saved;
    changeEverything(saved);
    cfg::SaveConfig(saved, "127.0.0.1:5555");

    Settings loaded;
    const auto report = cfg::LoadConfig(loaded, "127.0.0.1:5555");
    EXPECT_TRUE(report.skipped.isEmpty()) << report.skipped.join(',').toStdString();
    EXPECT_EQ(allValues(loaded), allValues(saved));

    // Value types of the record: integers, strings and the time as a fraction of a day.
    const QString base = cfg::profilePath("127.0.0.1:5555") + '/';
    QSettings raw(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value(base + "rgClicks").toInt(), saved.index(Ctl::rgClicks));
    EXPECT_EQ(raw.value(base + "edtNome").toString(), "text, of edtNome");
    EXPECT_NEAR(raw.value(base + "timeLiga").toDouble(), (13 * 3600 + 45 * 60 + 30) / 86400.0, 1e-12);
    EXPECT_EQ(raw.value(base + "listnomes1").toString(), "Bob");
}

TEST_F(SettingsStoreTest, FreshProfileGetsTheDefaultsAndWritesTheSpecialSetsBack)
{
    Settings s;
    const auto report = cfg::LoadConfig(s, "Pie64");
    EXPECT_TRUE(report.opened);
    for (Ctl c : {Ctl::cbDungeons, Ctl::cbElements, Ctl::cbRiftRaidElement, Ctl::cbExp, Ctl::cbDimension,
                  Ctl::cbRaridadeArtefato})
        EXPECT_EQ(s.index(c), 0) << controlInfo(c).name;
    EXPECT_EQ(s.index(Ctl::cbCPU), 2);
    const QStringList expected{"Swift", "Violent", "Will", "Intangible", "Seal"};
    const QString base = cfg::profilePath("Pie64") + '/';
    for (auto list : {SpecialList::Runes, SpecialList::Grinds, SpecialList::Gems}) {
        QStringList ticked;
        for (int i = 0; i < Settings::kSpecialCount; ++i) {
            if (s.special(list, i))
                ticked << Settings::specialSetNames().at(i);
            EXPECT_EQ(store::value(base + Settings::specialValueName(list, i)).toInt(), s.special(list, i) ? 1 : 0);
        }
        EXPECT_EQ(ticked, expected);
    }
    for (int i = 0; i < Settings::kLeaderCount; ++i) {
        EXPECT_TRUE(s.leader(i));
        EXPECT_EQ(store::value(base + "Leader" + QString::number(i + 1)).toInt(), 1);
    }
    // Basic grind and gem choices.
    EXPECT_EQ(s.index(Ctl::cb1RN1), 1);
    EXPECT_EQ(s.number(Ctl::edt1RN5), 2);
    EXPECT_EQ(s.number(Ctl::edt1RE7), 3);
    EXPECT_EQ(s.index(Ctl::cb2BN6), 3);
    EXPECT_EQ(s.number(Ctl::edt2BN3), 7);
    EXPECT_EQ(s.number(Ctl::edt2BE11), 8);
    EXPECT_EQ(s.number(Ctl::edt1D1), 9); // dimension keeps its creation state
}

TEST_F(SettingsStoreTest, StoredNoSelectionStaysExceptArtifactRarity)
{
    Settings s;
    s.setIndex(Ctl::cbDungeons, -1);
    s.setIndex(Ctl::cbRaridadeArtefato, -1);
    cfg::SaveConfig(s, "p");
    Settings loaded;
    cfg::LoadConfig(loaded, "p");
    EXPECT_EQ(loaded.index(Ctl::cbDungeons), -1);
    EXPECT_EQ(loaded.index(Ctl::cbRaridadeArtefato), 0);
}

TEST_F(SettingsStoreTest, TenRecentNamesAreStoredAndLoadingAddsOnlyNewOnes)
{
    Settings s;
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QString("name%1").arg(i);
    s.setRecentNames(twelve);
    cfg::SaveConfig(s, "p");
    const QString base = cfg::profilePath("p") + '/';
    EXPECT_TRUE(store::contains(base + "NomesRecentes9"));
    EXPECT_FALSE(store::contains(base + "NomesRecentes10"));

    Settings loaded;
    loaded.setRecentNames({"NAME3", "other"});
    cfg::LoadConfig(loaded, "p");
    const QStringList r = loaded.recentNames();
    EXPECT_EQ(r.size(), 11); // "other" + the ten stored, name3 not twice
    EXPECT_EQ(r.first(), "NAME3");
    EXPECT_EQ(r.at(1), "other");
    EXPECT_EQ(r.last(), "name9");
}

TEST_F(SettingsStoreTest, ValueOfTheWrongTypeIsSkippedAndTheRestLoads)
{
    Settings s;
    s.setChecked(Ctl::chkMagicShop, true);
    s.setNumber(Ctl::edtExpRuns, 42);
    s.setText(Ctl::edtP2Y, "last");
    cfg::SaveConfig(s, "p");
    const QString base = cfg::profilePath("p") + '/';
    store::setValue(base + "chkWB", "yes");                          // text for a tick box
    store::setValue(base + "edtNome", QStringList{"a", "b"});        // a list for an edit
    store::setValue(base + "timeLiga", "noon");                      // no time of day
    store::setValue(base + "TipoRune3", "x");                        // hand-stored tick
    store::sync();

    Settings loaded;
    const auto report = cfg::LoadConfig(loaded, "p");
    EXPECT_EQ(report.skipped, (QStringList{"edtNome", "chkWB", "timeLiga", "TipoRune3"})); // window order
    EXPECT_TRUE(loaded.checked(Ctl::chkMagicShop));
    EXPECT_EQ(loaded.number(Ctl::edtExpRuns), 42);
    EXPECT_EQ(loaded.text(Ctl::edtP2Y), "last"); // the last control still loads
    EXPECT_TRUE(loaded.special(SpecialList::Runes, 2)); // the default stays
    EXPECT_TRUE(loaded.enabled(Ctl::chkStone));         // dependent controls still updated
}

TEST_F(SettingsStoreTest, UnreadableFileIsSetAsideAndDefaultsApply)
{
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Software\nQuorvantix=\x01\xff[[\n");
    }
    Settings s;
    s.setChecked(Ctl::chkMagicShop, true);
    QString message;
    const QString profile = cfg::chooseAndLoadProfile(s, "", "emulator-5554", &message);
    EXPECT_EQ(profile, "emulator-5554");
    ASSERT_FALSE(message.isEmpty());
    EXPECT_TRUE(message.contains("corrupt"));
    const QStringList aside = QDir(dir_.path()).entryList({"settings.ini.corrupt-*"});
    EXPECT_EQ(aside.size(), 1);
    EXPECT_EQ(s.index(Ctl::cbCPU), 2); // defaults
}

// A FIFO would block the reader for ever and a huge file would fill the memory: neither is read.
TEST_F(SettingsStoreTest, FifoAndOversizedFilesAreNotReadButSetAside)
{
    for (const char *kind : {"fifo", "huge"}) {
        SCOPED_TRACE(kind);
        // QDir::System: a FIFO is a "system" entry.
        for (const QString &old : QDir(dir_.path()).entryList({"settings.ini*"}, QDir::Files | QDir::System))
            QFile::remove(dir_.filePath(old));
        if (QByteArray(kind) == "fifo") {
            ASSERT_EQ(mkfifo(QFile::encodeName(iniPath()).constData(), 0600), 0);
        } else {
            QFile f(iniPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_TRUE(f.resize(17 * 1024 * 1024));
        }
        Settings s;
        QString message;
        EXPECT_EQ(cfg::chooseAndLoadProfile(s, "", "emulator-5554", &message), "emulator-5554");
        EXPECT_TRUE(message.contains(QByteArray(kind) == "fifo" ? "not a regular file" : "larger than")) << message.toStdString();
        EXPECT_EQ(QDir(dir_.path()).entryList({"settings.ini.corrupt-*"}, QDir::Files | QDir::System).size(), 1);
        EXPECT_EQ(s.index(Ctl::cbCPU), 2); // defaults
    }
}

TEST_F(SettingsStoreTest, NewInstanceProfileStartsFromTheDeviceProfile)
{
    Settings device;
    device.setNumber(Ctl::edtExpRuns, 77);
    cfg::SaveConfig(device, "127.0.0.1:5555");

    Settings s;
    EXPECT_EQ(cfg::chooseAndLoadProfile(s, "Pie64", "127.0.0.1:5555"), "Pie64");
    EXPECT_EQ(s.number(Ctl::edtExpRuns), 77);
    EXPECT_TRUE(cfg::profileExists("Pie64"));

    device.setNumber(Ctl::edtExpRuns, 5);
    cfg::SaveConfig(device, "127.0.0.1:5555");
    Settings again;
    cfg::chooseAndLoadProfile(again, "Pie64", "127.0.0.1:5555");
    EXPECT_EQ(again.number(Ctl::edtExpRuns), 77); // the instance keeps its own copy
}

TEST_F(SettingsStoreTest, UnusableSlotNamesReadAndWriteNothing)
{
    Settings s;
    cfg::SaveConfig(s, "../x");
    cfg::SaveConfig(s, "a/b");
    EXPECT_TRUE(store::childGroups(cfg::configsPath()).isEmpty());
    EXPECT_FALSE(cfg::LoadConfig(s, "").opened);
}

// ---- numbered places

TEST(NumberedPlaces, Answers)
{
    const std::pair<const char *, const char *> cases[] = {
        {"a5", "5"}, {"5", "5"}, {"05", "05"}, {" 9 ", "9"}, {"0", "0"},
        {"12", nullptr}, {"", nullptr}, {"abc", nullptr}, {"99999999999999999999999", nullptr},
    };
    for (const auto &[answer, place] : cases) {
        SCOPED_TRACE(answer);
        const auto got = cfg::parsePlace(answer);
        if (place)
            EXPECT_EQ(got.value_or("?"), place);
        else
            EXPECT_FALSE(got.has_value());
    }
}

TEST(NumberedPlaces, TextsByLanguage)
{
    EXPECT_EQ(cfg::placeText(cfg::PlaceText::NotFound, "EN"), "No settings found in place ");
    EXPECT_EQ(cfg::placeText(cfg::PlaceText::SaveRefused, "PT"), "Digite um número entre 0 e 9. As configurações não foram salvas.");
    EXPECT_EQ(cfg::placeText(cfg::PlaceText::LoadRefused, "ES"), "Ingrese un número entre 0 y 9. La configuración no se ha cargado.");
    EXPECT_EQ(cfg::placeText(cfg::PlaceText::LoadPrompt, ""), cfg::placeText(cfg::PlaceText::LoadPrompt, "KO"));
}

TEST_F(SettingsStoreTest, SaveAndLoadPlaces)
{
    Settings s;
    auto missing = cfg::loadPlace(s, "7", "dev", "EN");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "No settings found in place 7");
    EXPECT_FALSE(cfg::profileExists("dev"));

    EXPECT_FALSE(cfg::savePlace(s, "12", "EN").ok);
    EXPECT_FALSE(cfg::profileExists("12"));

    s.setNumber(Ctl::edtDimensionRuns, 55);
    const auto saved = cfg::savePlace(s, "a3", "EN");
    EXPECT_TRUE(saved.ok);
    EXPECT_EQ(saved.message, "Settings successfully saved in place 3");

    Settings other;
    const auto loaded = cfg::loadPlace(other, "3", "dev", "EN");
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.message, "Configurations loaded successfully.");
    EXPECT_EQ(other.number(Ctl::edtDimensionRuns), 55);
    EXPECT_EQ(store::value(cfg::profilePath("dev") + "/edtDimensionRuns").toInt(), 55); // now the profile's own
    EXPECT_FALSE(cfg::loadPlace(other, "03", "dev", "EN").ok); // "03" is another place
}

// ---- translations

TEST(Translations, LookupRules)
{
    auto &t = Translations::instance();
    EXPECT_EQ(t.list(19, "ES"), (QStringList{" Cuando termine: ", "Apagar", "Para parar", "En espera"}));
    EXPECT_EQ(t.list(19, "EN"), (QStringList{" When finish: ", "Shutdown", "Stop", "Standby"}));
    EXPECT_EQ(t.list(19, "PT"), (QStringList{" Ao terminar: ", "Desligar", "Parar", "Em espera"}));
    EXPECT_EQ(t.text(58, "EN"), "Oppening dungeon: ");
    EXPECT_EQ(t.text(65, "EN"), "Running  dimension: ");
    EXPECT_EQ(t.list(17, "PT").value(1), "Abre janela para escolher qual mob quer que o programa faça o Pré-ban na liga especial");
    EXPECT_EQ(t.text(352, "EN"), "If \"Repeat Battle x30\" is enabled, runes will be checked at the end of battles. If it is disabled, runes will be checked during battles.");
    // Any other code reads the Korean texts.
    EXPECT_EQ(t.list(19, ""), t.list(19, "KO"));
    EXPECT_EQ(t.list(19, "XX"), t.list(19, "KO"));
    EXPECT_TRUE(t.list(10, "EN").isEmpty());
    EXPECT_TRUE(t.list(79, "PT").isEmpty());
    EXPECT_EQ(t.text(10, "EN"), QString());
}

TEST(Translations, EveryKeyInAllFourLanguagesWithTheSameShape)
{
    auto &t = Translations::instance();
    QSet<int> all;
    for (const QString &lang : languageCodes())
        for (int k : t.keys(lang))
            all.insert(k);
    ASSERT_FALSE(all.isEmpty());
    for (int k : all) {
        const int n = t.list(k, "EN").size();
        for (const QString &lang : languageCodes()) {
            EXPECT_TRUE(t.has(k, lang)) << "key " << k << " missing in " << lang.toStdString();
            EXPECT_EQ(t.list(k, lang).size(), n) << "key " << k << " in " << lang.toStdString();
        }
    }
    // Every caption key of the catalogue exists; radio-group entries carry one text per item.
    for (const auto &c : controlCatalogue()) {
        if (c.tag <= 0)
            continue;
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(t.has(c.tag, "EN"));
        const int texts = t.list(c.tag, "EN").size();
        if (c.kind == CtlKind::RadioGroup && texts > 1)
            EXPECT_EQ(texts - 1, c.itemList().size());
    }
}

// ---- command line

TEST_F(SettingsStoreTest, DumpPrintsEveryValue)
{
    const QString cli = QString(QV_BIN_DIR) + "/quorvantix-cli";
    if (!QFile::exists(cli))
        GTEST_SKIP() << "quorvantix-cli not built";
    Settings s;
    s.setTime(Ctl::timeLiga, QTime(6, 5, 4));
    s.setText(Ctl::edtNome, "Quorva");
    s.setInviteNames({"Alice"});
    s.setSpecial(SpecialList::Runes, 2, true);
    cfg::SaveConfig(s, "Pie64");

    QProcess p;
    p.start(cli, {"--data-dir", dir_.path(), "settings", "dump", "--profile", "Pie64"});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 389 + 3 * 23 + 6 + 1);
    EXPECT_TRUE(lines.contains("timeLiga=06:05:04"));
    EXPECT_TRUE(lines.contains("tmLigaADB=07:00:00"));
    EXPECT_TRUE(lines.contains("edtNome=Quorva"));
    EXPECT_TRUE(lines.contains("rgClicks=-1"));
    EXPECT_TRUE(lines.contains("chkhumanization=1"));
    EXPECT_TRUE(lines.contains("TipoRune3=1"));
    EXPECT_TRUE(lines.contains("listnomes0=Alice"));

    // A profile never saved shows the defaults, and the dump writes nothing.
    QProcess fresh;
    fresh.start(cli, {"--data-dir", dir_.path(), "settings", "dump", "--profile", "emulator-5554"});
    ASSERT_TRUE(fresh.waitForFinished(30000));
    EXPECT_EQ(fresh.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(fresh.readAllStandardOutput()).contains("cbCPU=2\n"));
    store::sync();
    EXPECT_FALSE(cfg::profileExists("emulator-5554"));

    QProcess bad;
    bad.start(cli, {"--data-dir", dir_.path(), "settings", "dump", "--profile", "a/b"});
    ASSERT_TRUE(bad.waitForFinished(30000));
    EXPECT_NE(bad.exitCode(), 0);
}

// Runs the command line on this test's data folder: exit code, stdout, stderr.
struct CliResult {
    int code = -1;
    QString out, err;
};

static CliResult runCli(const QString &dataDir, const QStringList &args)
{
    QProcess p;
    p.start(QString(QV_BIN_DIR) + "/quorvantix-cli", QStringList{"--data-dir", dataDir} + args);
    CliResult r;
    if (!p.waitForFinished(30000))
        return r;
    r.code = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

TEST_F(SettingsStoreTest, DumpRefusesAProfileThatWasNeverSaved)
{
    if (!QFile::exists(QString(QV_BIN_DIR) + "/quorvantix-cli"))
        GTEST_SKIP() << "quorvantix-cli not built";
    cfg::SaveConfig(Settings(), "Pie64");
    store::sync();
    const CliResult r = runCli(dir_.path(), {"settings", "dump", "--profile", "Pie46"});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("no profile named \"Pie46\"")) << qPrintable(r.err);
    EXPECT_TRUE(r.err.contains("Pie64")) << "the saved profiles are named";
    // A device's own profile starts from the defaults, so it always answers.
    EXPECT_EQ(runCli(dir_.path(), {"settings", "dump", "--profile", "127.0.0.1:5555"}).code, 0);
}

TEST_F(SettingsStoreTest, ListShowsEveryControlWithItsRangeDefaultAndCaption)
{
    if (!QFile::exists(QString(QV_BIN_DIR) + "/quorvantix-cli"))
        GTEST_SKIP() << "quorvantix-cli not built";
    const CliResult all = runCli(dir_.path(), {"settings", "list"});
    ASSERT_EQ(all.code, 0) << qPrintable(all.err);
    const QStringList lines = all.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), controlCount() + 1) << "a header and one line per control";
    EXPECT_TRUE(lines.contains("cbDungeons\tcombo-ex\ttabDungeons\tDungeon\titems=Giant|Dragon|Necro|Spiritual|Steel|"
                               "Punisher's|SecretDG|Magic|Light|Dark|Fire|Water|Wind\t-1 (none)\tSelect Dungeon:"))
        << qPrintable(all.out.left(2000));
    const CliResult page = runCli(dir_.path(), {"settings", "list", "--page", "tabraid", "--lang", "PT"});
    ASSERT_EQ(page.code, 0);
    EXPECT_TRUE(page.out.contains("edt1RN1\tspin\ttabRaid\tNormal grinds\trange=0..9\t9\t"));
    EXPECT_FALSE(page.out.contains("cbDungeons"));
    const CliResult bad = runCli(dir_.path(), {"settings", "list", "--page", "nowhere"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_TRUE(bad.err.contains("tabDungeons")) << "the pages are listed";
}

TEST_F(SettingsStoreTest, EveryCommandHasHelp)
{
    if (!QFile::exists(QString(QV_BIN_DIR) + "/quorvantix-cli"))
        GTEST_SKIP() << "quorvantix-cli not built";
    for (const char *command : {"artifact", "devices", "match", "run", "rune", "session", "settings", "templates"}) {
        const CliResult help = runCli(dir_.path(), {"help", command});
        EXPECT_EQ(help.code, 0) << command;
        EXPECT_TRUE(help.out.startsWith(QString("usage: quorvantix-cli [--data-dir DIR] ") + command + ' '))
            << command << ": " << qPrintable(help.out);
        EXPECT_GT(help.out.count('\n'), 2) << command << " has no description";
        EXPECT_EQ(runCli(dir_.path(), {command, "--help"}).out, help.out) << command;
    }
    const CliResult unknown = runCli(dir_.path(), {"help", "nosuch"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_TRUE(unknown.err.contains("unknown command: nosuch"));
}
