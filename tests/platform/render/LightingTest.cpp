/*
 * Draws a grey wall and a few cards, and judges light, shadow and haze by the colour of single
 * pixels. The tests place casters, cards or a lamp, change the scene between pictures, and read
 * points through `IsShaded` or `Seen`. Where shadows are kept from frame to frame, the number of
 * draw calls tells whether they were drawn again.
 */
#include "PictureTest.h"
#include "platform/physics/Body.h"
#include "platform/render/Graphics.h"

namespace Platform {
namespace {

/// A grey wall ahead, under a sun that comes from behind the camera's left.
class Sunlight : public PictureTest {
protected:
    Sunlight() {
        sun.kind = Light::Kind::Sun;
        Card({0, 0, 20}, {.color = kWhite.Shaded(0.7f)}, 500).shadow = Shadow::Scenery;
    }

    /// Out of the picture; its shadow falls on the wall at `x`.
    MeshRenderer& Caster(float x, Shadow shadow) {
        // The sun's yaw of 45 degrees carries its rays as far in x as in z. From z = -5 to the
        // wall at z = 20 that is 25, so a caster at x - 25 shades x. A z below 0 also keeps it
        // behind the camera.
        MeshRenderer& caster = Card({x - 25, 0, -5}, kRed, 2);
        caster.shadow = shadow;
        return caster;
    }

    bool IsShaded(float x, Painter::Timing timing = Painter::Timing::Settled) {
        return Seen({x, 0, 20}, timing).r < 0.6f;
    }

    Light& sun = Object::Create("Sun", At(kZero, 45)).Add<Light>();
};

TEST_F(Sunlight, SceneryCastsShadowsAtEveryQualityAndMovingThingsAtTheBest) {
    Caster(-6, Shadow::Scenery);
    Caster(0, Shadow::None);
    Caster(6, Shadow::Moving);
    for (int quality = 0; quality < Graphics::kQualityLevels; ++quality) {
        Graphics::SetQuality(quality);
        EXPECT_TRUE(IsShaded(-6)) << quality;
        EXPECT_FALSE(IsShaded(0)) << quality;
        EXPECT_EQ(IsShaded(6), quality == 2) << quality;
    }
}

TEST_F(Sunlight, TheKeptShadowsCatchUpWithSceneryCameraAndSun) {
    constexpr auto kInPlay = Painter::Timing::AsInPlay;
    const auto draw = [&] {
        for (int frame = 0; frame < 3; ++frame) painter.DrawFrame();
    };
    MeshRenderer& near = Caster(0, Shadow::Scenery);
    Caster(250, Shadow::Scenery);
    EXPECT_TRUE(IsShaded(0, kInPlay));
    // The first picture has to draw the shadows too. The second must find them kept, or its count
    // would be above 1 again.
    EXPECT_GT(painter.Stats().drawCalls, 1);
    EXPECT_TRUE(IsShaded(0, kInPlay));
    EXPECT_EQ(painter.Stats().drawCalls, 1) << "nothing has changed, so only the wall is drawn";

    near.SetEnabled(false);
    draw();
    EXPECT_FALSE(IsShaded(0, kInPlay));

    for (float x = 0; x <= 250; x += 10) {
        camera.Self().SetPosition({x, 0, 0});
        draw();
    }
    EXPECT_TRUE(IsShaded(250, kInPlay));

    // At 38 degrees the rays shift by 25 * tan(38), about 19.5, on their way to the wall. The far
    // caster stands at x = 225, so its shadow moves from 250 to 244.5.
    sun.Self().SetRotation(Quat::Yaw(38));
    draw();
    EXPECT_FALSE(IsShaded(250, kInPlay));
    EXPECT_TRUE(IsShaded(244.5f, kInPlay));
}

TEST_F(Sunlight, RestingSceneryWithABodyIsKeptUntilItMovesAndThenCastsAsMoving) {
    constexpr auto kInPlay = Painter::Timing::AsInPlay;
    MeshRenderer& prop = Caster(0, Shadow::Scenery);
    prop.Self().Add<Body>({.kinematic = true});
    EXPECT_TRUE(IsShaded(0, kInPlay));
    painter.DrawFrame();
    EXPECT_EQ(painter.Stats().drawCalls, 1) << "resting, it leaves the kept map as it is";

    // The shadow must leave 0 at every quality, but it shows at 6 only at quality 2, as for a
    // `Shadow::Moving` caster, although the prop is still marked as scenery.
    prop.Self().SetPosition(prop.Self().Position() + kRight * 6.0f);
    for (int quality = 0; quality < Graphics::kQualityLevels; ++quality) {
        Graphics::SetQuality(quality);
        for (int frame = 0; frame < 3; ++frame) painter.DrawFrame();
        EXPECT_FALSE(IsShaded(0, kInPlay)) << quality;
        EXPECT_EQ(IsShaded(6, kInPlay), quality == 2) << quality;
    }
}

TEST_F(Sunlight, HazeGrowsWithDistanceAndFogThickensItButNotInAStudio) {
    sun.atmosphere.horizon = kGreen;
    camera.cullDistances.fill(60);
    // Both cards are black and unlit, so any green seen in them is haze.
    Card({-1, 0, 3}, kBlack, 0.5f);
    Card({3, 0, 19}, kBlack);
    EXPECT_LT(Seen({-1, 0, 3}).g, 0.01f);
    const float hazy = Seen({3, 0, 19}).g;
    EXPECT_GT(hazy, 0.04f);
    Graphics::SetFog(true);
    EXPECT_GT(Seen({3, 0, 19}).g, 1.5f * hazy);
    camera.studio = true;
    EXPECT_TRUE(Looks(Seen({3, 0, 19}), kBlack));
}

TEST_F(Sunlight, ALampLightsOnlyWhatIsInItsRange) {
    sun.intensity = 0.0f;
    // Taken before the lamp exists, as the measure of the unlit wall. The lamp is 1 away from the
    // wall at x = 5, but about 10 away from x = -5, twice its range.
    const Color dark = Seen({-5, 0, 20});
    Light& lamp = Object::Create("Lamp", At({5, 0, 19})).Add<Light>();
    lamp.color = kRed;
    lamp.range = 5.0f;
    lamp.halo = 0.0f;
    EXPECT_GT(Seen({5, 0, 20}).r, dark.r + 0.2f);
    EXPECT_TRUE(Looks(Seen({-5, 0, 20}), dark));
}

}  // namespace
}  // namespace Platform
