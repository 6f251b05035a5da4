#pragma once
// The one wait of the engine. Handlers wait a lot (after taps, between runs); the window, the
// other timers and the hot keys must keep working meanwhile.

namespace qv {

// Waits ms game milliseconds (scaled by the process time scale) while the event loop keeps running
// (nested QEventLoop / processEvents in short slices), so timers, buttons and hot keys stay live.
// Zero or negative ms processes pending events once and returns.
void Delay(int ms);

} // namespace qv
