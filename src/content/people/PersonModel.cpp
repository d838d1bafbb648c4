/*
 * Turns a look into a visible, animated model. Meshes and materials are made once for each look
 * and then shared, while skeleton, renderer and Animator belong to the one person.
 */
#include "content/people/PersonModel.h"

#include <map>

#include "content/people/PersonController.h"
#include "content/people/model/Sculptor.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Template.h"

namespace Corvid::Content {
namespace {

constexpr float kFarFrom = 20.0f;  ///< Metres.

/// What all people of one look share.
struct Appearance {
    MeshPtr near;
    MeshPtr far;
    MaterialPtr material;
};

// Makes the appearance on first use; an empty material marks an entry as new. References stay
// valid because a std::map does not move its entries. Callers pass a variant already within the
// role's looks, or equal looks would be built twice.
const Appearance& AppearanceOf(Role role, int variant) {
    static std::map<std::pair<Role, int>, Appearance> made;
    Appearance& appearance = made[{role, variant}];
    if (!appearance.material) {
        const Look& look = LookOf(role, variant);
        appearance = {Mesh::Make(Sculptor(look.figure, Sculptor::Detail::Near).Sculpt()),
                      Mesh::Make(Sculptor(look.figure, Sculptor::Detail::Far).Sculpt()),
                      MakeMaterial({.palette = look.wardrobe.Palette()})};
    }
    return appearance;
}

}  // namespace

Animator& BuildPersonModel(Object& model, Role role, int variant) {
    const Wiring wiring;
    const Physique& physique = LookOf(role, variant).figure.physique;
    // Variants 1 and 13 of the twelve citizens both become key 1 and share their meshes.
    const Appearance& appearance = AppearanceOf(role, variant % static_cast<int>(LooksOf(role).size()));
    // Multiplies, so a scale the caller has set is kept.
    model.SetLocalScale(model.LocalScale() * physique.size);

    auto& skin = model.Add<SkinnedMeshRenderer>(appearance.near, appearance.material, Shadow::Moving);
    skin.farther = {{kFarFrom, appearance.far}};
    skin.Bind(BuildSkeleton(model, physique.shoulders));
    return model.Add<Animator>(PersonController());
}

std::vector<MaterialPtr> OutfitMaterials() {
    std::vector<MaterialPtr> materials;
    for (int outfit = 0; outfit < kOutfitCount; ++outfit)
        materials.push_back(AppearanceOf(Role::Player, outfit).material);
    return materials;
}

}  // namespace Corvid::Content
