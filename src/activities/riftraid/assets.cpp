#include "activities/riftraid/assets.h"

#include "activities/common/refill.h"
#include "activities/common/repeatbattle.h"
#include "activities/riftraid/riftraid.h"

namespace qv::riftraid::assets {

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kHome, kMasmorra, kBackMap, kTelaRefil, kRiftScreen, kMakeParty, kMakePartyAny, kWin, kLost, kLevelUp,
        kOkHalloween, kYesSellGrind, kEndRepeat, kRepeatReplay, kChoiceWorldMap, kChoiceDimension, kYesEnterRift,
        kRift, kRiftWide, kMakePartyScreen, kMakePartyScreenTop, kInviteExclamation, kAcceptInviteChat,
        kUnavailable, kUnavailableAny, kFullGrind, kFullGrindNo, kAutoFarmBattle, kReadyOn, kReadyOff,
        kLeaderSkillMsg, kYesStartBattle, kRaidRefill, kStartSolo, kStartSolob, kInventorySpace, kNeed6Mobs,
        kTimerEnd, kRunning, kInviteSearch, kAdditPlaceLeft, kAdditPlaceRight, kPublicOn, kButtonPrivate,
        kButtonPublic, kConfPublicScreen, kConfPublicYes, kPlacemLider, kEditDeck, kMainInvite, kMainInviteLoose,
        kInvitationSent, kDoneButton, kReady, kCloseMob, kCloseChat, kAccept, kNewSession, kNoNewSession,
        kNoNewSessionAny, kYesNewSession, kOkKick, kOkKickb, kPartyCancelled, kOkPartyCancelled, kOkGrind,
        kCancelStart, kCancelStartAutoFarm, kMainScreenClose, kScreenCloseYes, kFailedStart, kExcludeLongTime,
        kPlaying1, kPlaying2, kPlaying3, kYesExpel, kRepeatReward, kRepeatChest, kRepeatResults,
        kRepeatInventory, kRepeatLost, kOkEndRuns, kRewardsToSort, kRepeatSiege, kRepeatDefeat, kRaidSell,
        kOkRainbow, kOkMana, kOkShapeshift,
    };
    for (int level = 0; level < 5; ++level)
        for (bool farm : {false, true})
            out << levelMarkers(level, farm);
    // Column pictures: placement, portraits, readiness and leader skills, searched in each of the
    // three columns with the column's own rectangle (the names are literals, so the searches may
    // keep pointers to them). Listed with those rectangles so that `templates list` shows where
    // they are looked for and stand-ins fit them.
    struct ColumnPicture {
        const char *name;
        int tolerance, x1, y1, x2, y2; // x relative to the column offset
    };
    static const ColumnPicture columnPictures[] = {
        {"Rift-Placement.bmp", 70, 338, 320, 379, 358},  {"RiftRaid-Ready.bmp", 30, 18, 233, 72, 263},
        {"Rift-SkillClose.bmp", 30, 304, 248, 333, 263}, {"Rift-LiderOcupado.bmp", 75, 15, 419, 338, 534},
        {"Rift-Lider0OK.bmp", 60, 174, 329, 219, 348},   {"Rift-Lider0Bad.bmp", 60, 174, 329, 219, 348},
        {"Rift-Baley.bmp", 75, 21, 391, 370, 518},       {"Rift-Baleya.bmp", 75, 21, 391, 370, 518},
        {"Rift-Baleyb.bmp", 75, 21, 391, 370, 518},      {"Rift-Jansen.bmp", 75, 21, 391, 370, 518},
        {"Rift-Jansenb.bmp", 75, 21, 391, 370, 518},     {"Rift-Lider1.bmp", 75, 21, 417, 333, 534},
        {"Rift-Lider2.bmp", 75, 21, 417, 333, 534},      {"Rift-Lider3.bmp", 75, 21, 417, 333, 534},
        {"Rift-Lider4.bmp", 75, 21, 417, 333, 534},      {"Rift-Lider5.bmp", 75, 21, 417, 333, 534},
        {"Rift-Lider6.bmp", 75, 21, 417, 333, 534},
    };
    // Pictures of the leader-skill place (the team's current leader, normal and BJ5).
    static const char *const leaderPictures[] = {
        "Rift-Lider1OK.bmp",     "Rift-Lider2OK.bmp",        "Rift-Lider3OK.bmp",    "Rift-Lider4OK.bmp",
        "Rift-Lider5OK.bmp",     "Rift-Lider6OK.bmp",        "Rift-Lider1Bad.bmp",   "Rift-Lider2Bad.bmp",
        "Rift-Lider3Bad.bmp",    "Rift-Lider4Bad.bmp",       "Rift-Lider5Bad.bmp",   "Rift-Lider6Bad.bmp",
        "Rift-BJ5Firelider.bmp", "Rift-BJ5FireliderBad.bmp", "Rift-BJ5AllLider.bmp", "Rift-BJ5AllLiderBad.bmp",
        "Rift-LiderBJ1OK.bmp",   "Rift-LiderBJ1Bad.bmp",     "Rift-LiderBJ2OK.bmp",  "Rift-LiderBJ2Bad.bmp",
    };
    for (int column = 1; column <= 3; ++column) {
        const int p = columnOffset(column);
        for (const ColumnPicture &c : columnPictures)
            out << TemplateSearch{c.name, c.tolerance, searchRect(p + c.x1, c.y1, p + c.x2, c.y2)};
        for (const char *name : leaderPictures)
            out << TemplateSearch{name, 70, searchRect(p + 49, 330, p + 97, 353)};
    }
    out << refillSearches();
    out << repeatbattle::searches();
    return out;
}

} // namespace qv::riftraid::assets
