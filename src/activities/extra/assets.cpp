#include "activities/extra/assets.h"

namespace qv::extra::assets {

TemplateSearch stageTitle(int stage)
{
    // Searches keep only a pointer to the name, so the names live as long as the program.
    static const QList<QByteArray> names = [] {
        QList<QByteArray> n;
        for (int v = 1; v <= 20; ++v)
            n << QByteArray("MB-") + QByteArray::number(v) + QByteArray(".bmp");
        return n;
    }();
    return TemplateSearch{names.at(qBound(1, stage, 20) - 1).constData(), 30, kStageTitleArea};
}

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kStartBattle, kSlotMob3, kSlotMob3Wide, kSlotMob3Wk, kVictory, kVictory2, kDefeated, kDefeated2,
        kSkillBar, kSkillBar1, kSkillBar2,
        kShopEntrance, kLimitedInactive, kLimitedActive, kDailySpecial, kSentInbox,
        kOpenEvent, kGuideInactive, kGuideInactiveb, kGuideActive, kGuideActiveb, kPromoCode, kCouponScreen,
        kEventInactive, kEventActive, kEventActiveb, kEventActive20, kEventActiveb20, kScrollEvent,
        kScrollEventOpened, kCoin, kCoinb, kScrollAniver, kScrollButton, kScrollBuy, kScrollBought, kEndBanner,
        kHome, kLeaveReview, kNovemberPack, kCloseScreenNow, kSummonhengeScreen, kRefundEvent, kRefundEventb,
        kRefundScroll, kInboxb, kInbox, kGiftInboxScreen, kEventInboxScreen, kEventInboxCollect,
        kInboxCollected, kEventInboxCollected,
    };
    for (int v = 1; v <= 20; ++v)
        out << stageTitle(v);
    return out;
}

} // namespace qv::extra::assets
