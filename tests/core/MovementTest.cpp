/*
 * Walks, drops and turns the player in a running game and checks his speed, stamina, health and
 * above all where the camera ends up. Keys are often left down from one step to the next, so the
 * steps of a test build on each other and their order matters. Waits give speeds and the camera
 * time to settle before they are read.
 */
#include "content/city/Places.h"
#include "content/sky/Sea.h"
#include "core/CoreTest.h"
#include "core/camera/CameraHandler.h"
#include "core/hub/Layer.h"
#include "platform/physics/Body.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

class Movement : public CoreTest {
protected:
    // Leaves out the vertical part, so a small bounce does not count as walking speed.
    static float Speed() { return Player().rigid->Velocity().Flat().Length(); }
    static CameraHandler& Rig() { return *Hub().playerCamera; }

    // The whole motion comes in one report, and the second afterwards lets the camera catch up.
    void MoveMouse(Vec2 pixels) {
        InputSystem::Get().ReportMouse({}, pixels);
        Seconds(1);
    }
};

TEST_F(Movement, EachGaitHasItsSpeedAndSprintingEndsACrouch) {
    Start();
    // The expected speeds come from the player's own stats, so tuning them does not break the
    // test.
    const ControllerStats& stats = Player().stats;
    Set("w", true);
    Seconds(0.3f);
    EXPECT_NEAR(Speed(), stats.moveSpeed, 0.05f);
    // A tap is enough: he stays down after the key is up, until the sprint makes him rise to 1.8 m
    // again.
    Press("c");
    Seconds(0.3f);
    EXPECT_NEAR(Speed(), stats.crounhSpeed, 0.05f);
    EXPECT_FLOAT_EQ(Player().controllerCollider->Height(), 1.2f);
    Set("left shift", true);
    Seconds(0.3f);
    EXPECT_NEAR(Speed(), stats.sprintSpeed, 0.05f);
    EXPECT_FLOAT_EQ(Player().controllerCollider->Height(), 1.8f);
    // The sprint key has to go up before aiming can be measured; w stays down throughout.
    Set("left shift", false);
    Set("mouse right", true);
    Seconds(0.3f);
    EXPECT_NEAR(Speed(), stats.aimSpeed, 0.05f);
    Set("mouse left", true);
    Seconds(0.3f);
    EXPECT_NEAR(Speed(), 0, 0.05f) << "he stands to punch";
}

TEST_F(Movement, SpentStaminaMustRefillCompletely) {
    Start();
    const Sprint& stamina = Progress().sprintUI;
    Set("left shift", true);
    Seconds(1);
    EXPECT_EQ(stamina.sliderSp->Value(), 1) << "standing costs nothing";
    Set("w", true);
    // Stamina lasts longer than this.
    Seconds(3.2f);
    EXPECT_TRUE(Player().states.isRunning);
    // Both keys are still down after 12.7 s, but he may not run on a partly filled bar. The refill
    // is complete within the next second.
    Seconds(9.5f);
    EXPECT_FALSE(Player().states.isRunning);
    EXPECT_TRUE(RunUntil([] { return Player().states.isRunning; }, 1));
}

TEST_F(Movement, NoFallTakesHimThroughTheRoad) {
    // Health enough to live through five falls from 100 m.
    Start({.health = 5000});
    const Vec3 road = Content::City::Places::Get().taxiPlaces.front().position;
    // With the stick at rest drag would slow the fall, and crouching makes him smaller.
    for (const char* key : {"w", "c"}) InputSystem::Get().ReportKey(key, true);
    // Steps of 20 cm shift the point between two physics steps at which he meets the road, where a
    // fast fall could slip through.
    for (const float height : {100.0f, 100.2f, 100.4f, 100.6f, 100.8f}) {
        PutPlayerAt(At(road + kUp * height));
        Seconds(5);
        EXPECT_GT(PlayerPosition().y, road.y - 0.2f) << height;
    }
}

