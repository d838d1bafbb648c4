#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Object.h"

// Searches of all loaded scenes, which see active objects only. They walk every object: not for every frame.
namespace Platform {

/// The objects without a parent, in the order in which they came there.
std::vector<Object*> RootObjects();

Object* FindByName(std::string_view name);
Object* FindByTag(std::string_view tag);

template <class T>
T* FindByType() {
    for (const Object* root : RootObjects()) {
        if (T* match = root->IsActive() ? root->GetInChildren<T>() : nullptr) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindAllByType(Search search = Search::Active) {
    std::vector<T*> matches;
    for (const Object* root : RootObjects()) {
        if (search == Search::All || root->IsActive()) root->Collect(matches, search);
    }
    return matches;
}

/// As FindByType, for a component that the scene must have: the result throws when used otherwise.
template <class T>
Ref<T> TheOnly() {
    return FindByType<T>();
}

}  // namespace Platform
