#include "platform/render/passes/Rehearsal.h"

namespace Platform::Gl {
namespace {

constexpr float kFarAway = 1e5f;  ///< Metres: out of the reach of shadows and lamps.
constexpr float kFadingOpacity = 0.5f;

struct Cast {
    MeshPtr speck = Mesh::Make({.vertices = {Vertex{}}, .indices = {0, 0, 0}});
    TexturePtr picture = Texture::Make(Bitmap(2, 2));
    TexturePtr pattern = Texture::Make(Bitmap(2, 2), {.repeat = true});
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

}  // namespace

void Rehearse(DrawList& list, Lighting* lighting) {
    static const Cast cast;
    const Vec3 eye = list.Eye().position;
    if (lighting) lighting->lamps = {{.position = eye, .range = 1.0f, .color = kBlack}};

    const Bounds byLamp = Bounds::Around(eye, kOne);
    const Bounds inTheDark = Bounds::Around(eye + kUp * kFarAway, kOne);
    const Sighting sightings[] = {{byLamp},
                                  {inTheDark},
                                  {byLamp, kFarAway},
                                  {inTheDark, kFarAway},
                                  {.bounds = inTheDark, .opacity = kFadingOpacity},
                                  {.bounds = inTheDark, .distance = kFarAway, .opacity = kFadingOpacity}};
    for (const Sighting& sighting : sightings) {
        for (const Material& material : cast.materials) list.AddMesh(*cast.speck, material, {}, sighting);
        list.AddMesh(*cast.speck, cast.materials.front(), {}, sighting);
        list.AddBone({});
    }
    for (const TexturePtr& texture : {TexturePtr(), cast.picture}) {
        list.BeginQuads(texture.get(), 0.0f);
        list.AddQuad({});
    }
}

}  // namespace Platform::Gl
