/*
 * Folds points, the object tree and the stored profile into one 64-bit value. Everything ends up
 * in the byte overload, so the order in which things are added counts as much as what they are.
 */
#include "soak/StateHash.h"

#include <fmt/core.h>

#include "platform/scene/Find.h"
#include "platform/store/StoreSystem.h"

namespace Corvid::Soak {

void StateHash::Add(std::string_view bytes) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    // The cast keeps bytes above 0x7f from being sign-extended into the upper bits.
    for (const char byte : bytes) value_ = (value_ ^ static_cast<unsigned char>(byte)) * kPrime;
}

void StateHash::Add(Vec3 point) {
    // Hashes the raw bytes, so 0.0 and -0.0 differ.
    Add(std::string_view(reinterpret_cast<const char*>(&point), sizeof point));
}

void StateHash::Add(const Object& object) {
    Add(object.name);
    Add(object.IsActiveSelf() ? "on" : "off");
    Add(object.LocalPosition());
    for (const Object* child : object.Children()) Add(*child);
}

void StateHash::AddWorld() {
    for (const Object* root : RootObjects()) Add(*root);
    for (const auto& [key, value] : StoreSystem::Get().Values()) {
        Add(key);
        // Each alternative is turned into text first, so one overload serves them all.
        Add(std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
    }
}

}  // namespace Corvid::Soak
