#pragma once
// The start loop's searches and texts. The loop itself, Start, Stop, Pause, Continue and the
// "When finish" action are methods of Bot (startloop.cpp).
#include "vision/manifest.h"

#include <QList>
#include <QString>

namespace qv::startloop {

// The island's main screen: the loop ends and the watchdogs take over.
inline constexpr TemplateSearch kMainScreen{"SW-Batalha.bmp", 30, searchRect(677, 665, 758, 693)};
// The notice shown before the main screen; only a second sighting 10 s later counts.
inline constexpr TemplateSearch kOpenBeforeMain{"Open-BeforeMain.bmp", 20, searchRect(629, 300, 659, 332)};
// The main screen's battle button in another language.
inline constexpr TemplateSearch kWrongLanguage{"SW-BatalhaBR.bmp", 20, searchRect(670, 667, 707, 694)};
inline constexpr TemplateSearch kRerollArrow = wholeScreen("RR-SetaAmarela.bmp");

// Screens that also end the loop (a battle or a menu the watchdog knows how to continue from).
const QList<TemplateSearch> &knownScreens();

// Passes between two game launches, and the pass after which the loop gives up.
constexpr int kLaunchEvery = 90;
constexpr int kMaxPasses = 200;

QString startingText(const QString &language);      // "Please wait while the program starts..."
QString wrongLanguageText(const QString &language); // the game is not in English

} // namespace qv::startloop
