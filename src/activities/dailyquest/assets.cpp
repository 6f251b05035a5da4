#include "activities/dailyquest/assets.h"

namespace qv::dailyquest::assets {

QList<TemplateSearch> all()
{
    return {kHome, kMissionStart, kCollect, kGO, kCollectPeaceTrans, kGet, kComplete, kCompleteb, kFriendship,
            kFriendship2, kArena, kArenab, kEnergyBeast, kBeastb, kBeast, kSummonersDuty, kSummonersDutyb,
            kDungeonRune, kDungeonRuneb, kDungeonRunec, kDungeonRuned, kSellRune, kEngraveSummon,
            kEngraveSummonReset, kEngraveSummonResetEvent, kExclusiveSummonScreen, kTranscedencePeaces,
            kMissionScreen, kFriend, kCheckIn, kCheckInCollect, kCheckInCollectOK, kCheckInCollectInactive,
            kGiftOn, kGiftOff, kSendAll, kSendGiftOK, kMaxSocialPoint, kSummonhenge, kUSScrollSummon,
            kOKSummonResult, kMaxMonster, kOkMaxMonster, kBau, kBaub, kBauc, kPurchaseMagicShop, kShopScreen};
}

} // namespace qv::dailyquest::assets
