#pragma once

#include "content/people/Characters.h"
#include "core/Prelude.h"
#include "population/partner/PartnerManager.h"

namespace Corvid::Content {

/// The partner's place, the panel that hires him and the camera that shows him off.
PartnerManager& AddPartnerForHire(const ResourcesPtr& weapons, LayerMask visible);

}  // namespace Corvid::Content
