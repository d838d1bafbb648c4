#pragma once

#include <functional>

#include "platform/scene/Object.h"

namespace Platform {

/// Builds an object tree onto the fresh root that it is given, and wires its references. A copy is one more call.
using Template = std::function<void(Object& root)>;

/// A copy at the pose that the template gives it. Its components have woken when this returns, unless a Wiring is open.
Object& Instantiate(const Template& source);
Object& Instantiate(const Template& source, Vec3 position, Quat rotation = {});

/// A copy at the position and rotation of `place`, not under it.
Object& InstantiateAt(const Template& source, const Object& place);

/// A copy under `parent`; the template's pose is its local pose.
Object& InstantiateUnder(const Template& source, Object& parent);

/// While one is open, components that are added stay asleep, so that their fields can be filled first. When the
/// outermost one closes they wake in order of creation. Templates and scenes are built inside one.
class Wiring {
public:
    Wiring();
    ~Wiring() noexcept(false);
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;
};

}  // namespace Platform
