#pragma once

#include <memory>

namespace Platform {
struct AnimatorController;
}

namespace Corvid::Content {

/// The one controller of every person. Its layers: 0 the whole body on foot, 1 the arms that carry a gun, 2 aiming,
/// 3 punches, reloads and fright, 4 vehicles, 5 flinches.
const std::shared_ptr<const Platform::AnimatorController>& PersonController();

}  // namespace Corvid::Content
