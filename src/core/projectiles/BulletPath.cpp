/*
 * Samples a grenade's arc from the two aiming angles, shows it while the player aims, and launches
 * a pooled Bullet along it. CalculatePath fills the buffer and its length, which OnFrame and
 * ShootGrenade read straight afterwards. The preview object is made on the first aiming frame and
 * destroyed when aiming ends.
 */
#include "core/projectiles/BulletPath.h"

#include "core/hub/ObjectPooler.h"
#include "core/projectiles/Bullet.h"
#include "core/projectiles/PathPreview.h"

namespace Corvid {
namespace {

// Aimed down between these angles, a throw loses its speed.
constexpr float kFullSpeedAngle = -15.0f;
constexpr float kNoSpeedAngle = -45.0f;

}  // namespace

void BulletPath::CalculatePath() {
    const float angle = grenadeVerticalAngleInput->value;
    // At an angle of -30, halfway between the limits, the throw keeps half its speed.
    const float velocity = bullet->velocity * InverseLerp(kNoSpeedAngle, kFullSpeedAngle, angle);
    grenadePathLength = GrenadePath::Calculate(aim->Position(), grenadeHorizontalAngleInput->value, angle, velocity,
                                               {bullet->gravity, bullet->destroyTime}, grenadePath, bullet->step);
}

void BulletPath::OnFrame() {
    if (!isAiming->value || !pathPreview) {
        OnDisable();
        return;
    }
    CalculatePath();
    if (!_pathPreview) _pathPreview = Instantiate(pathPreview);
    _pathPreview->SetPosition(grenadePath[0]);
    // Entries past `grenadePathLength` may be left from a longer arc, so they are not copied.
    _pathPreview->Need<PathPreview>().points.assign(grenadePath.begin(), grenadePath.begin() + grenadePathLength);
}

// Emptying the reference first lets OnFrame call this on every frame without aiming.
void BulletPath::OnDisable() {
    if (const Ref<Object> ribbon = std::exchange(_pathPreview, {})) ribbon->Destroy();
}

void BulletPath::ShootGrenade() {
    CalculatePath();
    // Step moves before it applies gravity, so the first segment over its time is the launch
    // velocity: 1 metre in 0.05 seconds gives 20 metres a second. A single point means that the
    // throw has no motion.
    const Vec3 velocity = grenadePathLength > 1 ? (grenadePath[1] - grenadePath[0]) / bullet->step : kZero;
    const Object* grenade = ObjectPooler::instance->SpawnFromPool(bullet->name, aim->Position(), aim->Rotation());
    if (grenade) grenade->Need<Bullet>().Fly(grenadePath[0], velocity);
}

}  // namespace Corvid
