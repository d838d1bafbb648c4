/*
 * Moves each object under this component's own object, leaves a child at its old place as a
 * marker, and late in the frame puts the watched active objects back on their markers.
 */
#include "core/character/ChangeParent.h"

#include <algorithm>

#include "core/weapons/WeaponHook.h"

namespace Corvid {

void ChangeParent::OnStart() {
    for (const auto& entry : objects) Track(*entry.obj, " Here");
}

void ChangeParent::AddObject(Object& go) {
    Track(go, " Copy");
    go.SetLocalScale(kOne);
}

void ChangeParent::Track(Object& object, const char* suffix) {
    const int index = static_cast<int>(mObjects.size());
    // The marker must be made before SetParent, while Parent() and LocalPose() still tell the old
    // place.
    mObjects.push_back({object, object.Parent()->AddChild(object.name + suffix, object.LocalPose())});
    object.SetParent(&Self());
    auto* weapon = object.Get<WeaponHook>();
    Watch(index, !weapon || weapon->IsLive());
    if (!weapon) return;
    // The index stays good because mObjects only grows.
    weapon->onDrawn = [keeper = Ref<ChangeParent>(this), index](bool drawn) {
        if (keeper) keeper->Watch(index, drawn);
    };
}

// Repeating a state changes nothing, so no index is listed twice.
void ChangeParent::Watch(int index, bool active) {
    const auto place = std::ranges::lower_bound(watched_, index);
    const bool listed = place != watched_.end() && *place == index;
    if (active && !listed) watched_.insert(place, index);
    if (!active && listed) watched_.erase(place);
}

void ChangeParent::OnLateFrame() {
    for (const int index : watched_) {
        const auto& [obj, copyObj] = mObjects[index];
        if (obj && obj->IsActive()) obj->PlaceAt(*copyObj);
    }
}

}  // namespace Corvid
