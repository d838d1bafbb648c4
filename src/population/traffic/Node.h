#pragma once

#include "core/Prelude.h"

namespace Corvid {

enum class TrafficMode { Go = 1, Wait, Stop };

/// A point of a road, with a collider. A way's end node is named "1" when the path leaves the junction from it.
class Node : public Component {
public:
    static constexpr const char* kOneWay = "OneWay";
    static constexpr const char* kTwoWay = "TwoWay";

    Ref<Object> previousNode;  ///< A node, or at the path's end a junction.
    Ref<Object> nextNode;
    float widthDistance = 5.0f;  ///< Metres from the middle of the road to the lane.
    std::string mode = kOneWay;
    std::string parentPath;  ///< The path's name, for errors.
    TrafficMode trafficMode = TrafficMode::Go;
    bool trafficNode = false;  ///< A junction's light governs it.

private:
    void OnCreate() override;
};

/// On the parent of a path's nodes: gives them all the mode of the first.
class VehiclePath : public Component {
    void OnStart() override;
};

}  // namespace Corvid
