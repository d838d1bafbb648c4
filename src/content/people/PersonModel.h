#pragma once

#include "content/people/Cast.h"
#include "platform/render/Material.h"

namespace Platform {
class Animator;
class Object;
}  // namespace Platform

namespace Corvid::Content {

/// Makes `model` a person who stands at ease, with bones, a SkinnedMeshRenderer and an Animator but no rules: for
/// menus, portraits and previews, and the core of every character. `variant` counts round the role's looks.
Animator& BuildPersonModel(Object& model, Role role, int variant = 0);

/// The player's outfits, in order. Each fits the mesh of his model.
std::vector<MaterialPtr> OutfitMaterials();

}  // namespace Corvid::Content
