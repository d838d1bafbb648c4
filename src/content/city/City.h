#pragma once

#include <vector>

#include "content/city/props/Prop.h"
#include "platform/render/Material.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneBuild.h"

namespace Platform {
class Animator;
}

namespace Corvid::Content::City {

/// The island in a scene: what the rest of the game needs to get hold of.
struct Scenery {
    /// A door or gate, shut. Its animator has the flag "up", or "Open" for the police yard.
    struct Gate {
        Ref<Animator> animator;
        Ref<Object> blocker;  ///< Of a garage: closes the doorway while it is active. The yard's gate is solid itself.
    };

    /// A traffic light, with all its lamps off, for the cars that reach a junction of the RoadGraph by one of its ways.
    struct Signal {
        int junction = 0;
        int way = 0;
        Ref<Object> post, red, yellow, green;
    };

    std::vector<MaterialPtr> nightMaterials;  ///< Their "_Emission" lights the windows, signs and lamps.
    std::vector<Signal> signals;
    Gate saleDoor, theftDoor, homeDoor, policeGate;

    std::vector<std::pair<Breakable, Ref<Object>>> breakables;
    std::vector<Ref<Object>> trees;
    Ref<Object> bigWheel, lighthouseBeams;
};

/// Puts the ground, the buildings, the street furniture and the navigation mesh into the scene; sky and sea are not
/// part of it. Run its stages from the scene's own build. The meshes are made once and kept.
SceneBuild Build(Scenery& scenery);

/// The same in one go.
Scenery BuildAtOnce();

/// Where the main menu stands its character and its camera.
struct Backdrop {
    Pose character;
    Pose camera;
    std::vector<MaterialPtr> nightMaterials;
};

/// Puts up the clock square and the streets round it, to be looked at only.
Backdrop BuildBackdrop();

}  // namespace Corvid::Content::City
