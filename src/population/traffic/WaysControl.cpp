/*
 * Gives a junction's end nodes their road mode and, where it has lights, their first signal.
 */
#include "population/traffic/WaysControl.h"

namespace Corvid {

void WaysControl::OnCreate() {
    for (int way = 0; way < ways; ++way) {
        if (Way(way)) Way(way)->Need<Node>().mode = Mode(way) == 1 ? Node::kTwoWay : Node::kOneWay;
    }
}

void WaysControl::OnStart() {
    if (!TCActive) return;
    for (int phase = 0; phase < std::ssize(trafficNumbers); ++phase) {
        for (int way = 0; way < kMostWays; ++way) {
            // Bit 0 is the first way: 5 is binary 101, so that phase governs the first and third.
            if ((trafficNumbers[phase] >> way & 1) == 0 || !Way(way)) continue;
            auto& node = Way(way)->Need<Node>();
            node.trafficMode = phase == TrafficNumber - 1 ? TrafficMode::Go : TrafficMode::Stop;
            node.trafficNode = true;
        }
    }
}

}  // namespace Corvid