TEST_F(Movement, AFallHurtsByItsHeightUnlessItEndsInTheSea) {
    Start({.health = 1000});
    constexpr float kBeforeItCounts = 1.15f;  ///< Metres, in which he gathers the speed of a fall.
    // Damage starts above a free height and grows with the fall: nothing from 2.5 m, 100 from
    // about 13 m and 300 from 50 m. The sea case is placed in the world and not on the yard.
    const struct {
        Vec3 from;
        float damage;
    } cases[] = {{kYard + kUp * 2.5f, 0},
                 {kYard + kUp * (12 + kBeforeItCounts), 100},
                 {kYard + kUp * 50, 300},
                 {{0, 60, -800}, 0}};
    for (const auto& c : cases) {
        // Health is not restored between cases, so each loss is counted from what was left.
        const int before = Player().curHealth;
        PutPlayerAt(At(c.from));
        Seconds(8);
        EXPECT_NEAR(before - Player().curHealth, c.damage, 2) << c.from;
    }
    // Holds because the sea is the last case; a case added after it would break this.
    EXPECT_TRUE(Player().states.isSwiming);
}

TEST_F(Movement, TheCameraKeepsOutOfWallsTheGroundAndTheSea) {
    Start();
    const Object& camera = *Rig().camObst;
    for (const float gap : {2.0f, 1.0f, 0.32f}) {
        // The wall is 1 m thick and centred half a metre beyond the gap, so its face is exactly at
        // -gap. At 0.32 the camera has barely 0.2 m to stay in, behind the player and clear of the
        // wall.
        Object& wall = Block({0, 3, -gap - 0.5f}, {20, 6, 1});
        Seconds(1);
        EXPECT_GT(camera.Position().z, -gap + 0.1f);
        EXPECT_LT(camera.Position().z, 0);
        wall.Destroy();
    }
    // Far more motion than needed, to run the tilt into its limit, where the camera comes lowest.
    MoveMouse({0, 5000});
    EXPECT_EQ(Rig().tiltAngle, Rig().values.minAngle);
    EXPECT_GT(camera.Position().y, kYard.y + 0.15f);

    PutPlayerAt(At({0, Content::kSeaLevel, -800}));
    Seconds(2);
    EXPECT_GT(camera.Position().y, Content::kSeaLevel + 0.15f);
}

TEST_F(Movement, WhileHeGetsInOrOutTheCameraStillKeepsOutOfWallsButNotOutOfTheVehicle) {
    Start();
    // As for the whole of a vehicle's entry or exit, when the vehicle itself stands round him.
    Hub().canCheckObstcl = false;
    const Object& camera = *Rig().camObst;
    Object& wall = Block({0, 3, -1.5f}, {20, 6, 1});
    Seconds(1);
    // The wall's near face is 1 m behind the player.
    EXPECT_GT(camera.Position().z, kYard.z - 1.0f + 0.05f) << "in the wall";
    // The same wall now counts as a vehicle, so the camera goes back to its distance, past the
    // wall's middle.
    wall.SetLayer(Layer::kVehicles);
    Seconds(1);
    EXPECT_LT(camera.Position().z, kYard.z - 1.5f) << "pulled in for the vehicle";
    Hub().canCheckObstcl = true;
}

TEST_F(Movement, TheCameraStaysOutOfThinPoles) {
    Start();
    constexpr float kHalfWidth = 0.08f;
    for (float x = -0.6f; x <= 1.8f; x += 0.6f) {
        for (float z = -4.2f; z <= -0.6f; z += 0.45f) {
            // He starts each round from the same spot, before the next pole is put up.
            PutPlayerAt(At(kYard));
            Object& pole = Block({x, 3, z}, {2 * kHalfWidth, 6, 2 * kHalfWidth});
            Seconds(0.7f);
            const Vec3 at = Rig().camObst->Position() - kYard;
            // Distance from a square pole is the greater of the two offsets less the half width:
            // 0.3 and 0.05 give 0.22, which is enough.
            EXPECT_GT(std::max(std::abs(at.x - x), std::abs(at.z - z)) - kHalfWidth, 0.1f) << x << ", " << z;
            pole.Destroy();
        }
    }
}

TEST_F(Movement, AnIdleCameraSwingsBehindThePlayer) {
    Start();
    MoveMouse({700, 0});
    const float turned = Rig().lookAngle;
    EXPECT_GT(turned, 45);
    // With the second spent in MoveMouse this makes 9.5 s without input, and the view has still
    // not moved.
    Seconds(8.5f);
    EXPECT_NEAR(Rig().lookAngle, turned, 0.1f);
    Seconds(10);
    // Measured as a difference of angles, so that 359 degrees counts as one degree off.
    EXPECT_NEAR(DeltaAngle(Rig().lookAngle, 0), 0, 2);
}

}  // namespace
}  // namespace Corvid
