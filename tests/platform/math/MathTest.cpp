/*
 * Pins down the conventions and edge cases of the maths types, the random numbers and the dates
 * that other code builds on. Most tests compare single results with values worked out by hand; the
 * walk and the random draws check what many repeated calls add up to.
 */
#include "platform/math/Math.h"

#include "platform/math/Rng.h"
#include "platform/time/Calendar.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

TEST(Rotations, FollowTheConventionsOfTheWorld) {
    EXPECT_EQ(Quat::Yaw(90) * kForward, kRight);
    EXPECT_EQ(Quat::Euler(90, 0, 0) * kForward, -kUp);
    EXPECT_EQ(Quat::Euler(0, 0, 90) * kRight, kUp);
    // Roll takes right to up, pitch takes up to forward and yaw takes forward to right again.
    // Another order would end elsewhere.
    EXPECT_EQ(Quat::Euler(90, 90, 90) * kRight, kRight) << "roll, then pitch, then yaw";
    EXPECT_TRUE(Quat::Look({1, -1, 0}) == Quat::Euler(45, 90, 0));
}

TEST(Rotations, ReadBackAsAnglesFrom0To360) {
    const struct {
        Vec3 given, read;
    } cases[] = {{{10, 20, 30}, {10, 20, 30}},
                 {{-10, -90, 0}, {350, 270, 0}},
                 {{0, 180, 90}, {0, 180, 90}},
                 {{90, 40, 0}, {90, 40, 0}}};
    // The triples are compared as plain numbers, so 360 in place of 0 would fail. At a pitch of
    // 90, yaw and roll turn about the same axis, and the reading puts it all into yaw.
    for (const auto& c : cases) EXPECT_LT(Distance(Quat::Euler(c.given).ToEuler(), c.read), 0.01f) << c.given;
}

TEST(Maths, NeverYieldsNaN) {
    EXPECT_EQ((Vec3{1e-7f, 0, 0}).Normalized(), kZero);
    EXPECT_TRUE(Quat::Look(kZero) == Quat{});
    EXPECT_EQ(Quat::Look(kUp) * kForward, kUp);
    // Opposite directions have no single axis between them, as their cross product is zero; one
    // has to be picked.
    EXPECT_EQ(Quat::FromTo(kForward, -kForward) * kForward, -kForward);
    EXPECT_EQ(Angle(kZero, kUp), 0.0f);
}

TEST(Maths, AWalkToAHandleFarFromTheOriginArrives) {
    const Pose car{{903.7f, 7.2f, -811.3f}, Quat::Euler(2, 37, 1)};
    const Pose handle = car * At({-1.3f, 0, 0.2f}, 90);
    Pose local = At({-2.5f, 0, 1});
    // The way of 1.44 m takes 29 frames and the quarter turn 23, so 60 are enough. Each pass goes
    // through world space, where floats near 900 lie about 0.00006 apart, and that rounding must
    // not keep the walk from arriving.
    for (int frame = 0; frame < 60; ++frame) {
        const Pose now = car * local;
        local = car.ToInner(Pose{MoveTowards(now.position, handle.position, 0.05f),
                                 RotateTowards(now.rotation, handle.rotation, 4.0f)});
    }
    EXPECT_EQ((car * local).position, handle.position);
    EXPECT_TRUE((car * local).rotation == handle.rotation);
}

TEST(Maths, RoundsHalvesToEvenAndStopsAtTheEndsOfAnInt) {
    EXPECT_EQ(RoundToInt(4.5f), 4);
    EXPECT_EQ(RoundToInt(5.5f), 6);
    // A plain cast of a float beyond the range of int is undefined in C++, so the function has to
    // limit it.
    EXPECT_EQ(TruncateToInt(1e20f), std::numeric_limits<int>::max());
}

TEST(Curves, InterpolateAndHoldTheirEnds) {
    const Curve curve{{0, 1}, {2, 5}};
    EXPECT_EQ(curve(-1), 1);
    // A quarter of the way from 1 to 5 is 2.
    EXPECT_EQ(curve(0.5f), 2);
    EXPECT_EQ(curve(9), 5);
}

TEST(Rng, WholeNumbersCoverTheRangeWithoutItsEnd) {
    Rng rng(7);
    // The fifth slot catches a 4, which the range excludes. The fixed seed repeats the same draws
    // on every run.
    int counts[5] = {};
    for (int i = 0; i < 4000; ++i) ++counts[rng.Range(0, 4)];
    for (int value = 0; value < 4; ++value) EXPECT_NEAR(counts[value], 1000, 120);
    EXPECT_EQ(counts[4], 0);
}

TEST(Dates, SurviveTheirLongTextAndRefuseNonsense) {
    const Date date{2028, 12, 31};
    EXPECT_EQ(date.LongText(), "Sunday, 31 December 2028");
    EXPECT_EQ(Date::FromLongText(date.LongText()), date);
    // 2028 is a leap year, which also makes 30 February, not 29, the impossible day below.
    EXPECT_EQ(date.DayOfYear(), 366);
    for (const char* text : {"", "tomorrow", "Monday, 30 February 2028", "Montag, 3 Dezember 2028"}) {
        EXPECT_FALSE(Date::FromLongText(text)) << text;
    }
}

}  // namespace
}  // namespace Platform
