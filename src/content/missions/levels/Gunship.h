#pragma once

#include "core/Prelude.h"

namespace Corvid::Content {

/// The enemy gunship with its guns, rockets, smoke and crash.
Template GunshipTemplate(float health);

}  // namespace Corvid::Content
