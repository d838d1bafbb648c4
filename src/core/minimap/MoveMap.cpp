/*
 * Moves the map camera against the drag, so that the picture seems to follow the pointer.
 */
#include "core/minimap/MoveMap.h"

#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kMetresPerPixel = 2.5f;

}  // namespace

void MoveMap::OnPointerDown(const PointerEvent&) {
    offset = bigMapView->Self().Position();
    curScreenPoint = {};
}

void MoveMap::OnPointerDrag(const PointerEvent& pointer) {
    // At 2.5 metres to a pixel, a drag of 10 pixels along x moves the camera by -25 metres.
    curScreenPoint -= Vec3{pointer.delta.x, 0.0f, pointer.delta.y} * kMetresPerPixel;
    bigMapView->Self().SetPosition(offset + curScreenPoint);
}

}  // namespace Corvid
