#pragma once

#include <vector>

#include "content/sound/Sound.h"
#include "platform/audio/AudioClip.h"

namespace Corvid::Content {

/// The first variant.
Platform::ClipPtr Clip(Sound sound);

/// Every variant, in order.
std::vector<Platform::ClipPtr> Clips(Sound sound);

}  // namespace Corvid::Content
