#pragma once

#include <string_view>

#include "content/city/model/Site.h"

// Signs are read from -z, like everything on a wall.

namespace Corvid::Content::City {

/// Flat lettering about `centre`.
void Letters(MeshBuilder& m, std::string_view text, Vec3 centre, float height);

/// Lettering that shines at night, on a board that hangs on the wall.
void Signboard(Site& site, std::string_view text, Vec2 centre, float height, Color ink, Color board);

/// An advertisement on legs `clearance` metres tall.
void Billboard(Site& site, const Pose& foot, float width, float clearance);

}  // namespace Corvid::Content::City
