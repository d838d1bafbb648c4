/*
 * Makes the copies of each effect when the scene is created and hands them out in turn. A spawned
 * copy goes from the front of its ring to the back, so the front is the one used longest ago, even
 * if it is still showing.
 */
#include "core/hub/ObjectPooler.h"

#include "platform/base/Log.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/Trail.h"

namespace Corvid {

void ObjectPooler::OnCreate() {
    instance = this;
    for (const Pool& pool : pools) {
        // The copies of a repeated tag join the ring that is already there.
        if (poolDictionaty.contains(pool.tag)) Log::Error("Two pools have the tag \"{}\"", pool.tag);
        auto& ring = poolDictionaty[pool.tag];
        for (int i = 0; i < pool.exampleSize; ++i) {
            const Wiring wiring;
            ring.emplace_back(InstantiateUnder(pool.example, *poolTransform))->SetActive(false);
        }
    }
}

Object* ObjectPooler::SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation) {
    const auto found = poolDictionaty.find(tag);
    if (found == poolDictionaty.end() || found->second.empty()) return nullptr;
    auto& ring = found->second;
    const Ref<Object> copy = ring.front();
    ring.pop_front();
    // The dead copy has been popped and is not put back, so the ring is one shorter and the next
    // call gets the next copy.
    if (!copy) {
        Log::Warning("A pooled \"{}\" has been destroyed", tag);
        return nullptr;
    }

    copy->Place(position, rotation);
    // Cleared after the move and before enabling, or the trail would streak from the old place to
    // the new one.
    if (Trail* trail = copy->GetInChildren<Trail>()) trail->Clear();
    copy->SetActive(true);
    ring.push_back(copy);
    return copy.Get();
}

void ObjectPooler::PlayEffect(std::string_view tag, Vec3 position, Quat rotation) {
    const Object* effect = SpawnFromPool(tag, position, rotation);
    if (!effect) return;
    for (ParticleSystem* particles : effect->GetAllInChildren<ParticleSystem>()) particles->Play();
}

}  // namespace Corvid
