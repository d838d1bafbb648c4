#pragma once

namespace Corvid::Content {

/// Tells the running engine about the game's scenes, in the order of their build indices.
void RegisterScenes();

}  // namespace Corvid::Content
