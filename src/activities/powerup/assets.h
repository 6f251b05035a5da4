#pragma once
// The power-up unit's template searches, each written once. Screens other parts of the program also
// look for come from the shared game screens.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>
#include <QPoint>

namespace qv::powerup::assets {

// The way to the rune inventory.
inline constexpr TemplateSearch kInicialMonster{"Runa-InicialMonster.bmp", 20, searchRect(791, 665, 829, 693)};
inline constexpr TemplateSearch kRuneButton{"Runa-RuneButton.bmp", 50, searchRect(687, 344, 752, 361)};
inline constexpr TemplateSearch kManageButton{"Runa-ManageButton.bmp", 20, searchRect(1111, 501, 1158, 511)};
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kContinueManagement{"Runa-ContinueManagement.bmp", 20, searchRect(882, 224, 932, 239)};
inline constexpr TemplateSearch kMainScreen = screens::kRunaMainScreen;
inline constexpr TemplateSearch kArtefMainScreen{"Artef-MainScreen.bmp", 20, searchRect(940, 62, 977, 78)};
// The list's filters.
inline constexpr TemplateSearch kFiltroNovo{"Runa-FiltroNovo.bmp", 30, searchRect(1202, 250, 1233, 261)};
inline constexpr TemplateSearch kFiltroAll{"Runa-FiltroAll.bmp", 30, searchRect(999, 110, 1029, 122)};
inline constexpr TemplateSearch kFiltroAllb{"Runa-FiltroAllb.bmp", 60, searchRect(999, 214, 1029, 225)};
inline constexpr TemplateSearch kFiltroAll3{"Runa-FiltroAll.bmp", 30, searchRect(999, 272, 1029, 285)};
// The rune's panel.
inline constexpr TemplateSearch kMaxLevel{"Runa-MaxLevel.bmp", 60, searchRect(296, 384, 381, 399)};
inline constexpr TemplateSearch kPowerUpButton{"Runa-PowerUpButton.bmp", 20, searchRect(1145, 227, 1202, 251)};
inline constexpr TemplateSearch kUpLegend{"Runa-UpLegend.bmp", 10, searchRect(1231, 74, 1261, 102)};
inline constexpr TemplateSearch kUpHero{"Runa-UpHero.bmp", 10, searchRect(1222, 74, 1260, 101)};
inline constexpr TemplateSearch kUpRare{"Runa-UpRare.bmp", 10, searchRect(1215, 75, 1258, 98)};
inline constexpr TemplateSearch kDescobrirUp{"Runa-DescobrirUp.bmp", 20, searchRect(800, 130, 825, 145)};
inline constexpr QRect kLevelArea = searchRect(811, 127, 834, 144);
inline constexpr QRect kColourArea = searchRect(754, 139, 773, 150);
inline constexpr TemplateSearch kBranca{"Runa-Branca.bmp", 20, kColourArea};
inline constexpr TemplateSearch kAzul{"Runa-Azul.bmp", 20, kColourArea};
inline constexpr TemplateSearch kRoxa{"Runa-Roxa.bmp", 20, kColourArea};
inline constexpr TemplateSearch kAmarela{"Runa-Amarela.bmp", 20, kColourArea};
// The power-up dialog and its result.
inline constexpr TemplateSearch kUpStart{"Runa-PowerUpButtonStart.bmp", 20, searchRect(428, 554, 494, 572)};
inline constexpr TemplateSearch kCancelPowerUp{"Runa-CancelPowerUpButton.bmp", 20, searchRect(711, 480, 752, 508)};
inline constexpr TemplateSearch kRuneClose = screens::kRunaCloseButtonPowerUp;
inline constexpr TemplateSearch kArtefClose = screens::kArtefCloseButtonPowerUp;
inline constexpr TemplateSearch kCantUpMore{"Runa-CantUpMore.bmp", 20, searchRect(733, 269, 794, 281)};
inline constexpr TemplateSearch kUpResultScreen{"Runa-UpResultScreen.bmp", 20, searchRect(561, 59, 598, 84)};
inline constexpr TemplateSearch kNoMana{"SW-NoManaScreen.bmp", 20, searchRect(758, 238, 817, 265)};
inline constexpr TemplateSearch kNoManaOk = screens::kSWPFailedScreenOK;
inline constexpr TemplateSearch kIncomplete{"Rune-IncompletPowerUp.bmp", 30, searchRect(484, 247, 523, 263)};
inline constexpr TemplateSearch kEndRoll{"Runa-EndRoll.bmp", 30, searchRect(571, 395, 580, 689)};
// Selling from the inventory panel.
inline constexpr TemplateSearch kSell{"Runa-Sell.bmp", 20, searchRect(1163, 289, 1200, 316)};
inline constexpr TemplateSearch kCantSellMarked{"Runa-CantSellMarkedRune.bmp", 20, searchRect(629, 269, 689, 281)};
inline constexpr TemplateSearch kSellYes{"Runa-SellYes.bmp", 20, searchRect(491, 414, 536, 442)};
inline constexpr TemplateSearch kSellYes2{"Runa-SellYes2.bmp", 20, searchRect(517, 467, 556, 481)};
inline constexpr TemplateSearch kUsedAnother{"Runa-UsedAnotherContent.bmp", 20, searchRect(824, 132, 881, 146)};
inline constexpr TemplateSearch kUsedAnotherb{"Runa-UsedAnotherContentb.bmp", 20, searchRect(823, 172, 881, 186)};
inline constexpr TemplateSearch kUsedWorldArena{"Runa-UsedWorldArena.bmp", 20, searchRect(788, 227, 842, 236)};

// The game's slot filter: slot n (1..6) shows Runa-Slot<n>.bmp while it is switched on.
struct SlotSwitch {
    TemplateSearch shownOn;
    QPoint tap;
};
const SlotSwitch &slotSwitch(int n);
// The level picture +n (1..15) and the dialog's target pictures (+3, +6, +9, +12, +15).
TemplateSearch levelPicture(int n);
TemplateSearch upToPicture(int target);    // Runa-UpTo<t>.bmp: the target is chosen
TemplateSearch alreadyUpPicture(int target); // Runa-Upada+<t>.bmp: the rune has the target already
QPoint targetTap(int target);

// The 32 visible cells of the inventory grid (1..32).
QPoint cell(int n);

// Every search of the power-up unit, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::powerup::assets
