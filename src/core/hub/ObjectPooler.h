#pragma once

#include <deque>
#include <map>

#include "core/Prelude.h"

namespace Corvid {

/// The effects that the rules spawn. Each needs a Pool.
namespace PoolTags {
inline constexpr const char* kHit = "Hit";
inline constexpr const char* kBlood = "Blood";
inline constexpr const char* kExpl = "Expl";
inline constexpr const char* kBigExpl = "BigExpl";
inline constexpr const char* kBox = "Box";
inline constexpr const char* kLight = "Light";
inline constexpr const char* kNews = "News";
inline constexpr const char* kMuzzle = "Muzzle";
inline constexpr const char* kTankRocket = "TankRocket";
inline constexpr const char* kAll[] = {kHit, kBlood, kExpl, kBigExpl, kBox, kLight, kNews, kMuzzle, kTankRocket};
}  // namespace PoolTags

struct Pool {
    Template example;
    std::string tag;
    int exampleSize = 1;  ///< The number of copies.
};

/// Short-lived effects, kept by tag in rings that are made in advance and never grow.
class ObjectPooler : public Component {
public:
    static inline Ref<ObjectPooler> instance;

    Ref<Object> poolTransform;
    std::vector<Pool> pools;

    /// Takes over the copy that was used longest ago. Null for a tag without a pool.
    Object* SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation = {});

    /// Spawns and plays: a copy that is taken over while still active would not start again by itself.
    void PlayEffect(std::string_view tag, Vec3 position, Quat rotation = {});

private:
    void OnCreate() override;

    std::map<std::string, std::deque<Ref<Object>>, std::less<>> poolDictionaty;
};

}  // namespace Corvid
