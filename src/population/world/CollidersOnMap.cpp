/*
 * Keeps at most one area's props solid. OnStart gathers the colliders, works out each rectangle
 * and switches everything off; OnFrame then follows the player in and out. OptimColHelper fills
 * the list of areas that this works from.
 */
#include "population/world/CollidersOnMap.h"

#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/props/DestrObj.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Corvid {

void CollidersOnMap::OnStart() {
    for (AreaMap& area : areas) {
        for (const auto& prop : area.objectsOnMap) {
            for (Collider* collider : prop->GetAllInChildren<Collider>()) area.colliders.emplace_back(collider);
        }
        // The scale is the full size, so a box at x = 100 with a scale of 40 spans 80 to 120.
        const Bounds box = Bounds::Around(area.area->Position(), area.area->LocalScale() * 0.5f);
        area.planeCoord = {box.max.x, box.min.x, box.max.z, box.min.z};
        Switch(area, false);
    }
}

void CollidersOnMap::OnFrame() {
    if (!GameManager::instance) return;
    const Vec3 player = GameManager::instance->player->Position();
    const auto on = std::ranges::find(areas, true, &AreaMap::areaEnable);
    if (on != areas.end()) {
        // Leaving takes this frame, and a new area is looked for in the next. Where areas overlap,
        // the current one stays on until the player is out of it.
        if (!on->planeCoord.Contains(player)) Switch(*on, false);
        return;
    }
    const auto entered =
        std::ranges::find_if(areas, [&](const AreaMap& area) { return area.planeCoord.Contains(player); });
    if (entered != areas.end()) Switch(*entered, true);
}

void CollidersOnMap::Switch(AreaMap& area, bool on) {
    area.areaEnable = on;
    // Debris is let go of: without its collider it would fall through the ground.
    std::erase_if(area.colliders, [](const Ref<Collider>& collider) {
        const Body* body = collider ? collider->AttachedBody() : nullptr;
        return !collider || (body && !body->IsKinematic());
    });
    for (const auto& collider : area.colliders) collider->SetEnabled(on);
}

void OptimColHelper::OnFrame() {
    // `work` acts as a button: it clears itself, so one setting gives one rebuild.
    if (!std::exchange(work, false)) return;
    auto& areas = Self().Need<CollidersOnMap>().areas;
    areas.clear();
    for (Object* box : Self().Children()) {
        // Only the box and its props are filled in here; CollidersOnMap::OnStart derives the rest.
        // The reference is good until the next `emplace_back`, which may move the areas.
        Refs<Object>& props = areas.emplace_back(CollidersOnMap::AreaMap{.area = box}).objectsOnMap;
        const Vec3 halfSize = box->LocalScale() * 0.5f;
        for (const Collider* collider :
             Physics::OverlapBox(box->Position(), halfSize, {}, MaskOf(Layer::kVolumes), Triggers::Hit)) {
            if (collider->Self().Get<DestrObj>()) props.emplace_back(collider->Self());
        }
    }
}

}  // namespace Corvid
