#include "activities/powerup/assets.h"

#include "activities/common/powerupsteps.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace qv::powerup::assets {

namespace {
// Numbered picture names live as long as the program: searches keep only a pointer to them.
const char *named(const QByteArray &name)
{
    static std::vector<std::unique_ptr<QByteArray>> names;
    for (const auto &n : names)
        if (*n == name)
            return n->constData();
    names.push_back(std::make_unique<QByteArray>(name));
    return names.back()->constData();
}

int targetIndex(int target)
{
    switch (target) {
    case 3: return 0;
    case 6: return 1;
    case 9: return 2;
    case 12: return 3;
    default: return 4;
    }
}

constexpr QRect kUpToArea[5] = {searchRect(310, 419, 331, 446), searchRect(390, 418, 411, 447), searchRect(473, 419, 491, 448),
                                searchRect(548, 419, 579, 443), searchRect(628, 417, 665, 447)};
} // namespace

const SlotSwitch &slotSwitch(int n)
{
    static const SlotSwitch switches[6] = {
        {{"Runa-Slot1.bmp", 20, searchRect(672, 153, 685, 173)}, {672, 153}},
        {{"Runa-Slot2.bmp", 20, searchRect(721, 174, 740, 201)}, {721, 174}},
        {{"Runa-Slot3.bmp", 20, searchRect(724, 231, 740, 247)}, {724, 231}},
        {{"Runa-Slot4.bmp", 20, searchRect(673, 252, 688, 270)}, {673, 252}},
        {{"Runa-Slot5.bmp", 20, searchRect(621, 231, 639, 244)}, {621, 231}},
        {{"Runa-Slot6.bmp", 20, searchRect(622, 175, 639, 191)}, {622, 175}},
    };
    return switches[qBound(1, n, 6) - 1];
}

TemplateSearch levelPicture(int n)
{
    return {named("Runa-UpLevel" + QByteArray::number(n) + ".bmp"), 20, kLevelArea};
}

TemplateSearch upToPicture(int target)
{
    return {named("Runa-UpTo" + QByteArray::number(target) + ".bmp"), 20, kUpToArea[targetIndex(target)]};
}

TemplateSearch alreadyUpPicture(int target)
{
    return {named("Runa-Upada+" + QByteArray::number(target) + ".bmp"), 20, kUpToArea[targetIndex(target)]};
}

QPoint targetTap(int target)
{
    static const QPoint taps[5] = {{313, 431}, {396, 433}, {476, 432}, {561, 433}, {639, 432}};
    return taps[targetIndex(target)];
}

QPoint cell(int n)
{
    n = qBound(1, n, 32);
    const int row = (n - 1) / 8, col = (n - 1) % 8;
    static const int x123[8] = {590, 675, 757, 845, 930, 1010, 1095, 1180};
    static const int x4[8] = {580, 665, 747, 835, 920, 1000, 1085, 1170};
    static const int y[4] = {420, 504, 587, 668};
    return {row == 3 ? x4[col] : x123[col], y[row]};
}

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{kInicialMonster, kRuneButton, kManageButton, kBackMap, kContinueManagement, kMainScreen,
                              kArtefMainScreen, kFiltroNovo, kFiltroAll, kFiltroAllb, kFiltroAll3, kMaxLevel,
                              kPowerUpButton, kUpLegend, kUpHero, kUpRare, kDescobrirUp, kBranca, kAzul, kRoxa,
                              kAmarela, kUpStart, kCancelPowerUp, kRuneClose, kArtefClose, kCantUpMore,
                              kUpResultScreen, kNoMana, kNoManaOk, kIncomplete, kEndRoll, kSell, kCantSellMarked,
                              kSellYes, kSellYes2, kUsedAnother, kUsedAnotherb, kUsedWorldArena};
    for (int n = 1; n <= 6; ++n)
        out << slotSwitch(n).shownOn;
    for (int n = 1; n <= 15; ++n)
        out << levelPicture(n);
    for (int t : {3, 6, 9, 12, 15})
        out << upToPicture(t) << alreadyUpPicture(t);
    out << qv::powerup::searches();
    return out;
}

} // namespace qv::powerup::assets
