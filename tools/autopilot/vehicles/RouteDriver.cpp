/*
 * Keeps a vehicle on a line of points by steering at a spot a little further along it. Each call
 * of Drive first moves progress_ up to the place on the way nearest the vehicle, then lets Dodge
 * choose swerve_, and then aims at the way shifted by that much. The speed is the lowest that
 * SafeSpeed, Dodge and the angle to the aim allow. Order matters, since Remaining, SafeSpeed and
 * Dodge measure from the progress_ just set, and the aim uses the swerve_ just moved.
 */
#include "autopilot/vehicles/RouteDriver.h"

#include "core/hub/Layer.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

// Metres a second squared: what a careful driver asks of any car.
constexpr float kCornering = 7.0f;
constexpr float kBraking = 5.5f;

// Metres.
constexpr float kNearestAim = 5.0f;
constexpr float kSearchReach = 20.0f;
constexpr float kCornerSpan = 8.0f;
// Metres to the right, so negative is left. Dodge takes the first of equally good ones, so staying
// on the way comes first and small swerves come before wide ones.
constexpr float kSwerves[] = {0.0f, -1.2f, 1.2f, -2.4f, -3.6f, -4.8f};
constexpr float kCarBerth = 2.7f;
constexpr float kPersonBerth = 1.9f;
constexpr float kLiningUp = 20.0f;  ///< Before the end of the way, where it swerves no more.
constexpr float kFollowingGap = 7.0f;

// Seconds.
constexpr float kAimAhead = 0.4f;
constexpr float kLookAhead = 1.6f;

// Metres a second.
constexpr float kCrawl = 4.0f;
constexpr float kSwerveRate = 6.0f;

/// The speed from which `distance` is enough to slow to `speed`.
float SlowingTo(float speed, float distance) {
    // From v² = u² + 2as: slowing to 4 over 10 m allows sqrt(16 + 110) = 11.2. A distance below
    // zero counts as none and gives `speed` itself.
    return std::sqrt(Square(speed) + 2.0f * kBraking * std::max(distance, 0.0f));
}

}  // namespace

RouteDriver::RouteDriver(Object& vehicle, std::vector<Vec3> way, float topSpeed, float endSpeed)
    : vehicle_(vehicle), way_(std::move(way)), topSpeed_(topSpeed), endSpeed_(endSpeed) {
    // PointAt needs a segment, so a single point gets the vehicle's own place as its start.
    if (way_.size() < 2) way_.insert(way_.begin(), vehicle.Position());
    for (Vec3& point : way_) point = point.Flat();
    // along_ already holds 0 for the first point; legs of 30 m and 20 m make it 0, 30, 50.
    for (std::size_t i = 1; i < way_.size(); ++i) along_.push_back(along_.back() + Distance(way_[i - 1], way_[i]));
}

/// Beyond its ends the way runs straight on.
Vec3 RouteDriver::PointAt(float along) const {
    // The search leaves out the first and last entries, so `next` always names the end of a real
    // segment. With 0, 30, 50 and along = 60 it is 2, which gives a point 10 m past the end.
    const auto next = std::upper_bound(along_.begin() + 1, along_.end() - 1, along) - along_.begin();
    return way_[next - 1] + (way_[next] - way_[next - 1]).Normalized() * (along - along_[next - 1]);
}

Vec3 RouteDriver::HeadingAt(float along) const {
    return (PointAt(along + 1.0f) - PointAt(along - 1.0f)).Normalized();
}

// Tries a point each metre, then corrects the best by up to half a metre along the heading. Of
// equally near points the earliest wins, and the result is never below `from`.
float RouteDriver::Nearest(Vec3 point, float from, float to) const {
    float best = from;
    for (float along = from; along < to; along += 1.0f) {
        if (DistanceSquared(PointAt(along), point.Flat()) < DistanceSquared(PointAt(best), point.Flat())) best = along;
    }
    return std::max(from, best + Clamp(Dot(point - PointAt(best), HeadingAt(best)), -0.5f, 0.5f));
}

