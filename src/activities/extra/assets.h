#pragma once
// The extra routines' template searches, each written once: the mock battle, the shop's daily
// special gift and the anniversary event (coupons, scrolls, refund scrolls, inbox).
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::extra::assets {

// Mock battle.
inline constexpr TemplateSearch kStartBattle{"MB-StartBattle.bmp", 30, searchRect(1033, 496, 1081, 513)};
inline constexpr QRect kStageTitleArea = searchRect(768, 12, 855, 42);
inline constexpr TemplateSearch kSlotMob3{"MB-SlotMob3Selecionado.bmp", 30, searchRect(336, 270, 358, 283)};
inline constexpr TemplateSearch kSlotMob3Wide{"MB-SlotMob3Selecionado.bmp", 30, searchRect(330, 270, 365, 283)};
inline constexpr TemplateSearch kSlotMob3Wk{"MB-SlotMob3Selecionado2Wk.bmp", 30, searchRect(330, 270, 365, 283)};
inline constexpr TemplateSearch kVictory{"RTA-Victory.bmp", 20, searchRect(434, 321, 472, 396)};
inline constexpr TemplateSearch kVictory2{"RTA-Victory.bmp", 20, searchRect(434, 79, 472, 154)};
inline constexpr TemplateSearch kDefeated = screens::kTOADefeated2;
inline constexpr TemplateSearch kDefeated2 = screens::kTOADefeated;
inline constexpr TemplateSearch kSkillBar{"Arena-Skill.bmp", 50, searchRect(903, 603, 1011, 612)};
inline constexpr TemplateSearch kSkillBar1{"Arena-Skill1.bmp", 50, searchRect(903, 603, 1011, 612)};
inline constexpr TemplateSearch kSkillBar2{"Arena-Skill2.bmp", 50, searchRect(1154, 600, 1263, 612)};
// The training battle's title picture MB-<stage>.bmp, stage 1..20.
TemplateSearch stageTitle(int stage);

// Daily special gift of the shop.
inline constexpr TemplateSearch kShopEntrance{"Gift-EntraShop.bmp", 20, searchRect(1223, 588, 1240, 624)};
inline constexpr TemplateSearch kLimitedInactive{"Gift-LimitedInactive.bmp", 20, searchRect(109, 582, 156, 596)};
inline constexpr TemplateSearch kLimitedActive{"Gift-LimitedActive.bmp", 20, searchRect(109, 582, 156, 596)};
inline constexpr TemplateSearch kDailySpecial{"Gift-DailySpecial.bmp", 20, searchRect(302, 216, 346, 230)};
inline constexpr TemplateSearch kSentInbox{"Gift-SentInbox.bmp", 20, searchRect(385, 249, 440, 262)};

// Anniversary event: the event window and its coupon page.
inline constexpr TemplateSearch kOpenEvent{"Aniv-OpenEvent.bmp", 20, searchRect(1207, 275, 1249, 288)};
inline constexpr TemplateSearch kGuideInactive{"Aniv-InactiveGameGuide.bmp", 20, searchRect(127, 361, 167, 372)};
inline constexpr TemplateSearch kGuideInactiveb{"Aniv-InactiveGameGuideb.bmp", 20, searchRect(127, 361, 167, 372)};
inline constexpr TemplateSearch kGuideActive{"Aniv-ActiveGameGuide.bmp", 20, searchRect(127, 361, 167, 372)};
inline constexpr TemplateSearch kGuideActiveb{"Aniv-ActiveGameGuideb.bmp", 20, searchRect(127, 361, 167, 372)};
inline constexpr TemplateSearch kPromoCode{"RR-PromoCode.bmp", 20, searchRect(1055, 362, 1114, 373)};
inline constexpr TemplateSearch kCouponScreen{"RR-CouponScreen.bmp", 20, searchRect(312, 149, 355, 161)};

// Anniversary scrolls bought with the event currency.
inline constexpr TemplateSearch kEventInactive{"Aniv-InactiveEvent.bmp", 20, searchRect(130, 254, 178, 265)};
inline constexpr TemplateSearch kEventActive{"Aniv-ActiveEvent.bmp", 30, searchRect(130, 254, 178, 265)};
inline constexpr TemplateSearch kEventActiveb{"Aniv-ActiveEventb.bmp", 30, searchRect(130, 254, 178, 265)};
inline constexpr TemplateSearch kEventActive20{"Aniv-ActiveEvent.bmp", 20, searchRect(130, 254, 178, 265)};
inline constexpr TemplateSearch kEventActiveb20{"Aniv-ActiveEventb.bmp", 20, searchRect(130, 254, 178, 265)};
inline constexpr TemplateSearch kScrollEvent{"Aniv-200ScrollEvent.bmp", 50, searchRect(930, 1, 936, 720)};
inline constexpr TemplateSearch kScrollEventOpened{"Aniv-200ScrollEventOpened.bmp", 20, searchRect(799, 27, 853, 45)};
inline constexpr TemplateSearch kCoin{"RR-MoedaAniver.bmp", 20, searchRect(1145, 356, 1173, 379)};
inline constexpr TemplateSearch kCoinb{"RR-MoedaAniverb.bmp", 20, searchRect(1145, 356, 1173, 379)};
inline constexpr TemplateSearch kScrollAniver{"RR-ScrollAniver.bmp", 20, searchRect(352, 302, 383, 315)};
inline constexpr TemplateSearch kScrollButton{"Aniv-200ScrollEventButton.bmp", 20, searchRect(1118, 1, 1127, 715)};
inline constexpr TemplateSearch kScrollBuy{"Aniv-200ScrollEventBuy.bmp", 20, searchRect(1118, 1, 1127, 715)};
inline constexpr TemplateSearch kScrollBought{"Aniv-200ScrollEventBuyed.bmp", 20, searchRect(1118, 1, 1127, 715)};
inline constexpr TemplateSearch kEndBanner{"Aniv-EndBannerEvent.bmp", 20, searchRect(933, 118, 999, 130)};
inline constexpr TemplateSearch kHome = screens::kSWBatalha;

// Refund scrolls (10+1 event).
inline constexpr TemplateSearch kLeaveReview{"RR-LeaveReview.bmp", 30, searchRect(665, 280, 726, 295)};
inline constexpr TemplateSearch kNovemberPack{"SW-NovemberSpecialPack.bmp", 30, searchRect(1111, 13, 1165, 65)};
inline constexpr TemplateSearch kCloseScreenNow{"RR-CloseScreenNow.bmp", 30, searchRect(469, 228, 518, 242)};
inline constexpr TemplateSearch kSummonhengeScreen{"RR-SummonhengeScreen.bmp", 30, searchRect(895, 45, 1023, 67)};
inline constexpr TemplateSearch kRefundEvent{"Aniv-10+1RefoundEvent.bmp", 50, searchRect(900, 1, 1040, 720)};
inline constexpr TemplateSearch kRefundEventb{"Aniv-10+1RefoundEventb.bmp", 50, searchRect(900, 1, 1040, 720)};
inline constexpr TemplateSearch kRefundScroll{"Aniv-10+1RefoundEventScroll.bmp", 20, searchRect(1142, 1, 1150, 715)};

// Event inbox.
inline constexpr TemplateSearch kInboxb{"RR-Inboxb.bmp", 30, searchRect(44, 443, 110, 468)};
inline constexpr TemplateSearch kInbox{"RR-Inbox.bmp", 30, searchRect(42, 429, 106, 456)};
inline constexpr TemplateSearch kGiftInboxScreen{"RR-GiftInboxScreen.bmp", 30, searchRect(249, 61, 294, 76)};
inline constexpr TemplateSearch kEventInboxScreen{"Aniv-11yearInboxScreen.bmp", 30, searchRect(984, 65, 1028, 78)};
inline constexpr TemplateSearch kEventInboxCollect{"Aniv-11yearInboxCollect.bmp", 30, searchRect(977, 159, 1009, 169)};
inline constexpr TemplateSearch kInboxCollected{"RR-InboxCollected.bmp", 30, searchRect(518, 268, 573, 283)};
inline constexpr TemplateSearch kEventInboxCollected{"Aniv-11yearInboxCollected.bmp", 30, searchRect(977, 159, 1009, 169)};

// Every search of the unit, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::extra::assets
