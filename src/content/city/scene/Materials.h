#pragma once

#include <vector>

#include "platform/render/Material.h"

namespace Corvid::Content::City {

/// One for each of a Site's builders. Every scene gets its own, since night changes them.
struct Materials {
    Platform::MaterialPtr buildings, lit, lace, indoors, pools, paving, earth, patches, marks;
    Platform::MaterialPtr props;
    Platform::MaterialPtr signals;  ///< Unlit.

    Materials();

    std::vector<Platform::MaterialPtr> LitAtNight() const { return {buildings, lit, props}; }
};

}  // namespace Corvid::Content::City
