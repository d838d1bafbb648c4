#pragma once

#include "core/Prelude.h"
#include "platform/ui/ScrollView.h"

namespace Corvid {

/// The big map's view: a scroll view that also zooms, by pinch, wheel and buttons, in real time.
class PinchOfZoom : public ScrollView {
public:
    float _minZoom = 1.3f;
    float _maxZoom = 1.8f;
    float _zoomLerpSpeed = 10.0f;
    float _mouseWheelSensitivity = 1.0f;

    /// Opens on the player, as `cam` sees him, at the opening zoom or at the least that covers the view.
    void DefaultPivot(const Camera& cam);
    void MapBigger(bool bigger);
    float Zoom() const { return _currentZoom; }

private:
    void OnLateFrame() override;
    void MoveContent(Vec2 position) override;
    void Pinch();
    void ZoomAboutPointer(float wheel);
    void SetZoom(float zoom);
    /// The least zoom at which the picture fills the view, whatever the view's shape.
    float CoverZoom() const;

    float _currentZoom = 1.0f;
    bool _isPinching = false;
    bool blockPan = false;  ///< From a pinch until every finger has lifted.
    float _startPinchDist = 0.0f;
    float _startPinchZoom = 0.0f;
};

}  // namespace Corvid
