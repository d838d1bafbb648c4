/*
 * Searches the loaded scenes depth first, root by root, for the first active object whose name or
 * tag equals the given one.
 */
#include "platform/scene/Find.h"

#include "platform/scene/World.h"

namespace Platform {
namespace {

Object* FindAmong(const std::vector<Object*>& objects, std::string Object::*field, std::string_view value) {
    for (Object* object : objects) {
        // Skips the whole branch, since nothing below an inactive object can be active.
        if (!object->IsActive()) continue;
        if (object->*field == value) return object;
        if (Object* below = FindAmong(object->Children(), field, value)) return below;
    }
    return nullptr;
}

}  // namespace

std::vector<Object*> RootObjects() {
    return World::Get().Roots();
}

Object* FindByName(std::string_view name) {
    return FindAmong(RootObjects(), &Object::name, name);
}

Object* FindByTag(std::string_view tag) {
    return FindAmong(RootObjects(), &Object::tag, tag);
}

}  // namespace Platform
