#pragma once
// The start loop's searches and texts. The loop itself, Start, Stop, Pause, Continue and the
// "When finish" action are methods of Bot (startloop.cpp).
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>
#include <QString>

namespace qv::startloop {

// The island's main screen: the loop ends and the watchdogs take over.
inline constexpr TemplateSearch kMainScreen = screens::kSWBatalha;
// The notice shown before the main screen; only a second sighting 10 s later counts.
inline constexpr TemplateSearch kOpenBeforeMain = screens::kOpenBeforeMain;
// The main screen's battle button in another language.
inline constexpr TemplateSearch kWrongLanguage{"SW-BatalhaBR.bmp", 20, searchRect(670, 667, 707, 694)};
inline constexpr TemplateSearch kRerollArrow = wholeScreen("RR-SetaAmarela.bmp");

// Screens that also end the loop (a battle or a menu the watchdog knows how to continue from).
const QList<TemplateSearch> &knownScreens();
// Every search of the start loop, for the template manifest.
QList<TemplateSearch> searches();

// Passes between two game launches, and the pass after which the loop gives up.
constexpr int kLaunchEvery = 90;
constexpr int kMaxPasses = 200;

QString startingText(const QString &language);      // "Please wait while the program starts..."
QString wrongLanguageText(const QString &language); // the game is not in English

} // namespace qv::startloop
