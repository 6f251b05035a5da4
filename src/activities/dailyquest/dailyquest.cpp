#include "activities/dailyquest/dailyquest.h"

#include "activities/dailyquest/assets.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/runstate.h"
#include "engine/activity.h"
#include "engine/bot.h"
#include "engine/dispatcher.h"
#include "engine/framework.h"
#include "engine/watchdog.h"
#include "settings/tdm.h"

#include <QObject>
#include <map>
#include <memory>
#include <set>

namespace qv::dailyquest {

using namespace assets;

namespace {

const QString kTimer = QStringLiteral("tmDailyQuest");
constexpr int kNoFloor = 99;
// Passes in a row that recognise nothing in the mission window before the quest rests.
constexpr int kMaxBlindPasses = 30;

// What one engine remembers of its daily quest.
struct QuestMemory {
    QDate day;                      // the daily-quest day the counts below belong to
    std::map<Mission, int> starts;  // jobs started per mission on that day
    std::set<Mission> leftForToday; // missions not tried again that day
    QDateTime restUntil;            // the dispatcher leaves the quest alone until then
    int savedFloor = kNoFloor;      // the dungeon floor choice before a dungeon mission
    int blindPasses = 0;
};

std::map<const Bot *, QuestMemory> &memories()
{
    static std::map<const Bot *, QuestMemory> map;
    return map;
}

QuestMemory &memoryOf(Bot &bot)
{
    auto &map = memories();
    auto it = map.find(&bot);
    if (it == map.end()) {
        it = map.emplace(&bot, QuestMemory{}).first;
        const Bot *key = &bot;
        QObject::connect(&bot, &QObject::destroyed, [key] { memories().erase(key); });
        // Start begins afresh: no rest, no counts, no saved floor.
        auto previous = std::make_shared<RunPhase>(bot.phase());
        QObject::connect(&bot, &Bot::phaseChanged, [key, previous](RunPhase phase) {
            if (phase == RunPhase::Running && *previous == RunPhase::Stopped) {
                const auto found = memories().find(key);
                if (found != memories().end())
                    found->second = QuestMemory{};
            }
            *previous = phase;
        });
    }
    QuestMemory &m = it->second;
    const QDate today = GetDateDailyQuest().date();
    if (m.day != today) {
        m.day = today;
        m.starts.clear();
        m.leftForToday.clear();
        m.restUntil = {};
        m.blindPasses = 0;
    }
    return m;
}

Match firstOf(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &s : searches)
        if (const Match m = bot.find(s))
            return m;
    return {};
}

// Tap the mission's GO button on its row, then the confirmation.
void goToMission(Bot &bot, int y)
{
    bot.tapFixed(1121, y - 5);
    bot.wait(1000);
    bot.tapFixed(639, 511);
    bot.wait(1000);
}

void restoreFloor(Bot &bot, QuestMemory &m)
{
    if (m.savedFloor < kNoFloor)
        bot.settings().setIndex(Ctl::cbAndar, m.savedFloor);
    m.savedFloor = kNoFloor;
}

// The quest stops for now: window closed, interrupted work resumed through the dispatcher.
void walkHome(Bot &bot, QuestMemory &m)
{
    restoreFloor(bot, m);
    FecharTelaMission(bot);
    bot.state().ExecutandoDailyQuest = false;
    bot.watchdog().VoltarInicio();
}

void rest(Bot &bot, QuestMemory &m, const QString &why)
{
    m.restUntil = Clock::now().addSecs(kRestMinutes * 60);
    const bool pt = bot.session().Idioma == QLatin1String("PT");
    bot.showStatus(pt ? QStringLiteral("Missões Diárias: %1; nova visita às %2.").arg(why, m.restUntil.toString("HH:mm"))
                      : QStringLiteral("Daily Quests: %1; next visit at %2.").arg(why, m.restUntil.toString("HH:mm")));
    log::info(QStringLiteral("daily quest: %1; resting until %2").arg(why, m.restUntil.toString(Qt::ISODate)));
    walkHome(bot, m);
}

// Module of the activity a mission starts, or -1 for the jobs the quest does itself.
int missionModule(Mission m)
{
    switch (m) {
    case Mission::Arena: return Tab::Arena;
    case Mission::Beast: return Tab::Beasts;
    case Mission::DungeonRune: return Tab::Dungeons;
    default: return -1;
    }
}

// A mission the quest cannot do (again) today is skipped; the reason is said once.
bool doable(Bot &bot, QuestMemory &m, Mission mission)
{
    if (m.leftForToday.count(mission))
        return false;
    const int module = missionModule(mission);
    if (module >= 0 && !bot.activities().isBuilt(module)) {
        log::once(QStringLiteral("daily-quest-not-built:%1").arg(missionName(mission)),
                  QStringLiteral("Daily quest: the %1 mission needs an activity that is not built yet; it counts as not done.")
                      .arg(QLatin1String(missionName(mission))));
        m.leftForToday.insert(mission);
        return false;
    }
    if (m.starts[mission] >= kMaxStarts) {
        log::info(QStringLiteral("daily quest: the %1 mission was started %2 times and is still not done; left for today")
                      .arg(QLatin1String(missionName(mission)))
                      .arg(kMaxStarts));
        m.leftForToday.insert(mission);
        return false;
    }
    return true;
}

void startActivity(Bot &bot, int module)
{
    bot.setActivePage(module);
    bot.timers().enable(bot.pathTimer(module));
}

} // namespace

