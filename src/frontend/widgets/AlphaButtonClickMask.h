#pragma once

#include "core/Prelude.h"
#include "platform/ui/Widget.h"

namespace Corvid {

/// Lets the Image on its object be touched only where its picture is not clear.
class AlphaButtonClickMask : public HitFilter {
public:
    bool Hits(Vec2 screenPoint) const override;

private:
    void OnStart() override;
};

}  // namespace Corvid
