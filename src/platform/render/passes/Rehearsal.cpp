#include "platform/render/passes/Rehearsal.h"

#include <unordered_set>

#include "platform/render/RenderSystem.h"

namespace Platform::Gl {
namespace {

constexpr float kFarAway = 1e5f;  ///< Metres: out of the reach of shadows and lamps.
constexpr float kFadingOpacity = 0.5f;

struct Cast {
    // All three indices name the same vertex, so the triangle has no area and covers no pixel.
    MeshPtr speck = Mesh::Make({.vertices = {Vertex{}}, .indices = {0, 0, 0}});
    TexturePtr picture = Texture::Make(Bitmap(2, 2));
    TexturePtr pattern = Texture::Make(Bitmap(2, 2), {.repeat = true});
    TexturePtr oddSized = Texture::Make(Bitmap(4, 3));
    std::vector<Material> materials{
        {},
        {.blend = Blend::Alpha},
        {.texture = picture},
        {.texture = pattern},
        {.texture = picture, .blend = Blend::Cutout},
        {.texture = picture, .blend = Blend::Alpha},
        {.texture = pattern, .water = true},
        {.texture = pattern, .blend = Blend::Alpha, .water = true},
        {.decal = true},
        {.blend = Blend::Alpha, .onTop = true},
    };
};

/// The textured materials of the scene, which are also copied to the driver this way, and stand-ins for those that
/// come later.
std::vector<const Material*> MaterialsToRehearse(const RenderSystem& system, const Cast& cast) {
    DrawList everything;
    system.renderers.SubmitAll(everything);
    std::vector<const Material*> materials;
    std::unordered_set<const Material*> known;
    for (const DrawList::MeshItem& item : everything.Meshes()) {
        if (item.material->texture && known.insert(item.material).second) materials.push_back(item.material);
    }
    for (const Material& material : cast.materials) materials.push_back(&material);
    return materials;
}

}  // namespace

void Rehearse(const RenderSystem& system, DrawList& list, Lighting* lighting) {
    // Static because the list keeps pointers to these meshes and materials and is drawn after this
    // function has returned.
    static const Cast cast;
    const auto materials = MaterialsToRehearse(system, cast);
    const Vec3 eye = list.Eye().position;
    // The one black lamp replaces those gathered for the picture: it switches the lamp feature on
    // without adding light.
    if (lighting) lighting->lamps = {{.position = eye, .range = 1.0f, .color = kBlack}};

    const Bounds byLamp = Bounds::Around(eye, kOne);
    const Bounds inTheDark = Bounds::Around(eye + kUp * kFarAway, kOne);
    // Near and far bounds give meshes with and without lamps, short and long distances those with
    // and without shadows; {inTheDark, kFarAway} gets neither. Opacity 0.5 sends plain materials
    // to the Fading stage, which blends.
    const Sighting sightings[] = {{byLamp},
                                  {inTheDark},
                                  {byLamp, kFarAway},
                                  {inTheDark, kFarAway},
                                  {.bounds = byLamp, .opacity = kFadingOpacity},
                                  {.bounds = inTheDark, .opacity = kFadingOpacity},
                                  {.bounds = inTheDark, .distance = kFarAway, .opacity = kFadingOpacity}};
    for (const Sighting& sighting : sightings) {
        for (const Material* material : materials) list.AddMesh(*cast.speck, *material, {}, sighting);
        // One more copy, with a bone, brings in the skinned shader.
        list.AddMesh(*cast.speck, cast.materials.front(), {}, sighting);
        list.AddBone({});
    }
    // One run for each texture, the first having none, as QuadPass starts a new draw call whenever
    // the texture changes.
    for (const TexturePtr& texture : {TexturePtr(), cast.picture, cast.oddSized}) {
        list.BeginQuads(texture.get(), 0.0f);
        list.AddQuad({});
    }
}

}  // namespace Platform::Gl