const char *missionName(Mission m)
{
    switch (m) {
    case Mission::Friendship: return "friendship";
    case Mission::Arena: return "arena";
    case Mission::Beast: return "rift beast";
    case Mission::SummonersDuty: return "summoner's duty";
    case Mission::DungeonRune: return "dungeon rune";
    }
    return "";
}

bool mayRun(const Bot &bot)
{
    const auto it = memories().find(&bot);
    if (it == memories().end() || !it->second.restUntil.isValid())
        return true;
    const QuestMemory &m = it->second;
    return m.day != GetDateDailyQuest().date() || Clock::now() >= m.restUntil;
}

QDateTime restingUntil(const Bot &bot)
{
    const auto it = memories().find(&bot);
    return it == memories().end() ? QDateTime() : it->second.restUntil;
}

void FecharTelaMission(Bot &bot)
{
    for (int i = 0; i < 10 && !bot.stopped(); ++i) {
        bot.capture();
        if (bot.sees(kMissionScreen))
            bot.tapFixed(1226, 26);
        if (bot.sees(kMissionStart)) {
            bot.watchdog().Banners(); // the island clean for whatever runs next
            return;
        }
        bot.waitAdb();
    }
}

void EnviarPontosAmizade(Bot &bot)
{
    bool sent = false;
    for (int i = 0; i < 100 && !bot.stopped(); ++i) {
        bot.capture();
        if (bot.sees(kMissionStart)) {
            if (sent) {
                bot.watchdog().Banners();
                return;
            }
            bot.tapFixed(1096, 660);
        }
        if (const Match f = bot.find(kFriend)) {
            if (!bot.tapIfFound(kCheckIn))
                bot.tapFound(f.pos);
        }
        bot.tapIfFound(kCheckInCollect);
        bot.tapIfFound(kCheckInCollectOK);
        if (bot.sees(kCheckInCollectInactive))
            bot.tapFixed(1057, 56);
        if (bot.sees(kGiftOn))
            bot.tapIfFound(kSendAll);
        bot.tapIfFound(kSendGiftOK);
        if (bot.sees(kMaxSocialPoint))
            bot.tapFixed(528, 477);
        if (bot.sees(kGiftOff)) {
            bot.tapFixed(1229, 26);
            sent = true;
        }
        bot.waitAdb();
    }
}

void SummonarScrolls(Bot &bot)
{
    bot.showStatusKey(297);
    if (bot.sees(kSummonhenge)) {
        bot.input().ArrastarADB(914, 146, 914, 554);
        bot.input().ArrastarADB(914, 146, 914, 554);
        bot.wait(500);
        bot.capture();
        bool tapped = false;
        for (int i = 0; i < 5; ++i) {
            if (bot.stopped())
                return;
            if (bot.tapIfFound(kUSScrollSummon)) {
                tapped = true;
                break;
            }
            bot.input().ArrastarADB(914, 508, 899, 126);
            bot.wait(500);
            bot.capture();
        }
        if (tapped) {
            bot.tapFixed(490, 642);
            bot.wait(12000);
            bot.capture();
            bot.tapIfFound(kOKSummonResult);
            if (bot.sees(kMaxMonster)) {
                bot.input().ClicaMouseSimples(482, 371);
                bot.input().ClicaMouseSimples(640, 475);
                bot.capture();
            }
            bot.tapIfFound(kOkMaxMonster);
        }
        if (bot.sees(kSummonhenge))
            bot.tapFixed(1236, 55);
    }
    if (firstOf(bot, {kBau, kBaub, kBauc})) {
        bot.sideJobs().ComprarMagicShop(bot, 1);
        bot.sideJobs().StartaTimerMagicShop(bot);
    } else {
        bot.tapFixed(510, 455);
        bot.tapIfFound(kPurchaseMagicShop);
        if (bot.sees(kShopScreen))
            bot.tapFixed(1220, 50);
    }
    for (int i = 0; i < 2; ++i)
        if (!bot.sees(kHome))
            bot.tapFixed(3, 589);
}

