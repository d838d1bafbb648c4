#pragma once

#include <array>

#include "core/Prelude.h"
#include "population/traffic/Node.h"

namespace Corvid {

/// A junction.
class WaysControl : public Component {
public:
    static constexpr int kMostWays = 4;

    int ways = 1;                                                ///< The exits in use.
    Ref<Object> way1, way2, way3, way4;                          ///< The end nodes that touch it.
    int way1Mode = 0, way2Mode = 0, way3Mode = 0, way4Mode = 1;  ///< 1 for a two-way road.
    bool TCActive = false;                                       ///< It has lights.
    int TrafficNumber = 1;                                       ///< The phase that shows green, from 1.
    std::array<int, 3> trafficNumbers{};                         ///< For each phase, a bit for each way.

    /// `index` counts from 0.
    Ref<Object>& Way(int index) { return *std::array{&way1, &way2, &way3, &way4}.at(index); }
    int& Mode(int index) { return *std::array{&way1Mode, &way2Mode, &way3Mode, &way4Mode}.at(index); }

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Corvid
