/*
 * Checks the random play itself: that a run repeats from its seed, that odd profiles do not break
 * it, that the watchdog names what is wrong and that the monkey refuses blocked places. The first
 * two go through Soak::Run, the others drive one part directly in a started game.
 */
#include "soak/Soak.h"

#include <gmock/gmock.h>

#include "content/city/Places.h"
#include "core/player/InputHandler.h"
#include "platform/base/Log.h"
#include "soak/Monkey.h"
#include "soak/Watchdog.h"
#include "support/GameTest.h"

namespace Corvid {
namespace {

TEST(Soak, TheSameSeedGivesTheSameRun) {
    const Soak::Outcome first = Soak::Run({.seed = 1, .minutes = 1.0f});
    EXPECT_EQ(first.fault, std::nullopt);
    // Seed 2 runs between the two runs of seed 1, so anything it left behind would show in the
    // last hash.
    EXPECT_NE(Soak::Run({.seed = 2, .minutes = 1.0f}).hash, first.hash);
    EXPECT_EQ(Soak::Run({.seed = 1, .minutes = 1.0f}).hash, first.hash);
}

TEST(Soak, ProfilesFullOfNonsenseStartAndPlay) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        EXPECT_EQ(Soak::Run({.seed = seed, .minutes = 0.5f, .nonsense = true}).fault, std::nullopt) << "seed " << seed;
    }
}

using SoakWatchdog = GameTest;

TEST_F(SoakWatchdog, NoticesEachKindOfBreakage) {
    const struct {
        void (*spoil)();
        const char* report;
    } cases[] = {
        {[] {}, "nothing"},
        {[] { Log::Error("a slip"); }, "a slip"},
        {[] { ++Hub().currentHumans; }, "people are counted"},
        {[] { Time::SetScale(0.0f); }, "no panel up"},
        {[] { Progress().ih->canInput = false; }, "without control"},
        {[] { PutPlayerAt({Content::City::Places::Get().playerStart.position - kUp * 3.0f}); }, "under the ground"},
    };
    for (const auto& c : cases) {
        // One case stops the clock, and that must not carry over into the next start.
        Time::SetScale(1.0f);
        StartGame({.emptyStreets = true});
        c.spoil();
        Soak::Watchdog watchdog;
        std::string report = "nothing";
        try {
            // The condition is always false, so the run ends after 25 seconds or when Look throws
            // a fault.
            RunUntil([&] { return watchdog.Look(), false; }, 25.0f);
        } catch (const Soak::Fault& fault) {
            report = fault.what();
        }
        EXPECT_THAT(report, testing::HasSubstr(c.report));
    }
}

using SoakCarry = GameTest;

TEST_F(SoakCarry, PutsNobodyInsideAParkedTank) {
    StartGame({.emptyStreets = true});
    Rng dice(1);
    Soak::Monkey monkey(dice);
    const Vec3 tank = Content::City::Places::Get().worldTanks[1].position;
    const Vec3 start = PlayerPosition();
    // A refusal must also leave him where he was.
    EXPECT_FALSE(monkey.CarryTo(tank + kUp * 0.1f));
    EXPECT_LT(Distance(PlayerPosition(), start), 0.1f);
    EXPECT_TRUE(monkey.CarryTo(tank + kForward * 10.0f + kUp * 0.1f));
    EXPECT_LT(Distance(PlayerPosition(), tank), 11.0f);
}

}  // namespace
}  // namespace Corvid
