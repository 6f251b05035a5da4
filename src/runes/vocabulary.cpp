#include "runes/vocabulary.h"

#include <climits>

namespace qv {

const std::array<RuneSetInfo, 23> &runeSets()
{
    // Keyword order matters: the first hit wins, code 1 first. The odd spellings are how OCR
    // reads the game font; REVEN and DETERMI are prefixes.
    static const std::array<RuneSetInfo, 23> sets{{
        {1, "Energy", "Energy", {"ENERGY", "ENERAY", "ENERAV"}, " Giant: "},
        {2, "Guard", "Guard", {"GUARD"}, " Dragon: "},
        {3, "Swift", "Swift", {"SWIFT"}, " Giant: "},
        {4, "Blade", "Blade", {"BLADE"}, " Giant: "},
        {5, "Rage", "Rage", {"RAGE", "RAAE"}, " Necropolis: "},
        {6, "Focus", "Focus", {"FOCUS"}, " Dragon: "},
        {7, "Endure", "Endure", {"ENDURE"}, " Dragon: "},
        {8, "Fatal", "Fatal", {"FATAL"}, " Giant: "},
        {9, "Despair", "Despair", {"DESPAIR"}, " Giant: "},
        {10, "Vampire", "Vampire", {"VAMPIRE"}, " Necropolis: "},
        {11, "Violent", "Violent", {"VIOLENT"}, " Dragon: "},
        {12, "Nemesis", "Nemesis", {"NEMESIS"}, " Necropolis: "},
        {13, "Will", "Will", {"WILL"}, " Necropolis: "},
        {14, "Shield", "Shield", {"SHIELD"}, " Dragon: "},
        {15, "Revenge", "Revenge", {"REVEN"}, " Dragon: "},
        {16, "Destroy", "Destroy", {"DESTROY"}, " Necropolis: "},
        {17, "Fight", "Fight", {"FIGHT"}, " Spiritual: "},
        {18, "Determination", "Determination", {"DETERMI"}, " Spiritual: "},
        {19, "Enhance", "Enhance", {"ENHANCE"}, " Spiritual: "},
        {20, "Accuracy", "Accurracy", {"ACCURACY"}, " Spiritual: "},
        {21, "Tolerance", "Tolerancy", {"TOLERANCE"}, " Spiritual: "},
        {22, "Intangible", "Intangible", {"INTANGIBLE", "INTANAIBLE"}, " Giant: "},
        {23, "Seal", "Seal", {"SEAL"}, " Spiritual: "},
    }};
    return sets;
}

const RuneSetInfo *runeSet(int code)
{
    return code >= 1 && code <= 23 ? &runeSets()[code - 1] : nullptr;
}

QString setColumn(int code) { return QStringLiteral("Tipo%1").arg(code, 2, 10, QLatin1Char('0')); }

const QList<RuneSetGroup> &runeSetGroups()
{
    // Same order as the editor's "All" boxes tick them.
    static const QList<RuneSetGroup> groups{
        {" Giant: ", {1, 3, 4, 8, 9, 22}},
        {" Dragon: ", {2, 7, 14, 6, 11, 15}},
        {" Necropolis: ", {5, 10, 12, 13, 16}},
        {" Spiritual: ", {18, 21, 20, 17, 19, 23}},
    };
    return groups;
}

const std::array<StatInfo, 11> &stats()
{
    static const std::array<StatInfo, 11> s{{
        {1, "SPD", "Main01", "Subs1", "MSubs1", "VSubs1", "MinSpd", "MinSpdValor", 4, 31, 18},
        {2, "HP%", "Main02", "Subs2", "MSubs2", "VSubs2", "MinHP", "MinHPValor", 5, 42, 24},
        {3, "DEF%", "Main03", "Subs3", "MSubs3", "VSubs3", "MinDEF", "MinDEFValor", 5, 42, 24},
        {4, "ATK%", "Main04", "Subs4", "MSubs4", "VSubs4", "MinATK", "MinATKValor", 5, 42, 24},
        {5, "CRIT Rate", "Main05", "Subs5", "MSubs5", "VSubs5", "MinCRate", "MinCRateValor", 4, 31, 18},
        {6, "CRIT Dmg", "Main06", "Subs6", "MSubs6", "VSubs6", "MinCDmg", "MinCDmgValor", 4, 37, 21},
        {7, "Accuracy", "Main07", "Subs7", nullptr, "VSubs7", "MinAcc", "MinAccValor", 4, 42, 24},
        {8, "Resistance", "Main08", "Subs8", nullptr, "VSubs8", "MinRes", "MinResValor", 4, 42, 24},
        {9, "HP Flat", "Main09", nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0},
        {10, "DEF Flat", "Main10", nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0},
        {11, "ATK Flat", "Main11", nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0},
    }};
    return s;
}

const StatInfo *stat(int code) { return code >= 1 && code <= 11 ? &stats()[code - 1] : nullptr; }

bool mainStatAllowedOnSlot(int statCode, int slot)
{
    // Bit n set = allowed on slot n.
    static constexpr int allowed[12] = {
        0,
        1 << 2,                                 // SPD
        (1 << 2) | (1 << 4) | (1 << 6),         // HP%
        (1 << 2) | (1 << 4) | (1 << 6),         // DEF%
        (1 << 2) | (1 << 4) | (1 << 6),         // ATK%
        1 << 4,                                 // CRIT Rate
        1 << 4,                                 // CRIT Dmg
        1 << 6,                                 // Accuracy
        1 << 6,                                 // Resistance
        (1 << 2) | (1 << 4) | (1 << 5) | (1 << 6), // HP flat
        (1 << 2) | (1 << 3) | (1 << 4) | (1 << 6), // DEF flat
        (1 << 1) | (1 << 2) | (1 << 4) | (1 << 6), // ATK flat
    };
    if (statCode < 1 || statCode > 11 || slot < 1 || slot > 6)
        return false;
    return (allowed[statCode] >> slot) & 1;
}

std::array<bool, 12> mainStatsForSlots(const std::array<bool, 7> &chosen)
{
    std::array<bool, 12> result{};
    for (int s = 1; s <= 11; ++s)
        for (int slot = 1; slot <= 6; ++slot)
            if (chosen[slot] && mainStatAllowedOnSlot(s, slot))
                result[s] = true;
    return result;
}

QString rarityColumn(int code) { return QStringLiteral("Raridade%1").arg(code); }

const char *rarityCaption(int code)
{
    static const char *captions[] = {"Rare", "Hero", "Legend"};
    return code >= 1 && code <= 3 ? captions[code - 1] : nullptr;
}

QString starColumn(int star) { return QStringLiteral("Star%1").arg(star); }
QString slotColumn(int slot) { return QStringLiteral("Slot%1").arg(slot); }

const std::array<ArtifactTypeInfo, 9> &artifactTypes()
{
    static const std::array<ArtifactTypeInfo, 9> t{{
        {1, "Tipo01", " Attribute: ", "Fire"},
        {2, "Tipo02", " Attribute: ", "Water"},
        {3, "Tipo03", " Attribute: ", "Wind"},
        {4, "Tipo04", " Attribute: ", "Light"},
        {5, "Tipo05", " Attribute: ", "Dark"},
        {6, "Tipo06", " Type: ", "Atack"},
        {7, "Tipo07", " Type: ", "Defense"},
        {8, "Tipo08", " Type: ", "HP"},
        {9, "Tipo09", " Type: ", "Support"},
    }};
    return t;
}

const char *artifactMainCaption(int code)
{
    static const char *captions[] = {"HP+", "ATK+", "DEF+"};
    return code >= 1 && code <= 3 ? captions[code - 1] : nullptr;
}

QString artifactSubCaption(int code)
{
    static const QStringList captions{
        QString(),
        QStringLiteral("DMG Dealt on Fire +"),
        QStringLiteral("DMG Dealt on Water +"),
        QStringLiteral("DMG Dealt on Wind +"),
        QStringLiteral("DMG Dealt on Light +"),
        QStringLiteral("DMG Dealt on Dark +"),
        QStringLiteral("[Skill1] CRIT DMG +"),
        QStringLiteral("[Skill2] CRIT DMG +"),
        QStringLiteral("[Skill3/4] CRIT DMG +"),
        QStringLiteral("First Atack CRIT DMG"),
        QStringLiteral("CounterAtack/Co-op Attack DMG"),
        QStringLiteral("Life Drain +"),
        QStringLiteral("Bomb DMG + "),
        QStringLiteral("CRIT DMG + As the Enemy HP Condition is Good"),
        QStringLiteral("CRIT DMG + As the Enemy HP Condition is Bad"),
        QStringLiteral("Own turn 1-target CD"),
        QStringLiteral("DMG Received from Fire -"),
        QStringLiteral("DMG Received from Water -"),
        QStringLiteral("DMG Received from Wind -"),
        QStringLiteral("DMG Received from Light -"),
        QStringLiteral("DMG Received from Dark -"),
        QStringLiteral("CRIT DMG Received -"),
        QString::fromUtf8("Add\u2019l DMG Proportional to ATK"),
        QString::fromUtf8("Add\u2019l DMG Proportional to DEF"),
        QString::fromUtf8("Add\u2019l DMG Proportional to SPD"),
        QStringLiteral("ATK/DEF UP Effect +"),
        QString::fromUtf8("Add\u2019l DMG Proportional to HP"),
        QStringLiteral("SPD Increasing Effect +"),
        QStringLiteral("[Skill 1] Recovery +"),
        QStringLiteral("[Skill 2] Recovery +"),
        QStringLiteral("[Skill 3] Recovery +"),
        QStringLiteral("[Skill 1] Accuracy +"),
        QStringLiteral("[Skill 2] Accuracy +"),
        QStringLiteral("[Skill 3] Accuracy +"),
        QString(), QString(), QString(), QString(), QString(), // 34..38
        QStringLiteral("HP When Revived +"),
        QStringLiteral("Atack Bar When Revived +"),
    };
    return code >= 1 && code <= 40 ? captions[code] : QString();
}

bool artifactSubHidden(int code) { return code == 39 || code == 40; }

const std::array<GrindStatInfo, 11> &grindStats()
{
    static const std::array<GrindStatInfo, 11> g{{
        {1, "SPD", "SPD", 1},
        {2, "ATK%", "Atack%", 4},
        {3, "DEF%", "Def%", 3},
        {4, "HP%", "HP%", 2},
        {5, "ATK flat", "Atack Flat", 11},
        {6, "DEF flat", "Def Flat", 10},
        {7, "HP flat", "HP Flat", 9},
        {8, "CRIT Rate", "C. Rate", 5},
        {9, "CRIT Dmg", "C. Damage", 6},
        {10, "Accuracy", "Accuracy", 7},
        {11, "Resistance", "Resistence", 8},
    }};
    return g;
}

// ---- Classifiers ----

QString LimparTexto(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            out += c;
    }
    return out;
}

