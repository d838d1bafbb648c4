#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Fills the Widget on its object with a picture, or without one with plain colour.
class Image : public Component {
public:
    Sprite sprite;
    Color color;
    float fillAmount = 1.0f;  ///< The share that shows, when it has a way of filling.
};

}  // namespace Platform