bool ExecuteDailyQuest(Bot &bot)
{
    RunState &rs = bot.state();
    QuestMemory &m = memoryOf(bot);
    bot.showStatusKey(295);
    rs.ExecutandoDailyQuest = true;

    if (bot.sees(kHome))
        bot.watchdog().Banners(); // a banner over the island takes the taps
    bot.tapIfFound(kMissionStart);
    if (bot.sees(kCollect)) {
        if (bot.sees(kGO))
            bot.tapFixed(990, 143);
        if (bot.tapIfFound(kCollect)) {
            m.blindPasses = 0;
            return true;
        }
    }
    bot.tapIfFound(kCollectPeaceTrans);
    if (bot.tapIfFound(kGet)) {
        m.blindPasses = 0;
        return true;
    }
    if (firstOf(bot, {kComplete, kCompleteb})) {
        rs.DateDailyQuest = GetDateDailyQuest();
        log::info(QStringLiteral("daily quest: every mission of %1 is complete").arg(rs.DateDailyQuest.date().toString(Qt::ISODate)));
        walkHome(bot, m);
        return false;
    }
    const bool pt = bot.session().Idioma == QLatin1String("PT");
    if (bot.settings().index(Ctl::rgDailyQuest) == 1) {
        rest(bot, m, pt ? QStringLiteral("recompensas recolhidas") : QStringLiteral("rewards collected"));
        return false;
    }

    bool recognised = false;
    auto take = [&](Mission mission) {
        recognised = true;
        if (!doable(bot, m, mission))
            return false;
        ++m.starts[mission];
        m.blindPasses = 0;
        return true;
    };

    if (firstOf(bot, {kFriendship, kFriendship2}) && take(Mission::Friendship)) {
        FecharTelaMission(bot);
        EnviarPontosAmizade(bot);
        return true;
    }
    if (firstOf(bot, {kArena, kArenab}) && take(Mission::Arena)) {
        bot.setActivePage(Tab::Arena);
        FecharTelaMission(bot);
        bot.timers().enable(bot.pathTimer(Tab::Arena));
        return false;
    }
    if (const Match beast = firstOf(bot, {kEnergyBeast, kBeastb, kBeast}); beast && take(Mission::Beast)) {
        bot.setActivePage(Tab::Beasts);
        goToMission(bot, beast.y());
        bot.tapFixed(947, 590);
        bot.timers().enable(bot.pathTimer(Tab::Beasts));
        return false;
    }
    if (const Match duty = firstOf(bot, {kSummonersDuty, kSummonersDutyb}); duty && take(Mission::SummonersDuty)) {
        goToMission(bot, duty.y());
        const std::pair<TemplateSearch, QPoint> notices[] = {{kEngraveSummon, {1040, 55}},
                                                             {kEngraveSummonReset, {1040, 96}},
                                                             {kEngraveSummonResetEvent, {1040, 98}},
                                                             {kExclusiveSummonScreen, {1040, 98}}};
        for (const auto &[notice, close] : notices)
            if (bot.sees(notice))
                bot.tapFixed(close.x(), close.y());
        SummonarScrolls(bot);
        return true;
    }
    if (const Match rune = firstOf(bot, {kDungeonRune, kDungeonRuneb, kDungeonRunec, kDungeonRuned});
        rune && take(Mission::DungeonRune)) {
        bot.setActivePage(Tab::Dungeons);
        if (m.savedFloor == kNoFloor)
            m.savedFloor = bot.settings().index(Ctl::cbAndar);
        goToMission(bot, rune.y());
        rs.AutoFarmAberto = true;
        startActivity(bot, Tab::Dungeons);
        return false;
    }
    if (recognised) {
        // Only missions left that cannot be done now: collect what others finish later.
        rest(bot, m, pt ? QStringLiteral("as missões restantes não podem ser feitas agora")
                        : QStringLiteral("the missions left cannot be done now"));
        return false;
    }
    if (++m.blindPasses > kMaxBlindPasses) {
        m.blindPasses = 0;
        rest(bot, m, pt ? QStringLiteral("a janela de missões não foi reconhecida")
                        : QStringLiteral("the mission window was not recognised"));
        return false;
    }
    if (bot.sees(kSellRune))
        bot.tapFixed(884, 145);
    if (bot.sees(kEngraveSummonReset))
        bot.tapFixed(1040, 96);
    if (bot.sees(kEngraveSummonResetEvent))
        bot.tapFixed(1040, 98);
    if (bot.sees(kTranscedencePeaces))
        bot.tapFixed(645, 516);
    return true;
}

void tmDailyQuestTimer(Bot &bot)
{
    RunState &rs = bot.state();
    bot.timers().disable(kTimer);
    rs.tmPrincipal = kTimer;
    rs.Starting = false;
    bot.timers().disable(QStringLiteral("tmMain"));
    if (rs.Stoped)
        return;
    bot.capture();
    if (rs.AfterFreeze) {
        rs.AfterFreeze = false;
        return;
    }
    bot.stats().AtualizarStatus();
    if (ExecuteDailyQuest(bot))
        bot.timers().enable(kTimer);
}

} // namespace qv::dailyquest
