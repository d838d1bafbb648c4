/*
 * Runs the whole game from the splash on, crossing the menus whenever the city is not up and
 * playing random bouts while it is, until enough game time has been played. Checks, counts and
 * hashing all hang on AfterFrame, which the pilot calls after each frame, however deep inside a
 * move it is. Two kinds of exception steer the run: BoutOver ends one bout, and a std::exception
 * ends the whole run as its fault.
 */
#include "soak/Soak.h"

#include <fmt/core.h>

#include "content/scenes/Scenes.h"
#include "core/services/LoadingManager.h"
#include "platform/app/Engine.h"
#include "soak/Bouts.h"
#include "soak/Fidget.h"
#include "soak/Growth.h"
#include "soak/Profiles.h"
#include "soak/Situation.h"
#include "soak/StateHash.h"
#include "soak/Tally.h"
#include "soak/Watchdog.h"

namespace Corvid::Soak {
namespace {

/// Mostly smooth, and now and then as on a phone that can barely keep up.
constexpr float kFrameRates[] = {60.0f, 60.0f, 60.0f, 45.0f, 30.0f, 30.0f, 12.0f};
constexpr float kLongestMenuVisit = 600.0f;  ///< Seconds.
constexpr float kOnlineShare = 0.8f;
constexpr float kFreshProfileShare = 0.6f;  ///< Of the visits to the main menu.

/// Unwinds a bout from whichever frame it is in.
struct BoutOver {};

class Runner {
public:
    // The probe and the frame hook both capture this, so a Runner must stay where it was built.
    // The network is drawn anew each time the probe is called.
    explicit Runner(const Plan& plan)
        : plan_(plan),
          rng_(plan.seed),
          engine_({.seed = plan.seed, .probe = [this] { return FixedNetwork(rng_.Chance(kOnlineShare))(); }}) {
        monkey_.pilot.afterFrame = [this] { AfterFrame(); };
    }

    Outcome Play() {
        Outcome outcome;
        try {
            Launch();
            while (!IsTimeUp()) IsInCity() ? PlayBout() : CrossMenus();
            growth_.Check();
        } catch (const std::exception& fault) {
            // Built while the engine and the scene still stand, since Whereabouts reads both.
            outcome.fault = fmt::format("{}: {}", Whereabouts(), fault.what());
        }
        hash_.AddWorld();
        outcome.doings = tally_.Table() + growth_.Summary();
        outcome.hash = hash_.Value();
        return outcome;
    }

private:
    bool IsTimeUp() const { return played_ >= plan_.minutes * 60.0; }

    void Launch() {
        Content::RegisterScenes();
        // Written before the splash loads, so the game starts up on this profile.
        ChangeProfile();
        Scenes::Load(SceneIndex::kSplash);
    }

    void ChangeProfile() {
        WriteRandomProfile(rng_);
        if (plan_.nonsense) SpoilProfile(rng_);
    }

    void CrossMenus() {
        Begin("menus");
        // Without a condition AfterFrame throws no BoutOver, which nothing would catch here.
        monkey_.goesOn = {};
        // The first crossing keeps the profile that Launch has just written.
        if (played_ > 0.0 && rng_.Chance(kFreshProfileShare)) ChangeProfile();
        if (!monkey_.pilot.Until(IsInCity, kLongestMenuVisit)) throw Fault("the menus never led into the game");
    }

    void PlayBout() {
        const Bout& bout = DrawBout(rng_);
        Begin(bout.name);
        // Drawn once for each bout: at 12 frames a second each step is about 0.083 s.
        monkey_.pilot.frameTime = 1.0f / rng_.Pick(kFrameRates);
        // A condition must be set for AfterFrame to break a bout off when time is up or the city
        // is left. The bout may put its own in place of this one.
        monkey_.goesOn = [] { return true; };
        try {
            bout.play(monkey_);
        } catch (const BoutOver&) {
        }
        // Stands after the try, so keys and thumbs are released however the bout ended.
        monkey_.LetGo();
    }

    void Begin(const char* bout) {
        bout_ = bout;
        Trace("begins");
    }

    void AfterFrame() {
        watchdog_.Look();
        tally_.Look();
        if (IsInCity()) {
            // Game time, so frames with time stopped add nothing to the run's length.
            played_ += Time::Delta();
            growth_.Look();
            hash_.Add(Feet());
        }
        if (const auto tapped = fidget_.Act()) {
            tally_.CountTap(*tapped);
            Trace(fmt::format("taps \"{}\"", *tapped));
        }
        // Comes last, so the frame is fully checked, counted and hashed before the bout unwinds.
        if (monkey_.goesOn && (IsTimeUp() || !IsInCity() || !monkey_.goesOn())) throw BoutOver{};
    }

    std::string Whereabouts() const {
        return fmt::format("{:.2f} s, frame {}, {} ({})", played_, Time::Frame(), bout_, DescribeSituation());
    }

    void Trace(std::string_view what) const {
        if (plan_.trace) fmt::print("{} {}\n", Whereabouts(), what);
    }

    Plan plan_;
    // Declared before the engine, the monkey and the fidget, which draw from it, and so destroyed
    // after them.
    Rng rng_;
    Engine engine_;
    Monkey monkey_{rng_};
    Fidget fidget_{rng_};
    Watchdog watchdog_;
    Growth growth_;
    Tally tally_;
    StateHash hash_;
    const char* bout_ = "";
    double played_ = 0.0;  ///< Seconds of game time in the city.
};

}  // namespace

Outcome Run(const Plan& plan) {
    // The Runner is a temporary, so its engine is gone by the end of this statement. An error
    // logged on the way down is reported only if the run itself had no fault.
    Outcome outcome = Runner(plan).Play();
    // The last scene is taken down with the engine.
    if (!outcome.fault) outcome.fault = TakeLoggedError();
    return outcome;
}

}  // namespace Corvid::Soak
