// Reading and judging summon results: the single result's grade and element, the ten-summon
// cards (an unreadable card is grade 0 and decides nothing), the stop rules, the reset key and the
// new summoner's name.
#include "activities/reroll/summon.h"
#include "activities/reroll/summonassets.h"
#include "settings/settings.h"
#include "support/fakescreen.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::reroll;

namespace {

// Pictures shown at exactly these search rectangles.
struct Shown {
    QList<QPair<QString, QRect>> at;
    void show(const char *file, const QRect &area) { at << qMakePair(QString::fromLatin1(file), area); }
    void install(qvtest::FakeScreen &s) const
    {
        s.onFind = [this](const TemplateSearch &t) {
            for (const auto &p : at)
                if (p.first == QLatin1String(t.file) && p.second == t.area)
                    return QPoint(p.second.center().x(), p.second.center().y());
            return QPoint();
        };
    }
};

struct SingleCase {
    const char *name;
    QList<const char *> pictures; // shown at their own search rectangles
    int grade;
    bool lightDark;
};

class SingleResult : public ::testing::TestWithParam<SingleCase> {};

TEST_P(SingleResult, GradeAndElementAreRead)
{
    using namespace assets;
    const QHash<QString, QRect> where = {
        {"RR-MonsterInfo.bmp", kMonsterInfo.area}, {"RR-5starmonster.bmp", k5Star.area},
        {"RR-5starmonsterb.bmp", k5Starb.area},    {"RR-4starmonster.bmp", k4Star.area},
        {"RR-4starmonsterfake.bmp", k4StarFake.area}, {"RR-3starmonster.bmp", k3Star.area},
        {"RR-3starmonsterfake.bmp", k3StarFake.area}, {"RR-NatDark.bmp", kNatDark.area},
        {"RR-NatLight.bmp", kNatLight.area},
    };
    Shown shown;
    for (const char *p : GetParam().pictures)
        shown.show(p, where.value(QString::fromLatin1(p)));
    qvtest::FakeScreen screen;
    shown.install(screen);
    EXPECT_EQ(RecebeMonstro(screen), GetParam().grade);
    EXPECT_EQ(singleLightDark(screen), GetParam().lightDark);
}

INSTANTIATE_TEST_SUITE_P(
    Reroll, SingleResult,
    ::testing::Values(
        SingleCase{"Nat5Dark", {"RR-MonsterInfo.bmp", "RR-5starmonster.bmp", "RR-NatDark.bmp"}, 5, true},
        SingleCase{"Nat5LightSecondPicture", {"RR-MonsterInfo.bmp", "RR-5starmonsterb.bmp", "RR-NatLight.bmp"}, 5, true},
        SingleCase{"Nat4FakePicture", {"RR-MonsterInfo.bmp", "RR-4starmonsterfake.bmp"}, 4, false},
        SingleCase{"Nat3", {"RR-MonsterInfo.bmp", "RR-3starmonster.bmp", "RR-NatLight.bmp"}, 3, true},
        SingleCase{"FiveWinsOverFour", {"RR-MonsterInfo.bmp", "RR-5starmonster.bmp", "RR-4starmonster.bmp"}, 5, false},
        SingleCase{"NoStarsIsUnreadable", {"RR-MonsterInfo.bmp", "RR-NatDark.bmp"}, 0, true},
        SingleCase{"NoInfoScreenIsUnreadable", {"RR-5starmonster.bmp"}, 0, false}),
    [](const ::testing::TestParamInfo<SingleCase> &i) { return std::string(i.param.name); });

struct CardCase {
    const char *name;
    int card;
    const char *stars;   // shown in this card's star rectangle (nullptr: none)
    const char *element; // shown in this card's element rectangle (nullptr: none)
    int otherCard;       // a card that shows a 5-star LD, to catch reading the wrong rectangle (0: none)
    int grade;
    bool lightDark;
};

class TenSummonCard : public ::testing::TestWithParam<CardCase> {};

TEST_P(TenSummonCard, IsReadFromItsOwnRectangles)
{
    const CardCase &c = GetParam();
    Shown shown;
    if (c.stars)
        shown.show(c.stars, assets::cardStarRect(c.card));
    if (c.element)
        shown.show(c.element, assets::cardElementRect(c.card));
    if (c.otherCard) {
        shown.show("RR-Summmon5star.bmp", assets::cardStarRect(c.otherCard));
        shown.show("RR-ElementDark.bmp", assets::cardElementRect(c.otherCard));
    }
    qvtest::FakeScreen screen;
    shown.install(screen);
    const SummonResult r = readCard(screen, c.card);
    EXPECT_EQ(r.grade, c.grade);
    EXPECT_EQ(r.lightDark, c.lightDark);
}

INSTANTIATE_TEST_SUITE_P(
    Reroll, TenSummonCard,
    ::testing::Values(CardCase{"Card1Nat5Dark", 1, "RR-Summmon5star.bmp", "RR-ElementDark.bmp", 0, 5, true},
                      CardCase{"Card7Nat5Despair", 7, "RR-Summmon5starDespb.bmp", "RR-ElementLightb.bmp", 0, 5, true},
                      CardCase{"Card10Nat4", 10, "RR-Summmon4starDesp.bmp", nullptr, 0, 4, false},
                      CardCase{"Card3Nat3Light", 3, "RR-Summmon3star.bmp", "RR-ElementLight.bmp", 0, 3, true},
                      CardCase{"Card4UnreadableLight", 4, nullptr, "RR-ElementLight.bmp", 0, 0, true},
                      CardCase{"Card2BlankBesideA5StarCard", 2, nullptr, nullptr, 3, 0, false}),
    [](const ::testing::TestParamInfo<CardCase> &i) { return std::string(i.param.name); });

enum class Rule { Finish, ResetAgain };
enum class Nat4Rule { Stop, Keep, Reset };

Settings *settingsFor(Rule rule, Nat4Rule nat4, bool kinki)
{
    static Settings st;
    // "Keep the selected" is only offered in the "Full" mode without anniversary scrolls (the
    // "Fast" default ticks those, which moves the choice to "Reset again").
    st.setIndex(Ctl::cbModeReroll, 1);
    st.setChecked(Ctl::chkScrollsAniversario, false);
    // Radio buttons: the chosen one is ticked last, so clearing the others cannot undo it.
    st.setChecked(Ctl::rbRRFinish, false);
    st.setChecked(Ctl::rbResetAgain, false);
    st.setChecked(Ctl::rbPararNat4, false);
    st.setChecked(Ctl::rbSaveNat4, false);
    st.setChecked(Ctl::rbResetNat4, false);
    st.setChecked(rule == Rule::Finish ? Ctl::rbRRFinish : Ctl::rbResetAgain, true);
    st.setChecked(nat4 == Nat4Rule::Stop ? Ctl::rbPararNat4 : nat4 == Nat4Rule::Keep ? Ctl::rbSaveNat4 : Ctl::rbResetNat4, true);
    st.setChecked(Ctl::chkRRKinki, kinki);
    return &st;
}

struct JudgeCase {
    const char *name;
    Rule rule;
    Nat4Rule nat4;
    SummonResult result;
    Verdict single;
    Verdict card;
};

class Judging : public ::testing::TestWithParam<JudgeCase> {};

TEST_P(Judging, StopsOnlyForTheWantedResults)
{
    const JudgeCase &c = GetParam();
    const Settings &st = *settingsFor(c.rule, c.nat4, true);
    EXPECT_EQ(judgeSingle(c.result, st), c.single);
    EXPECT_EQ(judgeCard(c.result, st), c.card);
}

INSTANTIATE_TEST_SUITE_P(
    Reroll, Judging,
    ::testing::Values(
        JudgeCase{"Nat5LDAlwaysStops", Rule::ResetAgain, Nat4Rule::Reset, {5, true, {}}, Verdict::StopNat5, Verdict::StopNat5},
        JudgeCase{"Nat5FireIsLogged", Rule::Finish, Nat4Rule::Stop, {5, false, {}}, Verdict::Log, Verdict::Log},
        JudgeCase{"Nat3LDFinishStops", Rule::Finish, Nat4Rule::Reset, {3, true, {}}, Verdict::Stop, Verdict::Stop},
        JudgeCase{"Nat3LDResetAgainLogged", Rule::ResetAgain, Nat4Rule::Stop, {3, true, {}}, Verdict::Log, Verdict::Log},
        JudgeCase{"Nat4LDStopRule", Rule::ResetAgain, Nat4Rule::Stop, {4, true, {}}, Verdict::Stop, Verdict::Stop},
        JudgeCase{"Nat4UnchosenNotKept", Rule::ResetAgain, Nat4Rule::Keep, {4, true, {}}, Verdict::Log, Verdict::Log},
        JudgeCase{"Nat4KinkiKeptStops", Rule::ResetAgain, Nat4Rule::Keep, {4, true, "Kinki"}, Verdict::StopNat4, Verdict::Log},
        JudgeCase{"Nat4KinkiResetRule", Rule::ResetAgain, Nat4Rule::Reset, {4, true, "Kinki"}, Verdict::Log, Verdict::Log},
        JudgeCase{"UnreadableLDNeverStops", Rule::Finish, Nat4Rule::Stop, {0, true, {}}, Verdict::Log, Verdict::Log}),
    [](const ::testing::TestParamInfo<JudgeCase> &i) { return std::string(i.param.name); });

} // namespace

