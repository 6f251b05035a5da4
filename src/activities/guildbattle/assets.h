#pragma once
// The guild rival battle's template searches, each written once.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::guildbattle::assets {

using screens::kBackMAP;
using screens::kBatalha;
using screens::kSWBatalha;
using screens::kSWDontShowAgain;
using screens::kTelaRefil;

inline constexpr TemplateSearch kEntrar{"GVGPVE-Entrar.bmp", 20, searchRect(308, 177, 343, 186)};
inline constexpr TemplateSearch kVerificaEntrada{"GVGPVE-VerificaEntrada.bmp", 20, searchRect(411, 148, 455, 162)};
inline constexpr TemplateSearch kMainScreen{"GVGPVE-MainScreen.bmp", 30, searchRect(30, 626, 43, 638)};
inline constexpr TemplateSearch kHaventGuild{"GVGPVE-HaventGuild.bmp", 20, searchRect(422, 269, 479, 282)};
inline constexpr TemplateSearch kNewly{"GVGPVE-Newly.bmp", 20, searchRect(436, 186, 505, 199)};
inline constexpr TemplateSearch kInicio{"GVGPVE-Inicio.bmp", 20, searchRect(15, 296, 33, 316)};
inline constexpr QRect kBasesArea = searchRect(176, 258, 1273, 624);
inline constexpr TemplateSearch kBase[4] = {
    {"GVGPVE-Barra1.bmp", 20, kBasesArea},
    {"GVGPVE-Barra2.bmp", 20, kBasesArea},
    {"GVGPVE-Barra3.bmp", 20, kBasesArea},
    {"GVGPVE-Barra4.bmp", 20, kBasesArea},
};
inline constexpr TemplateSearch kSwordAtack{"GVGPVE-SwordAtack.bmp", 30, searchRect(574, 79, 588, 91)};
inline constexpr TemplateSearch kSwordAtackb{"GVGPVE-SwordAtackb.bmp", 30, searchRect(579, 83, 591, 95)};
inline constexpr TemplateSearch kBatalhaDesab{"GVGPVE-BatalhaDesab.bmp", 20, searchRect(634, 637, 670, 647)};
inline constexpr TemplateSearch kOKNewUser{"GVGPVE-OKNewUser.bmp", 20, searchRect(632, 636, 671, 649)};
inline constexpr TemplateSearch kAtack{"GVGPVE-Atack.bmp", 20, searchRect(632, 636, 671, 649)};
inline constexpr TemplateSearch kAlreadAttack{"GVGPVE-AlreadAttack.bmp", 20, searchRect(634, 637, 669, 648)};
inline constexpr TemplateSearch kAlreadyAtack{"GVGPVE-AlreadyAtack.bmp", 30, searchRect(680, 248, 723, 259)};
inline constexpr TemplateSearch kPlayAutoGVG{"PlayAutoGVG.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kVictory{"RTA-Victory.bmp", 30, searchRect(437, 83, 469, 148)};
inline constexpr TemplateSearch kBackRTA{"Back-RTA.bmp", 20, searchRect(1193, 625, 1228, 656)};

// Every search of the guild rival battle, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::guildbattle::assets
