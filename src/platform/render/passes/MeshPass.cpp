/*
 * Turns a DrawList into instanced draw calls and issues them stage by stage. Prepare classifies
 * the meshes, merges equal ones into batches, sorts these and uploads the data of each copy;
 * DrawUpTo then moves a cursor forward through them, so that a caller can stop at a stage or
 * distance, draw something else and go on. Entries point into the list given to Prepare. The next
 * Prepare drops whatever is still undrawn, which matters because the shadow maps and the cameras
 * share one pass.
 */
#include "platform/render/passes/MeshPass.h"

#include <tuple>

namespace Platform::Gl {
namespace {

using Stage = MeshPass::Stage;

constexpr float kBackHaze = 0.86f;      ///< The most that the air takes from the skyline.
constexpr float kWaterHaze = 0.5f;      ///< The sea keeps a line against the sky.
constexpr float kCelestialFog = 0.85f;  ///< What thick fog takes from sun, moon and clouds.

bool IsBlended(const Material& material) {
    return material.blend == Blend::Alpha || material.blend == Blend::Additive;
}

// The order of the tests settles mixed cases: an alpha-blended decal is a Decal, and at opacity
// 0.4 a plain material is Fading while a blended one stays Blended.
Stage StageOf(const DrawList::MeshItem& item) {
    const Material& material = *item.material;
    if (material.onTop) return Stage::OnTop;
    if (material.celestial) return Stage::Celestial;
    if (material.decal) return Stage::Decal;
    if (IsBlended(material)) return Stage::Blended;
    return item.sighting.opacity < 1.0f ? Stage::Fading : Stage::Solid;
}

float MostHaze(const DrawList::MeshItem& item, const Lighting& lighting) {
    const Material& material = *item.material;
    if (material.celestial) return lighting.thickFog ? kCelestialFog : 0.0f;
    if (!material.fog) return 0.0f;
    if (lighting.thickFog) return 1.0f;
    return material.water ? kWaterHaze : (item.sighting.back ? kBackHaze : 1.0f);
}

float Flag(bool on) {
    return on ? 1.0f : 0.0f;
}

}  // namespace

MeshPass::Entry MeshPass::Classify(const DrawList::MeshItem& item) const {
    const Material& material = *item.material;
    // A negative product means an odd number of flipped axes, which reverses the winding: (-1, 1,
    // 1) is mirrored, (-1, -1, 1) is not.
    const bool mirrored = item.scale.x * item.scale.y * item.scale.z < 0.0f;
    Features features = item.boneCount > 0 ? kSkinned : Features{};
    // A cutout needs its texture even for depth alone, or its holes would cast solid shadows.
    if (material.texture && material.blend == Blend::Cutout) features |= kTextured | kCutout;
    if (!setup_.lighting) return {&item, Stage::Solid, features | kDepthOnly, mirrored};

    if (material.texture) features |= material.water ? kTextured | kWater : kTextured;
    if (material.lit && !material.celestial) {
        if (item.sighting.distance < setup_.shadowRange) features |= setup_.shadows;
        if (!material.water && setup_.lighting->LampsReach(item.sighting.bounds)) features |= kLamps;
    }
    return {&item, StageOf(item), features, mirrored};
}

void MeshPass::Prepare(const DrawList& list, const Setup& setup) {
    list_ = &list;
    setup_ = setup;
    drawn_ = 0;
    entries_.clear();
    for (const DrawList::MeshItem& item : list.Meshes()) entries_.push_back(Classify(item));
    MakeBatches();

    // Solid things go from near to far, so that hidden pixels are never shaded; all others the other way.
    std::ranges::sort(batches_, {}, [&](const Batch& batch) {
        // A batch is placed by its nearest copy. Among solid things those marked `back` come last
        // at whatever distance; in the other stages blended batches follow unblended ones.
        const auto& [item, stage, features, mirrored] = batch.first;
        const float distance = item->sighting.distance;
        const bool late = stage == Stage::Solid ? item->sighting.back : IsBlended(*item->material);
        return std::tuple(stage, late, stage == Stage::Solid ? distance : -distance, item);
    });
    Fill(GL_ARRAY_BUFFER, instanceBuffer_, instances_);
}

// Addresses only bring equals together here: the order of drawing does not depend on them.
void MeshPass::MakeBatches() {
    const auto kind = [](const Entry& e) {
        return std::tuple(e.item->mesh, e.item->material, e.stage, e.features, e.mirrored);
    };
    // With distance right after the kind, the first entry of each batch is its nearest copy.
    std::ranges::sort(entries_, {},
                      [&](const Entry& e) { return std::tuple(kind(e), e.item->sighting.distance, e.item); });

    batches_.clear();
    instances_.clear();
    for (const Entry& entry : entries_) {
        // Bones are uniforms, one set for a draw call, and blended or on-top meshes each need
        // their own place from far to near, so none of these are merged. The comparison relies on
        // the order of Stage.
        const bool alone = (entry.features & kSkinned) || entry.stage > Stage::Decal;
        if (alone || batches_.empty() || kind(batches_.back().first) != kind(entry)) {
            batches_.push_back({entry, instances_.size(), 0});
        }
        ++batches_.back().count;
        // Squared, because a matrix that already holds the scale needs this to turn normals
        // rightly: for a scale of 2, 2 * 0.25 gives the inverse, 0.5.
        const Vec3 inverse = Pose{.scale = entry.item->scale}.InverseScale();
        instances_.push_back({entry.item->rows, Scale(inverse, inverse), entry.item->sighting.opacity});
    }
}

bool MeshPass::HasUpTo(Stage stage, float distance) const {
    if (drawn_ == batches_.size()) return false;
    // Looking at the next batch is enough, because distances fall throughout the Blended stage.
    // With a limit of 40, a blended batch at 55 is due and one at 30 waits.
    const Entry& next = batches_[drawn_].first;
    return next.stage < stage || (next.stage == stage && next.item->sighting.distance >= distance);
}

void MeshPass::DrawUpTo(Stage stage, float distance) {
    while (HasUpTo(stage, distance)) Draw(batches_[drawn_++]);
}

void MeshPass::Draw(const Batch& batch) {
    const DrawList::MeshItem& item = *batch.first.item;
    const Program& program = Use(batch.first.features);
    SetState(batch.first);
    SetMaterial(program, batch.first);
    if (item.boneCount > 0) {
        // Each bone takes three vec4 rows.
        glUniform4fv(program[Uniform::Bones], static_cast<GLsizei>(item.boneCount * 3),
                     list_->Bones()[item.firstBone].data());
    }

    const GLenum indexType = device_.Bind(*item.mesh);
    // An attribute pointer keeps the buffer that is bound when it is set, so this must come before
    // the loop.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint i = 0; i < Device::kInstanceInputs; ++i) {
        // The batch's start goes into the offsets, since the draw call is given only a count of
        // copies.
        const std::size_t offset = batch.firstInstance * sizeof(Instance) + i * 4 * sizeof(float);
        Attribute<Instance>(Device::kFirstInstanceInput + i, 4, GL_FLOAT, offset);
    }
    device_.Draw(item.mesh->IndexCount(), indexType, 0, batch.count);
}

