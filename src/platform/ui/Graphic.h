#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class Sketch;
class Widget;
struct WidgetFrame;

/// Something that is drawn in the Widget on its object, while it is live.
class Graphic : public Component {
public:
    Color color;

    virtual void Draw(Sketch& sketch, const WidgetFrame& frame) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
