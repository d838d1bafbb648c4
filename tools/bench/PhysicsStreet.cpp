/*
 * Runs one scene in bare Bullet and in the engine, and compares how long a step takes. StaticAt,
 * MoverAt and Push define the scene for both sides; BuildStreet makes the engine's copy and
 * BareBullet the other. Race steps the two in turns, and Physics runs it twice, the second time
 * with switched-off bodies added to the engine alone.
 */
#include "bench/PhysicsStreet.h"

#include <algorithm>
#include <chrono>

#include "bench/BareBullet.h"
#include "platform/app/Engine.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Find.h"
#include "platform/time/Time.h"

namespace Bench {
namespace PhysicsStreet {
namespace {

constexpr int kColumns = 120;
// 8400 / 120 = 70 rows.
constexpr int kRows = kStatics / kColumns;
constexpr float kSpacing = 8.0f;           ///< Metres between posts.
constexpr float kPushAcceleration = 5.0f;  ///< Metres a second squared.
constexpr int kStepsEachWay = 150;

}  // namespace

Platform::Vec3 StaticAt(int n) {
    // The ground is 1 m thick, so its top lies at height 0. It uses up slot 0, which leaves one
    // corner of the grid without a post.
    if (n == 0) return {0.0f, -0.5f, 0.0f};
    // Centres the grid on the origin: n = 1 gives column -59 and row -35, which is x = -472 and z
    // = -280.
    const int column = n % kColumns - kColumns / 2;
    const int row = n / kColumns - kRows / 2;
    return {static_cast<float>(column) * kSpacing, kPostSize.y * 0.5f, static_cast<float>(row) * kSpacing};
}

/// One to each lane between the posts, side by side.
Platform::Vec3 MoverAt(int n) {
    const int lane = n - kMovers / 2;
    // Posts stand at multiples of 8 m, so the half puts each mover midway between two columns:
    // from x = -156 for the first to 156 for the last.
    return {(static_cast<float>(lane) + 0.5f) * kSpacing, kMoverSize.y * 0.5f, 0.0f};
}

Platform::Vec3 Push(int n, int step) {
    // The n * 7 staggers the turns: mover 0 first turns back at step 150, mover 10 at step 80.
    const bool back = (step + n * 7) / kStepsEachWay % 2 == 1;
    return Platform::kForward * (back ? -kPushAcceleration : kPushAcceleration) * kMoverMass;
}

}  // namespace PhysicsStreet

namespace {

using namespace Platform;
using namespace PhysicsStreet;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 1500;
constexpr float kMovingSpeed = 0.1f;  ///< Metres a second.

struct Times {
    double bareMs = 0.0;
    double oursMs = 0.0;
};

struct Driver : Component {
    int n = 0;
    int steps = 0;

    // Counts its own steps from 0, as BareBullet does, so that both sides get the same series of
    // pushes. Needs a Body on the same object.
    void OnStep() override { Self().Get<Body>()->AddForce(Push(n, steps++)); }
};

void BuildStreet() {
    Object::Create("ground", At(StaticAt(0))).Add<BoxCollider>({.size = kGroundSize});
    for (int n = 1; n < kStatics; ++n) Object::Create("post", At(StaticAt(n))).Add<BoxCollider>({.size = kPostSize});
    for (int n = 0; n < kMovers; ++n) {
        Object& mover = Object::Create("mover", At(MoverAt(n)));
        mover.Add<BoxCollider>({.size = kMoverSize});
        mover.Add<Body>({.mass = kMoverMass});
        mover.Add<Driver>().n = n;
    }
}

/// Bodies with colliders and hooks, stored away under a switched-off folder.
void BuildStore(int count) {
    Object& store = Object::Create("store");
    // Switched off before the first spare goes in, so that none takes part even while the store is
    // being filled.
    store.SetActive(false);
    for (int n = 0; n < count; ++n) {
        Object& spare = store.AddChild("spare", At(MoverAt(n % kMovers) + kUp * 10.0f));
        spare.Add<BoxCollider>({.size = kMoverSize});
        spare.Add<Body>({.mass = kMoverMass});
        spare.Add<Driver>();
    }
}

template <class Step>
double MsOf(Step&& step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// How many bodies the engine has moving, as a check that the scene does what it should.
int MovingInEngine() {
    const auto bodies = FindAllByType<Body>();
    return static_cast<int>(std::ranges::count_if(
        bodies, [](const Body* body) { return body->Velocity().LengthSquared() > kMovingSpeed * kMovingSpeed; }));
}

// Takes a copy, since nth_element reorders it. Must not be empty; of an even number it gives the
// upper middle one, index 750 of 1500.
double Median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Steps both in turns, the first few unmeasured, and gives the median of each.
Times Race(BareBullet& bare, Engine& engine) {
    std::vector<double> bareMs;
    std::vector<double> oursMs;
    for (int step = 0; step < kWarmUpSteps + kMeasuredSteps; ++step) {
        const double bareStep = MsOf([&] { bare.Step(); });
        const double ourStep = MsOf([&] { engine.Frame(Time::kStep); });
        // Warm-up steps are run on both sides but not kept, so the two stay at the same step.
        if (step < kWarmUpSteps) continue;
        bareMs.push_back(bareStep);
        oursMs.push_back(ourStep);
    }
    return {Median(bareMs), Median(oursMs)};
}

}  // namespace

std::vector<Figure> Physics(int inactive) {
    BareBullet bare;
    Engine engine;
    BuildStreet();
    const Times street = Race(bare, engine);
    // Both counts are taken before the store is built, after 1600 steps on each side.
    const int bareMoving = bare.Moving(kMovingSpeed);
    const int oursMoving = MovingInEngine();
    BuildStore(inactive);
    // Nothing was added to the bare world, so its second time shows how far the machine's own load
    // has shifted since the first race.
    const Times stored = Race(bare, engine);
    return {
        {"bare_step_ms", street.bareMs},
        {"ours_step_ms", street.oursMs},
        {"ratio", street.oursMs / street.bareMs},
        {"bare_moving", static_cast<double>(bareMoving)},
        {"ours_moving", static_cast<double>(oursMoving)},
        {"bare_again_ms", stored.bareMs},
        {"ours_stored_ms", stored.oursMs},
        {"inactive", static_cast<double>(inactive)},
    };
}

}  // namespace Bench
