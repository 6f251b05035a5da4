#include "device/clickmode.h"
#include "device/devicestatus.h"
#include "core/clock.h"
#include "core/runstate.h"
#include "core/translations.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {
QTime at(int h, int m, int s = 0) { return QTime(h, m, s); }
// Time of day as the program sees it: through the fixed Clock.
QTime clockAt(int h, int m, int s = 0)
{
    Clock::setFixed(QDateTime(QDate(2024, 3, 7), QTime(h, m, s)));
    const QTime t = Clock::now().time();
    Clock::reset();
    return t;
}
} // namespace

TEST(ClickMode, ClosedWindows)
{
    const AdbHours night{at(1, 0), at(7, 0)};
    const AdbHours wrap{at(23, 0), at(7, 0)};
    const struct {
        AdbHours hours;
        QTime t;
        bool closed;
    } cases[] = {
        {night, at(3, 0), true},  {night, at(1, 0), true},   {night, at(7, 0), true},
        {night, at(0, 59), false},{night, at(7, 1), false},  {night, at(12, 0), false},
        {wrap, at(23, 30), true}, {wrap, at(6, 59), true},   {wrap, at(0, 0), true},
        {wrap, at(23, 0), true},  {wrap, at(22, 59), false}, {wrap, at(12, 0), false},
        {wrap, at(7, 1), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(insideClosedWindow(c.t, c.hours), c.closed)
            << c.hours.off.toString().toStdString() << "-" << c.hours.on.toString().toStdString() << " at "
            << c.t.toString().toStdString();
}

TEST(ClickMode, StartDecision)
{
    const AdbHours wrap{at(23, 0), at(7, 0)};
    const struct {
        ClickMode mode;
        QTime now;
        bool start, mouse, timer, companion, settings;
        int info;
    } cases[] = {
        {ClickMode::Unset, at(12, 0), false, false, false, false, true, 0},
        {ClickMode::Mouse, at(12, 0), true, true, false, false, false, 0},
        {ClickMode::Adb, at(23, 30), true, false, false, false, false, 0},
        {ClickMode::AdbScheduled, clockAt(23, 30), false, false, true, false, false, 329},
        {ClickMode::AdbScheduled, clockAt(6, 59), false, false, true, false, false, 329},
        {ClickMode::AdbScheduled, clockAt(12, 0), true, false, true, false, false, 0},
        {ClickMode::Hybrid, clockAt(23, 30), true, true, true, false, false, 0},
        {ClickMode::Hybrid, clockAt(12, 0), true, false, true, false, false, 0},
        {ClickMode::Companion, at(12, 0), true, false, false, true, false, 0},
    };
    for (const auto &c : cases) {
        const ClickModeStart r = IniciaSistemaMododeClicks(c.mode, wrap, c.now);
        SCOPED_TRACE(int(c.mode));
        EXPECT_EQ(r.start, c.start);
        EXPECT_EQ(r.usarMouse, c.mouse);
        EXPECT_EQ(r.enableTimer, c.timer);
        EXPECT_EQ(r.startCompanion, c.companion);
        EXPECT_EQ(r.showSettingsPage, c.settings);
        EXPECT_EQ(r.infoMessageKey, c.info);
        EXPECT_EQ(r.statusKey, c.info ? 169 : 0);
    }
}

TEST(ClickMode, MouseModeWithoutDesktopIsRefusedWithTheReason)
{
    QStringList told;
    UserPrompts prompts;
    prompts.inform = [&](const QString &t) { told << t; };
    RunState state;
    state.UsarMouse = true;
    const ClickModeStart r = applyClickMode(state, ClickMode::Mouse, {}, at(12, 0), prompts, false, "no X11 here");
    EXPECT_FALSE(r.start);
    EXPECT_FALSE(state.UsarMouse);
    EXPECT_EQ(told, QStringList({"no X11 here"}));

    told.clear();
    const ClickModeStart s = applyClickMode(state, ClickMode::AdbScheduled, {at(1, 0), at(7, 0)}, at(3, 0), prompts, false, "x");
    EXPECT_FALSE(s.start);
    EXPECT_EQ(told, QStringList({ListaTraducao(329)}));
}

TEST(ClickMode, TimerActsOncePerMinuteMark)
{
    const AdbHours night{at(1, 0), at(7, 0)};
    ClickModeTimerState st;
    EXPECT_EQ(tmClickModeTimer(ClickMode::AdbScheduled, night, clockAt(6, 59, 45), st), ClickModeTimerAction::None);
    EXPECT_EQ(tmClickModeTimer(ClickMode::AdbScheduled, night, clockAt(7, 0, 15), st), ClickModeTimerAction::AdbOn);
    EXPECT_EQ(st.tag, 999);
    EXPECT_EQ(st.intervalMs, 60000);
    // The next tick (still 07:00) is skipped and the timer returns to its 30 s pace.
    EXPECT_EQ(tmClickModeTimer(ClickMode::AdbScheduled, night, clockAt(7, 0, 45), st),
              ClickModeTimerAction::SkippedAfterAction);
    EXPECT_EQ(st.tag, 0);
    EXPECT_EQ(st.intervalMs, 30000);
    EXPECT_EQ(tmClickModeTimer(ClickMode::AdbScheduled, night, clockAt(1, 0), st), ClickModeTimerAction::AdbOff);
    st = {};
    EXPECT_EQ(tmClickModeTimer(ClickMode::Hybrid, night, clockAt(1, 0), st), ClickModeTimerAction::SwitchToMouse);
    st = {};
    EXPECT_EQ(tmClickModeTimer(ClickMode::Hybrid, night, clockAt(7, 0), st), ClickModeTimerAction::SwitchToAdb);
    st = {};
    EXPECT_EQ(tmClickModeTimer(ClickMode::Adb, night, clockAt(7, 0), st), ClickModeTimerAction::None);
    EXPECT_EQ(tmClickModeTimer(ClickMode::Hybrid, night, clockAt(12, 0), st), ClickModeTimerAction::None);
}

TEST(ClickMode, TextsExistInAllFourLanguages)
{
    const int keys[] = {75, 169, 170, 191, 322, 329, 349, 355, 356, 20001, 20002, 20003, 20004, kClickModeNotChosenKey};
    for (const QString &lang : languageCodes())
        for (int k : keys)
            EXPECT_FALSE(Translations::instance().text(k, lang).isEmpty()) << lang.toStdString() << " " << k;
    EXPECT_EQ(clickModeExplanationKey(ClickMode::Companion), 0);
    EXPECT_TRUE(Translations::instance().text(clickModeExplanationKey(ClickMode::Mouse), "EN").startsWith("This option is the safest"));
    EXPECT_TRUE(Translations::instance().text(349, "PT").startsWith("O tamanho da janela"));
}
