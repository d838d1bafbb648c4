/*
 * Builds copies of templates while a Wiring is open, so that their components wake when the tree
 * is complete. Wirings nest, and closing the outermost one does the waking.
 */
#include "platform/scene/Template.h"

#include "platform/scene/World.h"

namespace Platform {
namespace {

Object& Build(const Template& source, Object& root) {
    if (!source) {
        // The root already exists in the world, so it is given up before the throw.
        root.Destroy();
        throw std::logic_error("an empty template was used");
    }
    source(root);
    return root;
}

}  // namespace

Wiring::Wiring() {
    World::Get().OpenWiring();
}

Wiring::~Wiring() noexcept(false) {
    World::Get().CloseWiring();
}

Object& Instantiate(const Template& source) {
    const Wiring wiring;
    return Build(source, Object::Create({}));
}

Object& Instantiate(const Template& source, Vec3 position, Quat rotation) {
    // Makes the Wiring inside the inner call a nested one, so the copy is placed before it wakes.
    const Wiring wiring;
    Object& copy = Instantiate(source);
    copy.Place(position, rotation);
    return copy;
}

Object& InstantiateAt(const Template& source, const Object& place) {
    return Instantiate(source, place.Position(), place.Rotation());
}

Object& InstantiateUnder(const Template& source, Object& parent) {
    const Wiring wiring;
    return Build(source, parent.AddChild({}));
}

}  // namespace Platform
