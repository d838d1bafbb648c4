#include "platform/render/passes/ShadowPass.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/passes/Rehearsal.h"

namespace Platform::Gl {
namespace {

/// The scenery's map reaches beyond the shadows' range by this share of it, so that the camera has room to move.
constexpr float kSlack = 0.25f;
constexpr float kRenewAt = 0.5f;  ///< The share of that room after which the next map is begun.
constexpr float kLostAt = 2.0f;   ///< And after which it cannot wait.

/// From above, everything is far away: so many metres of range are added for each that the camera is above a height.
constexpr float kRangePerHeight = 2.0f;
constexpr float kStreetHeight = 20.0f;

constexpr float kSunTurn = 0.3f;  ///< Degrees after which the map is drawn again.
constexpr float kSunJump = 8.0f;  ///< Degrees after which that cannot wait.
constexpr int kTrianglesPerFrame = 9000;
constexpr float kLiftTexels = 1.1f;  ///< A surface is looked up this far above itself, so as not to shade itself.

constexpr int kMovingMapSize = 2048;
constexpr float kMovingReach = 36.0f;  ///< Metres.

void MakeFit(std::unique_ptr<ShadowMap>& map, int size) {
    if (!map || map->Size() != size) map = std::make_unique<ShadowMap>(size);
}

float RangeOf(const ShadowMap& map) {
    return map.Reach() / (1.0f + kSlack);
}

}  // namespace

void ShadowPass::Update(const RenderSystem& system, const Light& sun, const Pose& eye) {
    const QualityLevel* quality = &kQualityTable[system.quality];
    const float range = sun.shadowRange > 0.0f ? sun.shadowRange : quality->shadowRange;
    if (quality != quality_ || range != range_ || sun.Id() != sunId_) Forget();
    quality_ = quality;
    range_ = range;

    const Vec3 toSun = -sun.Self().Forward();
    UpdateScenery(system, toSun, eye.position);
    sunId_ = sun.Id();
    if (quality->movingShadows) DrawMoving(system, toSun, eye);
}

void ShadowPass::Forget() {
    sunId_ = 0;
}

void ShadowPass::Rehearse(const RenderSystem& system) {
    list_.Begin(scenery_->Seen());
    Gl::Rehearse(system, list_, nullptr);
    DrawCasters(*scenery_);
}

void ShadowPass::UpdateScenery(const RenderSystem& system, Vec3 toSun, Vec3 eye) {
    const bool usable = sunId_ != 0;
    const float strayed = usable ? Distance(eye, scenery_->Centre()) / (RangeOf(*scenery_) * kSlack) : kInfinity;
    const float turned = usable ? Angle(toSun, scenery_->ToSun()) : kInfinity;
    if (strayed > kLostAt || turned > kSunJump) {
        BeginScenery(system, toSun, eye);
        ContinueScenery(std::numeric_limits<int>::max());
        // The second map's memory is claimed now, while a pause does no harm.
        if (!usable) BeginScenery(system, toSun, eye);
        building_ = false;
    } else if (building_) {
        ContinueScenery(kTrianglesPerFrame);
    } else if (strayed > kRenewAt || turned > kSunTurn || sceneryRevision_ != system.renderers.SceneryRevision()) {
        // A sun that has hardly turned is taken as it was, so that driving on never moves an edge.
        BeginScenery(system, turned > kSunTurn ? toSun : scenery_->ToSun(), eye);
    }
}

void ShadowPass::BeginScenery(const RenderSystem& system, Vec3 toSun, Vec3 eye) {
    MakeFit(successor_, quality_->shadowMapSize);
    const float range = range_ + kRangePerHeight * std::max(eye.y - kStreetHeight, 0.0f);
    successor_->Restart(eye, range * (1.0f + kSlack), toSun);
    list_.Begin(successor_->Seen());
    system.renderers.FindCasters(list_, Shadow::Scenery, waiting_);
    sceneryRevision_ = system.renderers.SceneryRevision();
    building_ = true;
}

void ShadowPass::ContinueScenery(int triangles) {
    list_.Begin(successor_->Seen());
    for (; triangles > 0 && !waiting_.empty(); waiting_.pop_back()) {
        const Renderer* caster = waiting_.back().Get();
        if (!caster || !caster->IsLive()) continue;
        // Counted from as near as the camera comes before the next map is begun.
        const float distance = successor_->Seen().DistanceTo(caster->WorldBounds()) - range_ * kSlack * kRenewAt;
        if (distance > caster->drawDistance) continue;
        const std::size_t before = list_.Meshes().size();
        RendererIndex::SubmitCaster(*caster, list_, distance / quality_->detail);
        if (list_.Meshes().size() > before) triangles -= list_.Meshes().back().mesh->TriangleCount();
    }
    DrawCasters(*successor_);
    building_ = !waiting_.empty();
    if (!building_) std::swap(scenery_, successor_);
}

void ShadowPass::DrawMoving(const RenderSystem& system, Vec3 toSun, const Pose& eye) {
    const float reach = std::min(kMovingReach, range_);
    MakeFit(moving_, kMovingMapSize);
    moving_->Restart(eye.position + eye.Forward() * (0.5f * reach), reach, toSun);
    list_.Begin(moving_->Seen());
    system.renderers.FindCasters(list_, Shadow::Moving, movingCasters_);
    for (const Ref<Renderer>& caster : movingCasters_) {
        RendererIndex::SubmitCaster(*caster, list_,
                                    Distance(caster->Self().Position(), eye.position) / quality_->detail);
    }
    DrawCasters(*moving_);
}

void ShadowPass::DrawCasters(const ShadowMap& map) {
    map.BindForDrawing();
    ViewBlock(map.Seen()).Upload(viewBuffer_);
    meshes_.Prepare(list_, {});
    meshes_.DrawUpTo(MeshPass::Stage::Solid);
}

void ShadowPass::Apply(Vec3 origin, ViewBlock& block, MeshPass::Setup& setup) const {
    scenery_->BindForReading(kSceneryShadowUnit);
    block.sceneryShadow = scenery_->TextureFrom(origin);
    block.shadow = {1.0f / Square(RangeOf(*scenery_)), kLiftTexels * scenery_->TexelMetres(),
                    1.0f / static_cast<float>(scenery_->Size()), 1.0f / kMovingMapSize};
    setup.shadowRange = RangeOf(*scenery_);
    setup.shadows = quality_->fineShadows ? kShadowed | kFineShadows : kShadowed;
    if (!quality_->movingShadows) return;

    moving_->BindForReading(kMovingShadowUnit);
    block.movingShadow = moving_->TextureFrom(origin);
    setup.shadows |= kMovingShadows;
}

}  // namespace Platform::Gl
