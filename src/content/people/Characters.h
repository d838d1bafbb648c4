#pragma once

#include "content/people/Cast.h"
#include "core/Prelude.h"
#include "platform/scene/Template.h"

namespace Corvid::Content {

using ResourcesPtr = std::shared_ptr<const ResourcesManager>;

/// Makes `root` the player's character, on his layer and with his tag: body, capsule, model, ragdoll, voice, effects,
/// GroundStay and a StatesManager that is ready for Init once it has its `p_references`. Whatever drives him or shows
/// his state (InputHandler, PlayerManager, DriveVehicle, BloodScreen) is for the scene to add. `resources` holds
/// PlayerWeapons.
StatesManager& BuildPlayer(Object& root, const ResourcesPtr& resources, int outfit = 0);

/// An AI person of any role but the player's, ready for one of AIManager's set-ups. `resources` holds AIWeapons, and
/// `variant` counts round the role's looks.
Template PersonTemplate(Role role, int variant, ResourcesPtr resources);

/// One for each of the role's looks.
std::vector<Template> PersonTemplates(Role role, const ResourcesPtr& resources);

}  // namespace Corvid::Content
