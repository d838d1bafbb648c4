/*
 * Reports road nodes that lack a neighbour, and spreads the first node's mode along its path,
 * which needs at least one node.
 */
#include "population/traffic/Node.h"

#include "platform/base/Log.h"

namespace Corvid {

void Node::OnCreate() {
    if (!previousNode) Log::Error("previousNode is missing on : {} Node {}", parentPath, Self().name);
    if (!nextNode) Log::Error("NextNode is missing on : {} Node {}", parentPath, Self().name);
}

void VehiclePath::OnStart() {
    const std::string mode = Self().Child(0).Need<Node>().mode;
    for (const Object* child : Self().Children()) child->Need<Node>().mode = mode;
}

}  // namespace Corvid
