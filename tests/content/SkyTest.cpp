/*
 * Steps the sky through a whole day by the minute, checking that light changes smoothly and shade
 * never gets too dark.
 */
#include "content/sky/Sky.h"

#include "support/EngineTest.h"

namespace Corvid::Content {
namespace {

using Daytime = EngineTest;

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

TEST_F(Daytime, LightAndAirChangeWithoutAJumpAndNightsStayReadable) {
    const Sky sky = BuildSky();
    const Light& sun = *sky.lightSun;
    const auto state = [&] {
        // Colour is scaled by intensity, so a jump in brightness alone is caught too.
        return std::array{sun.Self().Forward(), Channels(sun.color.Shaded(sun.intensity)),
                          Channels(sun.atmosphere.horizon)};
    };
    const auto noon = state();
    SetHour(sky, 0.0f);
    EXPECT_LT(state()[2].Length(), 0.5f * noon[2].Length());

    for (int minute = 1; minute <= 24 * 60; ++minute) {
        const auto before = state();
        SetHour(sky, static_cast<float>(minute) / 60.0f);
        for (std::size_t i = 0; i < before.size(); ++i) ASSERT_LT(Distance(state()[i], before[i]), 0.03f) << minute;
        // The light must point clearly downwards even at night, or the ground would go unlit.
        ASSERT_LT(sun.Self().Forward().y, -0.3f) << minute;
        ASSERT_GT(sun.atmosphere.shade.g, 0.35f) << minute;
    }
}

}  // namespace
}  // namespace Corvid::Content
