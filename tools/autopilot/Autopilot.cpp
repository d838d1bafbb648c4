/*
 * Turns waits and taps into whole engine frames: `Until` repeats `Frame` while its condition
 * fails, and the other calls build on it.
 */
#include "autopilot/Autopilot.h"

#include "platform/app/Engine.h"

namespace Corvid {
namespace {

constexpr const char* kDismissals[] = {"Take gift", "Got it", "No thanks", "Later", "Close ad", "Close hire panel"};

}  // namespace

void Autopilot::Frame() {
    if (beforeFrame) beforeFrame();
    Engine::Get().Frame(frameTime, present);
    thumbs.Update();
    if (afterFrame) afterFrame();
}

void Autopilot::Wait(float seconds) {
    Until([] { return false; }, seconds);
}

bool Autopilot::Until(const Condition& done, float seconds, const std::function<void()>& act) {
    // `done` is asked before each frame and once after the last: one second at 60 fps gives 60
    // frames and 61 looks, and zero seconds a single look.
    for (int left = RoundToInt(seconds / frameTime); !done(); --left) {
        if (left <= 0) return false;
        if (act) act();
        Frame();
    }
    return true;
}

bool Autopilot::Tap(const std::string& name, float patience) {
    if (!Until([&] { return thumbs.Hold(name); }, patience)) return false;
    // Without a frame between them, the game would see neither press nor release.
    Frame();
    thumbs.Release(name);
    Frame();
    return true;
}

bool Autopilot::DismissPanels() {
    bool any = false;
    for (const char* name : kDismissals) any |= Tap(name, 0.0f);
    return any;
}

}  // namespace Corvid
