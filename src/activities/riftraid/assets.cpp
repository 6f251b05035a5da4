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
    // Column pictures: placement, portraits, readiness and leader skills, in each of the three
    // columns (the names are literals, so the searches may keep pointers to them).
    static const char *const columnPictures[] = {
        "Rift-Placement.bmp", "Rift-Baley.bmp", "Rift-Baleya.bmp", "Rift-Baleyb.bmp", "Rift-Jansen.bmp",
        "Rift-Jansenb.bmp", "RiftRaid-Ready.bmp", "Rift-SkillClose.bmp", "Rift-LiderOcupado.bmp",
        "Rift-Lider0OK.bmp", "Rift-Lider0Bad.bmp", "Rift-Lider1.bmp", "Rift-Lider2.bmp", "Rift-Lider3.bmp",
        "Rift-Lider4.bmp", "Rift-Lider5.bmp", "Rift-Lider6.bmp", "Rift-Lider1OK.bmp", "Rift-Lider2OK.bmp",
        "Rift-Lider3OK.bmp", "Rift-Lider4OK.bmp", "Rift-Lider5OK.bmp", "Rift-Lider6OK.bmp", "Rift-Lider1Bad.bmp",
        "Rift-Lider2Bad.bmp", "Rift-Lider3Bad.bmp", "Rift-Lider4Bad.bmp", "Rift-Lider5Bad.bmp", "Rift-Lider6Bad.bmp",
        "Rift-BJ5Firelider.bmp", "Rift-BJ5FireliderBad.bmp", "Rift-BJ5AllLider.bmp", "Rift-BJ5AllLiderBad.bmp",
        "Rift-LiderBJ1OK.bmp", "Rift-LiderBJ1Bad.bmp", "Rift-LiderBJ2OK.bmp", "Rift-LiderBJ2Bad.bmp",
    };
    for (const char *name : columnPictures)
        out << TemplateSearch{name, 70, searchRect(21, 233, 1223, 534)};
    out << refillSearches();
    out << repeatbattle::searches();
    return out;
}

} // namespace qv::riftraid::assets
