/*
 * Small independent helpers for the world: a map border, a ground snap, a restart, a list of
 * active objects and a spinner.
 */
#include "population/world/WorldProps.h"

#include "core/props/Rotate.h"
#include "core/services/LoadingManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"

namespace Corvid {

void MapBlock::OnTriggerStay(Collider& other) {
    // The whole root is moved, not just the part that touched the trigger.
    Object& root = other.Self().Root();
    Vec3 position = root.Position();
    float& limited = X ? position.x : position.z;
    if (std::abs(limited) <= kBorder) return;
    limited = Clamp(limited, -kBorder, kBorder);
    root.SetPosition(position);
}

void Check::OnFrame() {
    const Vec3 position = Self().Position();
    // Ground at 3 puts it at 3.5; with nothing below, it stays where it is.
    if (const auto ground = Physics::Raycast(position, -kUp, kInfinity))
        Self().SetPosition(position.WithY(ground->point.y + 0.5f));
}

void RestartLevel::Restart() {
    Time::SetScale(1.0f);
    Scenes::Load(SceneIndex::kSplash);
}

void ObjectsCounter::OnStart() {
    std::vector<Object*> waiting = RootObjects();
    while (!waiting.empty()) {
        Object* object = waiting.back();
        waiting.pop_back();
        // An inactive object is skipped with everything beneath it, as its children are never
        // added.
        if (!object->IsActive()) continue;
        gameObjects.emplace_back(object);
        waiting.insert(waiting.end(), object->Children().begin(), object->Children().end());
    }
}

void World::Rotate::OnFrame() {
    TurnAboutAxis(Self(), static_cast<int>(rotation), speed * 1000.0f * Time::Delta());
}

}  // namespace Corvid
