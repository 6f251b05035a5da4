#include "activities/dungeons/assets.h"

#include "activities/dungeons/dungeons.h"
#include "activities/common/repeatbattle.h"

namespace qv::dungeon::assets {

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kExpSlotsFull, kHome, kRepeatPrep, kEndRepeat, kRepeatReplay, kChoiceWorldMap,
        kChoiceDimension, kMasmorra, kBackMap, kBatalha, kMasmorraEscolha, kCancelToa,
        kCancelToab, kSecret, kCloseOffer, kClosePurchaseItem, kClosePurchaseItemYes, kTelaRefil,
        kArenaClose1, kArenaClose2, kPrevStage, kPrevStageOk, kClosedStage, kToaClose1,
        kToaClose2, kLeaderSkill, kExpStartYes, kReplayDG, kReplayDGb, kDefeat1,
        kDefeatAny, kReplaySD, kDGPrepare, kReplayDG0, kReplayDGb10, kClosePurchase,
        kOkHalloween, kPlayAuto, kRunning, kRunningb, kUpResultOk, kRuneClosePowerUp,
        kArtefClosePowerUp, kSellHighGradeUp, kYesSellGrind, kAutoFarmSellRune, kInventorySpace, kRewardsToSort, kStopUpRune,
        kSellRune1, kSellRune2, kChestReplayDG, kChestReplayDGb10, kBatalhaAny, kMarkerB1,
        kMarkerB5, kMarkerB9, kMarkerB7,
    };
    for (const RevisaRule &r : revisaDungeonOrder())
        out << toSearch(r.search);
    // Entry pictures: every dungeon, and the EXP location that maps to the eighth picture. The
    // names outlive the list, since searches keep only a pointer to them.
    static const QList<QByteArray> entryNames = [] {
        QList<QByteArray> names;
        for (int d = 0; d <= 12; ++d)
            for (const QString &n : entryImages(Tab::Dungeons, d, 0))
                names << n.toLatin1();
        names << QByteArrayLiteral("DG8.bmp");
        return names;
    }();
    for (const QByteArray &n : entryNames)
        out << TemplateSearch{n.constData(), 50, kEntryColumn};
    // The repeat battle the dungeon opens through the portal and watches.
    out << repeatbattle::searches();
    return out;
}

} // namespace qv::dungeon::assets
