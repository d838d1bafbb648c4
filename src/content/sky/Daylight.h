#pragma once

#include "content/sky/Sky.h"

namespace Corvid::Content {

/// Colours the sky and the light by how high the sun or the moon stands, and lets the clouds drift.
class Daylight : public Component {
public:
    Sky sky;
    Ref<Object> clouds;

    void Apply() const;

private:
    void OnLateFrame() override { Apply(); }
};

}  // namespace Corvid::Content
