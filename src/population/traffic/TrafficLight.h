#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A post whose lamps show the state of a junction's way.
class TrafficLight : public Component {
public:
    Ref<Object> currentNode;
    Ref<Object> redLight, yellowLight, greenLight;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Node> nodeComponent;
    int shown_ = -1;  ///< The lamp that is lit: a TrafficMode, 0 for none, or -1 before the first frame.
};

}  // namespace Corvid