const Program& MeshPass::Use(Features features) {
    // A program is built only when its set of features first turns up; map nodes stay put, so the
    // reference outlives later insertions.
    const Program& program = programs_.try_emplace(features, "mesh.vert", "mesh.frag", features).first->second;
    program.Use();
    return program;
}

void MeshPass::SetState(const Entry& entry) const {
    const Material& material = *entry.item->material;
    Switch(GL_CULL_FACE, !material.twoSided);
    glFrontFace(entry.mirrored ? GL_CCW : GL_CW);
    // A depth-only picture keeps the blending, offset and depth state that
    // ShadowMap::BindForDrawing has set.
    if (!setup_.lighting) return;

    Switch(GL_BLEND, IsBlended(material) || entry.item->sighting.opacity < 1.0f);
    Switch(GL_DEPTH_TEST, entry.stage != Stage::OnTop);
    Switch(GL_POLYGON_OFFSET_FILL, entry.stage == Stage::Decal);
    glDepthMask(entry.stage == Stage::Solid || entry.stage == Stage::Fading);
}

void MeshPass::SetMaterial(const Program& program, const Entry& entry) {
    const Material& material = *entry.item->material;
    // Slot 0 is not taken from the material: its colours start at slot 1, and those past
    // kPaletteSize are left out.
    std::array<Color, Material::kPaletteSize + 1> palette;
    std::copy_n(material.palette.begin(), std::min(material.palette.size(), palette.size() - 1), palette.begin() + 1);
    glUniform4fv(program[Uniform::Palette], palette.size(), &palette[0].r);
    if (entry.features & kTextured) device_.Bind(*material.texture);

    const Color color = material.color;
    const Color glow = material.glowColor;
    const float ownGlow = Flag(glow == kWhite);
    const float blended = Flag(IsBlended(material));
    const float haze = setup_.lighting ? MostHaze(*entry.item, *setup_.lighting) : 0.0f;
    glUniform4f(program[Uniform::Color], color.r, color.g, color.b, color.a);
    glUniform4f(program[Uniform::Glow], glow.r, glow.g, glow.b, material.emission);
    glUniform4f(program[Uniform::Surface], Flag(material.lit), haze, Flag(material.celestial), blended);
    glUniform3f(program[Uniform::Mapping], material.textureOffset.x, material.textureOffset.y, ownGlow);
    glUniform3f(program[Uniform::Blend], blended, Flag(material.blend == Blend::Additive), ownGlow);
}

}  // namespace Platform::Gl
