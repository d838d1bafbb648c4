#include "platform/effects/ParticleSystem.h"
#include "platform/render/frame/DrawList.h"

namespace Platform {
namespace {

/// A particle fades as the eye comes within this many of its sizes: it would fill the screen, which is slow and blinds.
constexpr float kGoneWithin = 0.5f;
constexpr float kWholeBeyond = 1.4f;

/// A picture stands for a ball, so it is drawn so many radii nearer, and smaller to match: then the ground cuts less
/// of it off.
constexpr float kBulge = 1.0f;
constexpr float kMostBulge = 0.3f;  ///< Of its distance.

/// Even pure light hides a little of what is behind it, or it would vanish against a bright sky.
constexpr float kMostAdditive = 0.7f;

/// The systems of one effect are drawn from the last child to the root: each counts as so many metres further away.
constexpr float kSiblingGap = 0.01f;

ParticleStyle::ColorKey ColorAt(const std::vector<ParticleStyle::ColorKey>& keys, float age) {
    const auto next = std::ranges::upper_bound(keys, age, {}, &ParticleStyle::ColorKey::age);
    if (next == keys.begin()) return keys.front();
    if (next == keys.end()) return keys.back();
    const auto& last = *(next - 1);
    const float t = InverseLerp(last.age, next->age, age);
    return {age, Lerp(last.color, next->color, t), Lerp(last.glow, next->glow, t)};
}

}  // namespace

void ParticleSystem::Submit(DrawList& list, const Sighting& sighting) const {
    const Pose drawn = Self().DrawnPose();
    const Pose space = style.local ? Pose{drawn.position, drawn.rotation} : Pose{};
    if (style.mesh && style.material) {
        for (const Particle& p : particles_) {
            const Quat tumble = Quat::Euler(p.angle, p.angle * 0.7f + p.life * 1000.0f, p.angle * 0.4f);
            list.AddMesh(*style.mesh, *style.material, space * Pose{p.position, tumble, kOne * SizeOf(p)}, sighting);
        }
        return;
    }

    const bool nested = Self().Parent() && Self().Parent()->Get<ParticleSystem>();
    const float behind = nested ? kSiblingGap * static_cast<float>(Self().SiblingIndex() + 1) : 0.0f;
    list.BeginQuads(style.pictures.empty() ? nullptr : style.pictures.front().texture.get(),
                    Distance(drawn.position, list.Eye().position) + behind);
    for (const Particle& particle : particles_) {
        Quad quad = Shape(particle, space, list.Eye());
        Paint(quad, particle, list.AmbientLight());
        const float sizesAway = Distance(quad.centre, list.Eye().position) / std::max(SizeOf(particle), 1e-3f);
        quad.color.a *= sighting.opacity * InverseLerp(kGoneWithin, kWholeBeyond, sizesAway);
        if (quad.color.a > 0.0f) list.AddQuad(quad);
    }
}

Quad ParticleSystem::Shape(const Particle& particle, const Pose& space, const Pose& eye) const {
    const Vec3 centre = space.ToOuter(particle.position);
    const float half = 0.5f * SizeOf(particle);
    if (style.facing == ParticleStyle::Facing::Flight) {
        const Vec3 velocity = space.rotation * particle.velocity;
        const Vec3 ahead = velocity.Normalized();
        const Vec3 toEye = (eye.position - centre).Normalized();
        Vec3 up = ahead * (half * style.length) + velocity * (0.5f * style.stretch);

        // Seen from straight behind it would be a sliver, so it never looks shorter than it is wide.
        const Vec3 seen = ProjectOnPlane(up, toEye);
        const Vec3 along = seen.LengthSquared() > 1e-8f ? seen.Normalized() : eye.Up();
        up += along * std::max(half - seen.Length(), 0.0f);
        return {centre, Cross(toEye, along) * half, up};
    }

    const bool onGround = style.facing == ParticleStyle::Facing::Ground;
    const float away = std::max(Distance(centre, eye.position), 1e-3f);
    const float nearer = onGround ? 0.0f : std::min(kBulge * half / away, kMostBulge);
    const Vec3 right = (onGround ? kRight : eye.Right()) * (half * (1.0f - nearer));
    const Vec3 up = (onGround ? kForward : eye.Up()) * (half * (1.0f - nearer));
    const float sine = std::sin(particle.angle * kDegToRad);
    const float cosine = std::cos(particle.angle * kDegToRad);
    return {Lerp(centre, eye.position, nearer), right * cosine + up * sine, up * cosine - right * sine};
}

void ParticleSystem::Paint(Quad& quad, const Particle& particle, Color light) const {
    const auto [age, own, glow] = ColorAt(style.colors, particle.age);
    if (particle.picture < std::ssize(style.pictures)) quad.uv = style.pictures[particle.picture].uv;
    // The first half of the glow frees it from the light around it, and the second makes it add to what is behind.
    quad.color = own * color * Lerp(light, kWhite, 2.0f * glow);
    quad.additive = Lerp(0.0f, kMostAdditive, 2.0f * glow - 1.0f);
}

}  // namespace Platform