void RouteDriver::Drive(HeldKeys& keys) {
    const Object& self = *vehicle_;
    const float speed = ForwardSpeed(self);
    // Starting at progress_ keeps it from falling back, and the short reach keeps it from jumping
    // to a later leg where the way passes close to itself.
    progress_ = Nearest(self.Position(), progress_, progress_ + kSearchReach);
    const float passing = Dodge(speed);

    const float ahead = progress_ + kNearestAim + kAimAhead * std::abs(speed);
    const Vec3 aim = PointAt(ahead) + Cross(kUp, HeadingAt(ahead)) * swerve_;
    const float off = std::abs(BearingOf(self, aim));
    // A tank more than 30 degrees off its aim turns at a target speed of 0, and BackOff is not
    // consulted meanwhile.
    const bool pivoting = self.Get<Tank>() && off > 30.0f;
    if (!pivoting && unsticker_.BackOff(keys, self, aim)) return;

    SteerAt(keys, self, aim);
    const float turning = Lerp(topSpeed_, kCrawl, InverseLerp(15.0f, 50.0f, off));
    KeepSpeed(keys, self, pivoting ? 0.0f : std::min({SafeSpeed(), passing, turning}));
}

float RouteDriver::SafeSpeed() const {
    // Plans to reach endSpeed_ 1.5 m early. The floor of 2 m/s keeps a vehicle with an end speed
    // of 0 from halting short of the end.
    float safe = std::min(topSpeed_, std::max(SlowingTo(endSpeed_, Remaining() - 1.5f), 0.5f * kCrawl));
    const float reach = std::min(Remaining(), Square(topSpeed_) / (2.0f * kBraking));
    for (float ahead = 0.0f; ahead < reach; ahead += 3.0f) {
        const float at = progress_ + ahead;
        // The chords before and after the point give the bend. At 90 degrees the radius is 8 /
        // 1.57 = 5.1 m, and so the speed sqrt(7 * 5.1) = 6 m/s; a straight is capped at a radius
        // of 800 m.
        const float bend = Angle(PointAt(at) - PointAt(at - kCornerSpan), PointAt(at + kCornerSpan) - PointAt(at));
        const float radius = kCornerSpan / std::max(bend * kDegToRad, 0.01f);
        safe = std::min(safe, SlowingTo(std::sqrt(kCornering * radius), ahead - 0.5f * kCornerSpan));
    }
    return safe;
}

std::vector<RouteDriver::Obstacle> RouteDriver::Obstacles(float speed) const {
    const float reach = std::min(2.0f * kFollowingGap + kLookAhead * std::abs(speed), Remaining());
    const LayerMask mask = MaskOf(Layer::kVehicles) | MaskOf(Layer::kPeople);
    std::vector<Obstacle> obstacles;
    for (const Collider* collider : Physics::OverlapSphere(vehicle_->Position(), reach, mask)) {
        const Object& root = collider->Self().Root();
        if (vehicle_ == &root) continue;
        const Body* body = root.Get<Body>();
        const Vec3 velocity = body ? body->Velocity() : kZero;
        // Starts behind the vehicle, so that what has been passed gets its true place and can be
        // dropped below, while what is still alongside counts.
        const float along = Nearest(root.Position(), progress_ - kFollowingGap, progress_ + reach);
        if (along < progress_ - 0.6f * kFollowingGap) continue;

        // Something that crosses the way counts where it will be when they meet.
        const Vec3 heading = HeadingAt(along), right = Cross(kUp, heading);
        // Seconds until they meet, at most one: 3 m ahead at 10 m/s against 4 m/s gives 0.5.
        const float meeting = Clamp((along - progress_) / std::max(speed - Dot(velocity, heading), 1.0f), 0.0f, 1.0f);
        const float broadside = 1.2f * std::abs(Dot(root.Forward(), right));
        obstacles.push_back({along - progress_, Dot(root.Position() + velocity * meeting - PointAt(along), right),
                             root.Layer() == Layer::kPeople ? kPersonBerth : kCarBerth + broadside,
                             Dot(velocity, heading)});
    }
    return obstacles;
}

float RouteDriver::Dodge(float speed) {
    const std::vector<Obstacle> obstacles = Obstacles(speed);
    const auto limit = [&](float right) {
        float least = kInfinity;
        for (const Obstacle& other : obstacles) {
            if (std::abs(other.right - right) >= other.berth) continue;
            // Something slower than a crawl, or oncoming, counts as crawling, so this limit never
            // falls below kCrawl.
            least = std::min(least, SlowingTo(std::max(other.speed, kCrawl), other.ahead - kFollowingGap));
        }
        return least;
    };
    const float wanted = Remaining() < kLiningUp ? 0.0f : *std::ranges::max_element(kSwerves, {}, limit);
    swerve_ = MoveTowards(swerve_, wanted, kSwerveRate * Time::Delta());
    // Judged by where the vehicle really is, as it may still be on its way over to swerve_.
    return limit(Dot(vehicle_->Position() - PointAt(progress_), Cross(kUp, HeadingAt(progress_))));
}

}  // namespace Corvid