TEST(RerollSummon, LogLinesAndTheChosenNat4Monster)
{
    EXPECT_EQ(resultLogLine({4, true, {}}), "Nat LD 4 Star recebido.");
    EXPECT_EQ(resultLogLine({5, false, {}}), "Nat 5 Star recebido.");

    Settings st;
    st.setChecked(Ctl::chkRRKinki, false);
    st.setChecked(Ctl::chkRRIris, true);
    qvtest::FakeScreen screen;
    screen.shown = {{"RR-Nat4Kinki.bmp", {950, 430}}, {"RR-Nat4Iris.bmp", {980, 430}}};
    EXPECT_EQ(chosenNat4(screen, st), "Iris") << "an unticked monster is not looked for";
    st.setChecked(Ctl::chkRRKinki, true);
    EXPECT_EQ(chosenNat4(screen, st), "Kinki") << "the table's order decides";
}

TEST(RerollSummon, ResetKeyAndSummonerName)
{
    Shown shown;
    const char *digits = "407193";
    for (int p = 0; p < 6; ++p)
        shown.show(assets::kKeyDigitFiles[digits[p] - '0'], assets::keyDigitRect(p));
    qvtest::FakeScreen screen;
    shown.install(screen);
    EXPECT_EQ(ReadKey(screen), "407193");
    shown.at.removeAt(2);
    EXPECT_EQ(ReadKey(screen), "40193") << "a missing digit leaves the key short, so it is not typed";

    Settings st;
    st.setText(Ctl::edtNome, QString());
    EXPECT_EQ(summonerName(st, 9998), "GiveMeLD9998");
    st.setText(Ctl::edtNome, "Zed");
    st.setChecked(Ctl::chkRRnumero, false);
    EXPECT_EQ(summonerName(st, 12), "Zed");
    st.setChecked(Ctl::chkRRnumero, true);
    EXPECT_EQ(summonerName(st, 12), "Zed12");
}
