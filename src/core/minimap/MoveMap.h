#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Pans a map camera as the pointer is dragged over its widget.
class MoveMap : public Component {
public:
    Ref<Camera> bigMapView;

private:
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerDrag(const PointerEvent& pointer) override;

    Vec3 offset;
    Vec3 curScreenPoint;
};

}  // namespace Corvid
