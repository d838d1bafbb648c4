#pragma once

#include "platform/math/Bounds.h"
#include "platform/scene/Component.h"

namespace Platform {

class DrawList;
struct Sighting;

enum class Shadow {
    None,
    Scenery,  ///< Stands still: it is in the cached shadow map at every quality. Once it moves, it casts as Moving.
    Moving,   ///< Casts from quality 2.
};

/// Something that cameras draw, on its object's layer.
class Renderer : public Component {
public:
    /// Metres; the camera's distance for the layer holds too. Beyond it, it fades away.
    float drawDistance = kInfinity;

    virtual Bounds WorldBounds() const = 0;

    /// Whether a gameplay camera has it in view and within range. Worked out without drawing; false while not live.
    bool IsSeen() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Adds its triangles to a picture.
    virtual void Submit(DrawList& list, const Sighting& sighting) const = 0;

    /// Whether its bounds change only when its object moves.
    virtual bool HasSteadyBounds() const { return false; }
    virtual Shadow Casts() const { return Shadow::None; }

private:
    friend class RendererIndex;

    void OnTransformChanged() override;
    void OnPlacementChanged() override;

    int slot_ = -1;  ///< In the index, while live.
};

}  // namespace Platform
