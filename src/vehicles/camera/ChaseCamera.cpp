#include "vehicles/camera/ChaseCamera.h"

#include "core/camera/CameraHandler.h"
#include "core/camera/ObstacleProbe.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kGlideTime = 0.7f;
constexpr float kFarthestGlide = 20.0f;  ///< Metres; from further away it cuts.

constexpr float kSwingTime = 0.22f;
constexpr float kIntoSlide = 0.5f;  ///< How far it turns from where the car points to where it goes.
constexpr float kSlideFromSpeed = 8.0f;
constexpr float kSlopeShare = 0.6f;

// Per second.
constexpr float kSlopeResponse = 3.0f;
constexpr float kLevelResponse = 10.0f;
constexpr float kPaceResponse = 2.0f;
constexpr float kRoomRecovery = 1.5f;
constexpr float kUnderResponse = 2.0f;
constexpr float kOrbitReturn = 4.0f;

// Speed widens the view and draws it back a little.
constexpr float kFastSpeed = 45.0f;  ///< Metres a second.
constexpr float kRestView = 58.0f;   ///< Degrees.
constexpr float kFastView = 70.0f;
constexpr float kFastDistance = 1.08f;

constexpr float kLookAhead = 5.0f;    ///< Metres in front of the car's origin.
constexpr float kLookHeight = 0.45f;  ///< Shares of the camera's height.
constexpr float kPivotHeight = 0.75f;
constexpr float kWallClearance = 0.35f;
constexpr float kWidestPost = 1.5f;
constexpr float kSightHeight = 1.0f;  ///< Metres above the car's origin: the part of it that has to stay in sight.
constexpr int kSightSteps = 6;        ///< Halvings in the search for a place with the car in sight.
constexpr float kSightRadius = 0.05f;
// Under an awning, beside a shop front, the way out is shut where it starts. Then it goes back low, under the
// overhang, which hangs at 2.1 m at the lowest.
constexpr float kShutShare = 0.25f;
constexpr float kUnderPivot = 1.2f;  ///< Metres above the car's origin.
constexpr float kUnderHeight = 1.5f;
constexpr LayerMask kWalls = MaskOf(Layer::kScenery);
constexpr LayerMask kStops = MaskOf(Layer::kCameraStops);

constexpr float kOrbitPerPixel = 0.2f;
constexpr float kOrbitHoldTime = 1.5f;

}  // namespace

void ChaseCamera::OnCreate() {
    if (!target_) Follow(nullptr);
}

void ChaseCamera::Follow(Object* car) {
    target_ = car;
    camera->SetEnabled(car != nullptr);
    listener->SetEnabled(car != nullptr);
    if (car) Begin(*car);
}

void ChaseCamera::Begin(const Object& car) {
    const CarCameraSettings fallback;
    const auto* own = car.Get<CarCameraSettings>();
    distance_ = (own ? *own : fallback).distance;
    height_ = (own ? *own : fallback).height;
    yaw_ = YawOf(car.Forward());
    level_ = car.Position().y;
    yawSpeed_ = pitch_ = pace_ = orbit_ = under_ = 0.0f;
    room_ = 1.0f;

    const auto& hub = GameManager::instance;
    if (hub) start_ = hub->playerCamera->mainCamera->Self().WorldPose();
    glide_ = hub && Distance(start_.position, car.Position()) < kFarthestGlide ? 0.0f : 1.0f;
}

void ChaseCamera::OnDrag(const PointerEvent& pointer) {
    orbit_ = DeltaAngle(0.0f, orbit_ + pointer.delta.x * kOrbitPerPixel);
    sinceDrag_ = 0.0f;
}

void ChaseCamera::OnLateFrame() {
    if (!target_) return;
    const Pose car = target_->DrawnPose();
    Swing(car, target_->Need<Body>().Velocity());
    const Pose view = Frame(car);

    glide_ = MoveTowards(glide_, 1.0f, Time::Delta() / kGlideTime);
    const Pose place = Glide(car.position, view);
    Self().Place(place.position, place.rotation);
    camera->fieldOfView = Lerp(kRestView, kFastView, pace_);
}

// From the player's own camera it circles the car, rather than cutting through the body on the straight line, and
// keeps facing it the way each end does.
Pose ChaseCamera::Glide(Vec3 centre, const Pose& view) const {
    if (glide_ >= 1.0f) return view;
    const float blend = SmoothStep(0.0f, 1.0f, glide_);
    const Vec3 from = start_.position - centre;
    const Vec3 to = view.position - centre;
    const float fromYaw = YawOf(from);
    const float toYaw = YawOf(to);
    const float yaw = LerpAngle(fromYaw, toYaw, blend);
    const float reach = Lerp(from.Flat().Length(), to.Flat().Length(), blend);
    const Vec3 position = centre + Quat::Yaw(yaw) * kForward * reach + kUp * Lerp(from.y, to.y, blend);
    const Quat fromTurn = Quat::Yaw(fromYaw).Inverse() * start_.rotation;
    const Quat toTurn = Quat::Yaw(toYaw).Inverse() * view.rotation;
    return {position, Quat::Yaw(yaw) * Slerp(fromTurn, toTurn, blend)};
}

