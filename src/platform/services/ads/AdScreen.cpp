/*
 * Runs the one ad on the shared screen, and the slots that hold one ad each. The stored callback
 * doubles as the showing state: Show sets it, while End empties it and posts the call, so a second
 * End does nothing. A slot goes from empty to loading to loaded, and Take empties it.
 */
#include "platform/services/ads/AdScreen.h"

#include <utility>

#include "platform/services/Services.h"
#include "platform/time/Time.h"

namespace Platform {

bool AdScreen::IsAvailable() const {
    return !IsShowing() && !Services::Get().connectivity.IsKnownOffline();
}

void AdScreen::Show(AdKind kind, Ended ended) {
    if (!IsAvailable()) return Services::Get().Post([ended = std::move(ended)] { ended(false); });
    // Must hold a function, or IsShowing stays false and the ad does not run.
    ended_ = std::move(ended);
    secondsLeft_ = kLength;
    Services::Get().Post([this, kind] { onOpened(kind); });
}

void AdScreen::Update() {
    if (!IsShowing()) return;
    // Clamped so that the test for zero below is exact: 0.01 left less a 0.02 frame gives 0, not
    // -0.01.
    secondsLeft_ = std::max(secondsLeft_ - Time::RealDelta(), 0.0f);
    if (secondsLeft_ == 0.0f || Services::Get().connectivity.IsKnownOffline()) End(secondsLeft_ == 0.0f);
}

void AdScreen::End(bool finished) {
    if (IsShowing()) Services::Get().Post([ended = std::exchange(ended_, {}), finished] { ended(finished); });
}

void AdSlot::Load() {
    if (state_ != State::Empty) return;
    state_ = State::Loading;
    Services::Get().Post([this] { state_ = State::Loaded; }, kAdLoadTime);
}

bool AdSlot::IsReady() const {
    return state_ == State::Loaded && Services::Get().adScreen.IsAvailable();
}

bool AdSlot::Take() {
    if (!IsReady()) return false;
    state_ = State::Empty;
    return true;
}

}  // namespace Platform
