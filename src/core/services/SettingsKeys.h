/*
 * Ties each option to its key, its type and the fallback handed to the store, so that reading and
 * writing cannot disagree on them. Changing a key abandons what players have stored under the old
 * one.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/store/Store.h"

namespace Corvid::SettingsKeys {

/// One of the player's settings in the store.
template <class T>
struct Option {
    const char* key;
    T fallback;

    T Read() const {
        // An int uses the store's integer calls and another T the float ones; Write has to branch
        // the same way.
        if constexpr (std::is_same_v<T, int>) {
            return Store::GetInt(key, fallback);
        } else {
            return Store::GetFloat(key, fallback);
        }
    }

    void Write(T value) const {
        if constexpr (std::is_same_v<T, int>) {
            Store::SetInt(key, value);
        } else {
            Store::SetFloat(key, value);
        }
    }
};

inline constexpr Option<float> kSensitivity{"Sens", 0.01f};
inline constexpr Option<int> kVehicles{"TrV", 7};
inline constexpr Option<int> kPeople{"TrP", 20};
inline constexpr Option<float> kRenderDistance{"Rend", 170.0f};  ///< Metres.
inline constexpr Option<int> kQuality{"Graph", 0};
inline constexpr Option<float> kEffects{"SFX", 0.0f};  ///< Decibels.
inline constexpr Option<float> kMusic{"Music", -2.0f};

}  // namespace Corvid::SettingsKeys
