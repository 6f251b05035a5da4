#include "activities/common/rewards.h"

#include "core/runstate.h"
#include "engine/bot.h"
#include "settings/tdm.h"
#include "vision/screens.h"

namespace qv {

const QList<RewardRule> &rewardRules()
{
    constexpr int cx = 427, cy = 183, cx2 = 503, cy2 = 262; // the chest pictures' common box
    static const QList<RewardRule> table{
        {{{"OK-PedEvocacao.bmp", 20, 438, 242, 474, 266}}, true, {}},
        {{{"Chest-Shapeshifting.bmp", 30, cx, cy, cx2, cy2}}, false, {638, 530}},
        {{{"Chest-MagicDust.bmp", 20, 453, 240, 469, 253}}, false, {638, 530}},
        {{{"Chest-UkScroll.bmp", 20, 417, 219, 451, 246}}, true, {}},
        {{{"Chest-Monster.bmp", 30, 444, 298, 500, 320}}, false, {639, 589}},
        {{rect(screens::kTOAOKCrystal)}, true, {}},
        {{{"Chest-SimbolOfChaos.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-ConversionStone.bmp", 50, cx, cy, cx2, cy2}}, false, {643, 576}},
        {{{"Chest-ConversionStone.bmp", 50, 458, 172, 473, 182}}, false, {642, 526}},
        {{{"Chest-SimbolOfHarmony.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-SimbolOfTranscendence.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-RunePiece.bmp", 30, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"OK-Essence.bmp", 30, 616, 596, 657, 617}}, true, {}},
        {{{"Runa-Repurchase.bmp", 30, 582, 510, 644, 524}}, false, {888, 145}},
        {{{"OK-Essenceb.bmp", 30, 615, 525, 648, 543}}, true, {}},
        {{rect(screens::kOKRainbowmon), rect(screens::kOKRainbowmon2)}, true, {}},
        {{{"Chest-ToughLeather.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-ShiningMythril.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-SolidRock.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-HardWood.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-ThickCloth.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-IronOre.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{rect(screens::kOKPerg)}, true, {}},
        {{rect(screens::kOKPieces)}, true, {}},
        {{rect(screens::kOKHalloween)}, true, {}},
        {{{"Jellybean-Chest.bmp", 20, 443, 227, 474, 247}}, false, {642, 506}},
        {{{"OK-CollabMS.bmp", 20, 573, 326, 619, 338}}, false, {640, 575}},
        {{{"HolidayEventIten.bmp", 20, 412, 162, 441, 177}}, false, {641, 507}},
    };
    return table;
}

const QList<RectSearch> &rewardFallbackClicks()
{
    static const QList<RectSearch> list{
        {"OKColabEvent.bmp", 20, 616, 493, 667, 509},
        {"AutoFarm-OKRune.bmp", 20, 616, 521, 665, 538},
        rect(screens::kClosePurchase),
    };
    return list;
}

const RepeatX30Variant &repeatX30Variant(int tab)
{
    static const RepeatX30Variant raid{{"RepeatBattlex30CheckedRaid.bmp", 20, 1023, 563, 1039, 579},
                                       {"RepeatBattlex30UnCheckedRaid.bmp", 20, 1019, 563, 1054, 574},
                                       {1036, 581}};
    static const RepeatX30Variant beast{{"RepeatBattlex30CheckedBeast.bmp", 20, 937, 439, 955, 453},
                                        {"RepeatBattlex30UnCheckedBeast.bmp", 20, 934, 440, 970, 451},
                                        {954, 457}};
    static const RepeatX30Variant common{{"RepeatBattlex30Checked.bmp", 20, 999, 439, 1014, 456},
                                         {"RepeatBattlex30UnChecked.bmp", 20, 996, 440, 1030, 452},
                                         {1013, 456}};
    if (tab == Tab::RiftRaid)
        return raid;
    if (tab == Tab::Beasts)
        return beast;
    return common;
}

bool repeatX30Wanted(bool chkRepeatBattlex30, bool ExecutandoDailyQuest)
{
    return chkRepeatBattlex30 && !ExecutandoDailyQuest;
}

QList<TemplateSearch> rewardAndRepeatBoxSearches()
{
    QList<TemplateSearch> out;
    for (const RewardRule &rule : rewardRules())
        for (const RectSearch &s : rule.searches)
            out << toSearch(s);
    for (const RectSearch &s : rewardFallbackClicks())
        out << toSearch(s);
    for (int tab : {Tab::RiftRaid, Tab::Beasts, Tab::Dungeons}) {
        const RepeatX30Variant &v = repeatX30Variant(tab);
        out << toSearch(v.ticked) << toSearch(v.unticked);
    }
    return out;
}

namespace {
bool hit(const QPoint &p) { return p.x() > 0 && p.y() > 0; }
} // namespace

bool VerificaRepeatBattlex30(Bot &bot)
{
    const bool want = repeatX30Wanted(bot.settings().checked(Ctl::chkRepeatBattlex30), bot.state().ExecutandoDailyQuest);
    const RepeatX30Variant &v = repeatX30Variant(bot.activePage());
    // Looking for the box in the state that has to change: ticked when it must be off, and back.
    const RectSearch &wrong = want ? v.unticked : v.ticked;
    if (!hit(bot.find(toSearch(wrong))))
        return false;
    bot.tapFixed(v.tap.x, v.tap.y);
    return true;
}

void RepeatPrepOpened(Bot &bot, const QString &runTimer)
{
    VerificaRepeatBattlex30(bot);
    RunState &rs = bot.state();
    rs.SlotAutoFarm = 1;
    rs.AutoFarmAberto = true;
    bot.timers().enable(runTimer);
}

bool ReceberRecompensa(Bot &bot)
{
    for (const RewardRule &rule : rewardRules()) {
        for (const RectSearch &s : rule.searches) {
            const QPoint p = bot.find(toSearch(s));
            if (!hit(p))
                continue;
            if (rule.clickFound)
                bot.tapFound(p);
            else
                bot.tapFixed(rule.tap.x, rule.tap.y);
            return true;
        }
    }
    for (const RectSearch &s : rewardFallbackClicks()) {
        const QPoint p = bot.find(toSearch(s));
        if (hit(p))
            bot.tapFound(p);
    }
    return false;
}

} // namespace qv
