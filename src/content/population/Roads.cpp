/*
 * Turns the road graph into objects that traffic can follow. BuildRoads works in passes that
 * depend on each other: junction objects first, then a chain of linked nodes for each path, then
 * the WaysControl of each junction, and last the traffic lights, which look up their node through
 * it. Objects are found by child index, so junctions and paths must keep the order they have in
 * the graph.
 */
#include "content/population/Roads.h"

#include <fmt/format.h>

#include "content/city/RoadGraph.h"
#include "platform/physics/Collider.h"
#include "population/traffic/Node.h"
#include "population/traffic/TrafficLight.h"
#include "population/traffic/WaysControl.h"

namespace Corvid::Content {
namespace {

using City::RoadGraph;

/// Holds a car in either lane, so that none is put where a part of it would show.
constexpr BoxSetup kNodeRoom{.size = {11.0f, 3.0f, 8.0f}, .centre = {0.0f, 1.5f, 0.0f}, .trigger = true};

// Bit n stands for way n, counted from 0: 0b0101 has bits 0 and 2 set, the first and third ways.
// The two masks share no bit, so crossing streets are never in the same one.
constexpr int kFirstAndThirdWay = 0b0101;
constexpr int kSecondAndFourthWay = 0b1010;

void AddPath(Object& chain, const RoadGraph::Path& path, Object& from, Object& to) {
    chain.Add<VehiclePath>();
    // The count is read before the child is added, so names run from "1" while child indices run
    // from 0.
    for (const Pose& pose : path.nodes) chain.AddChild(std::to_string(chain.ChildCount() + 1), pose);

    // A second pass, because a node links to the one after it, which has to exist by then.
    const int last = chain.ChildCount() - 1;
    for (int i = 0; i <= last; ++i) {
        Node& node = chain.Child(i).Add<Node>();
        // The ends link to the junctions: with three nodes, the first has `from` before it and the
        // third has `to` after it.
        node.previousNode = i > 0 ? chain.Child(i - 1) : from;
        node.nextNode = i < last ? chain.Child(i + 1) : to;
        node.widthDistance = path.laneOffset;
        node.mode = path.twoWay ? Node::kTwoWay : Node::kOneWay;
        node.parentPath = chain.name;
        node.Self().Add<BoxCollider>(kNodeRoom).SetEnabled(false);
    }
}

void WireJunction(Object& object, const RoadGraph::Junction& junction, const Object& paths) {
    WaysControl& control = object.Add<WaysControl>();
    control.ways = static_cast<int>(junction.ways.size());
    for (int way = 0; way < control.ways; ++way) {
        const RoadGraph::Way& street = junction.ways[way];
        const Object& chain = paths.Child(street.path);
        // A street that leaves begins here, so its first node is the nearest; one that arrives
        // ends here, so its last is. Each path therefore needs at least one node.
        control.Way(way) = chain.Child(street.leaves ? 0 : chain.ChildCount() - 1);
        control.Mode(way) = RoadGraph::Get().paths[street.path].twoWay ? 1 : 0;
    }
    control.TCActive = junction.lights;
    control.trafficNumbers = {kFirstAndThirdWay, kSecondAndFourthWay};
}

}  // namespace

Object& BuildRoads(const City::Scenery& scenery) {
    const RoadGraph& graph = RoadGraph::Get();
    Object& roads = Object::Create("Roads");
    Object& junctions = roads.AddChild("Junctions");
    Object& paths = roads.AddChild("Paths");

    // All junctions are made before any path, since a path may refer to any two of them.
    for (const RoadGraph::Junction& junction : graph.junctions) junctions.AddChild("Junction", {junction.position});
    for (const RoadGraph::Path& path : graph.paths) {
        AddPath(paths.AddChild(fmt::format("Path {}", paths.ChildCount())), path, junctions.Child(path.from),
                junctions.Child(path.to));
    }
    for (int i = 0; i < junctions.ChildCount(); ++i) WireJunction(junctions.Child(i), graph.junctions[i], paths);

    for (const City::Scenery::Signal& signal : scenery.signals) {
        TrafficLight& light = signal.post->Add<TrafficLight>();
        // Works only once WireJunction has run for this junction, as that adds the WaysControl and
        // fills in its ways.
        light.currentNode = junctions.Child(signal.junction).Need<WaysControl>().Way(signal.way);
        light.redLight = signal.red;
        light.yellowLight = signal.yellow;
        light.greenLight = signal.green;
    }
    return roads;
}

}  // namespace Corvid::Content