int ExtrairNumeros(const QString &text)
{
    qint64 n = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < '0' || u > '9')
            continue;
        n = n * 10 + (u - '0');
        if (n > INT_MAX)
            n = INT_MAX; // stays clamped: every further digit only grows it
    }
    return static_cast<int>(n);
}

int TipoRuna(const QString &title)
{
    const QString clean = LimparTexto(title).toUpper();
    for (const RuneSetInfo &set : runeSets())
        for (const QString &keyword : set.keywords)
            if (clean.contains(keyword))
                return set.code;
    return 11;
}

namespace {
int classifyStat(const QString &text)
{
    const QString head = text.left(5).toUpper();
    const bool percent = text.contains(QLatin1Char('%'));
    if (head.contains(QLatin1String("SPD")))
        return 1;
    if (head.contains(QLatin1String("HP")))
        return percent ? 2 : 9;
    if (head.contains(QLatin1String("DEF")))
        return percent ? 3 : 10;
    if (head.contains(QLatin1String("ATK")))
        return percent ? 4 : 11;
    if (head.contains(QLatin1String("CRI R")))
        return 5;
    if (head.contains(QLatin1String("CRI D")))
        return 6;
    if (head.contains(QLatin1String("ACCU")))
        return 7;
    if (head.contains(QLatin1String("RESI")))
        return 8;
    return 0;
}

// The bracket after a substat holds a grind bonus that is not part of the base value.
QString beforeBracket(const QString &text)
{
    const int bracket = text.indexOf(QLatin1Char('('));
    return bracket >= 0 ? text.left(bracket) : text;
}
} // namespace

int TipoSub(const QString &line) { return classifyStat(beforeBracket(line)); }
int TipoMainStatus(const QString &line) { return classifyStat(line); }
int ValorSub(const QString &line) { return ExtrairNumeros(beforeBracket(line)); }

int LevelRune(const QString &title)
{
    const int plus = title.indexOf(QLatin1Char('+'));
    return plus < 0 ? 0 : ExtrairNumeros(title.mid(plus + 1, 2));
}

QString SlotRuna(const QString &title)
{
    const int bracket = title.indexOf(QLatin1Char('('));
    return bracket < 0 ? QString() : title.mid(bracket + 1, 1);
}

} // namespace qv