void ChaseCamera::Swing(const Pose& car, Vec3 velocity) {
    const float delta = Time::Delta();
    if (delta == 0.0f) return;
    const Vec3 nose = car.Forward();
    const float slideShare = kIntoSlide * Clamp01(Dot(velocity, nose) / kSlideFromSpeed);
    yaw_ = SmoothDampAngle(yaw_, LerpAngle(YawOf(nose), YawOf(velocity), slideShare), yawSpeed_, kSwingTime, delta);
    pitch_ = Lerp(pitch_, kSlopeShare * (Angle(nose, kUp) - 90.0f), kSlopeResponse * delta);
    level_ = Lerp(level_, car.position.y, kLevelResponse * delta);
    pace_ = Lerp(pace_, Clamp01(velocity.Length() / kFastSpeed), kPaceResponse * delta);

    sinceDrag_ += delta;
    if (sinceDrag_ > kOrbitHoldTime) orbit_ = Lerp(orbit_, 0.0f, kOrbitReturn * delta);
}

Pose ChaseCamera::Frame(const Pose& car) {
    const Pose rig{car.position.WithY(level_), Quat::Euler(pitch_, yaw_ + orbit_, 0.0f)};
    const float back = -distance_ * Lerp(1.0f, kFastDistance, pace_);
    const Vec3 highPivot = car.position + kUp * (kPivotHeight * height_);
    const Vec3 highPlace = rig.ToOuter({0.0f, height_, back});
    const Vec3 lowPivot = car.position + kUp * std::min(kUnderPivot, kPivotHeight * height_);
    const Vec3 lowPlace = rig.ToOuter({0.0f, std::min(kUnderHeight, height_), back});
    const float high = RoomTowards(highPivot, highPlace);
    const bool under = high < kShutShare && RoomTowards(lowPivot, lowPlace) > high + kShutShare;
    under_ = MoveTowards(under_, under ? 1.0f : 0.0f, kUnderResponse * Time::Delta());
    const Vec3 pivot = Lerp(highPivot, lowPivot, under_);
    const Vec3 place = Lerp(highPlace, lowPlace, under_);

    // It ducks in front of a wall at once, and backs out again slowly.
    room_ = std::min(room_ + kRoomRecovery * Time::Delta(), RoomTowards(pivot, place));
    room_ = std::min(room_, RoomOutsidePosts(pivot, place));
    // A high camera can stand over a roof with the way out to it free, and the car down in the street out of sight.
    const Vec3 body = car.position + kUp * kSightHeight;
    if (WallBetween(Lerp(pivot, place, room_), body)) {
        float seen = 0.0f;
        for (int step = 0; step < kSightSteps; ++step) {
            const float mid = (seen + room_) / 2.0f;
            (WallBetween(Lerp(pivot, place, mid), body) ? room_ : seen) = mid;
        }
        room_ = seen;
    }
    const Vec3 position = Lerp(pivot, place, room_);
    // The nearer it has come in, the more it looks down at the car rather than ahead, so as to keep it in the picture.
    const Vec3 ahead = rig.ToOuter({0.0f, kLookHeight * height_, kLookAhead});
    return {position, Quat::Look(Lerp(body, ahead, room_) - position)};
}

float ChaseCamera::RoomTowards(Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    const RayHit* wall = FirstWall(from, to, kWallClearance, kWalls | kStops);
    return wall ? wall->distance / length : 1.0f;
}

// A tree's trunk between the car and the camera flicks past like a lamp post, but the camera never stands in one.
float ChaseCamera::RoomOutsidePosts(Vec3 from, Vec3 to) {
    const std::vector<ColliderPiece> posts =
        Physics::OverlapSpherePieces(Lerp(from, to, room_), kWallClearance, kStops, Triggers::Hit);
    if (posts.empty()) return 1.0f;
    const float length = Distance(from, to);
    Physics::SphereCastAll(from, kWallClearance, to - from, length, hits_, kStops, Triggers::Hit);
    float room = 1.0f;
    for (const RayHit& hit : hits_) {
        if (std::ranges::find(posts, ColliderPiece{hit.collider, hit.piece}) != posts.end())
            room = std::min(room, hit.distance / length);
    }
    return room;
}

bool ChaseCamera::WallBetween(Vec3 from, Vec3 to) {
    return FirstWall(from, to, kSightRadius, kWalls) != nullptr;
}

const RayHit* ChaseCamera::FirstWall(Vec3 from, Vec3 to, float radius, LayerMask mask) {
    Physics::SphereCastAll(from, radius, to - from, Distance(from, to), hits_, mask, Triggers::Hit);
    // A lamp post that flicks past is better seen than dodged, and what the car tows is part of the picture.
    const auto wall = std::ranges::find_if(hits_, [&](const RayHit& hit) {
        return ObstacleProbe::Blocks(hit) &&
               hit.collider->PieceBounds(hit.piece).Size().Flat().Length() > kWidestPost &&
               !hit.collider->Self().IsWithin(*target_);
    });
    return wall == hits_.end() ? nullptr : &*wall;
}

}  // namespace Corvid
