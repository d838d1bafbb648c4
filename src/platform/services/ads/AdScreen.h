#pragma once

#include <functional>

#include "platform/scene/Event.h"

namespace Platform {

enum class AdKind { Interstitial, Rewarded };

/// The one full-screen card on which the ad networks show their ads. The game draws it, and what stands on it.
class AdScreen {
public:
    static constexpr float kLength = 4.5f;  ///< Seconds of real time.

    /// Told whether the ad ran to its end.
    using Ended = std::function<void(bool finished)>;

    Event<AdKind> onOpened;

    /// Not while one shows, nor while the device is known to be offline. An ad also ends when it is found to be.
    bool IsAvailable() const;

    /// When it is not available, the ad ends unfinished.
    void Show(AdKind kind, Ended ended);

    bool IsShowing() const { return bool(ended_); }
    float SecondsLeft() const { return secondsLeft_; }

    /// The player closes or skips it.
    void Dismiss() { End(false); }

    void Update();

private:
    void End(bool finished);

    Ended ended_;
    float secondsLeft_ = 0.0f;
};

/// Room for one ad, which takes a moment to load and can be shown once.
class AdSlot {
public:
    /// Does nothing while it is loading or loaded.
    void Load();
    bool IsReady() const;

    /// Empties it, and gives whether it was ready.
    bool Take();

private:
    enum class State { Empty, Loading, Loaded } state_ = State::Empty;
};

inline constexpr float kAdLoadTime = 0.5f;  ///< Seconds of real time.

}  // namespace Platform
