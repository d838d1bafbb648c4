/*
 * Keeps the player's keys in memory and brings their changes to disk in batches. The constructor
 * fills `values_` from the profile file, and the `Store` functions then read that map alone. A
 * write goes through `Set`, which changes the map at once and notes the key in `unsaved_`.
 * `Commit` hands the noted changes to the file together and empties the list only when the write
 * succeeds.
 */
#include "platform/store/StoreSystem.h"

#include <cmath>
#include <utility>

#include "platform/app/Application.h"
#include "platform/store/Store.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

constexpr float kRetrySeconds = 2.0f;

template <class T>
const T* Lookup(std::string_view key) {
    // A missing key and a value of another type both come out as null, since `get_if` checks the
    // type held. The pointer leads into the map, so it must not outlive a change to that key.
    const StoredValues& values = StoreSystem::Get().Values();
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

StoreSystem::StoreSystem(const std::string& folder) {
    if (folder.empty()) return;
    file_ = std::make_unique<ProfileFile>(folder);
    values_ = file_->ReadAll();
    if (!file_->SetAsideAs().empty()) {
        Application::PostNotice("Your saved game was damaged, so the game starts afresh. The old file is kept as " +
                                file_->SetAsideAs() + ".");
    }
}

StoreSystem::~StoreSystem() {
    // One last try for what earlier frames could not write. Changes of an unfinished frame are dropped whole.
    if (file_ && retryAt_ > 0.0f && !unsaved_.empty()) file_->Write(unsaved_);
}

void StoreSystem::Set(std::string_view key, std::optional<StoredValue> value) {
    const auto entry = values_.find(key);
    // Deleting an absent key or storing an equal value ends here, so it causes no disk write. The
    // type counts too: an int 3 over a float 3.0 is a change.
    if (entry == values_.end() ? !value : entry->second == value) return;
    if (value) {
        values_.insert_or_assign(std::string(key), *value);
    } else {
        values_.erase(entry);
    }
    // Without a file nothing is noted, so `Commit` returns on the empty list before it would use
    // the null `file_`.
    if (file_) unsaved_.insert_or_assign(std::string(key), std::move(value));
}

void StoreSystem::Commit() {
    if (unsaved_.empty() || Time::RealNow() < retryAt_) return;
    if (file_->Write(unsaved_)) {
        unsaved_.clear();
        retryAt_ = 0.0f;
        return;
    }
    // Changes made while waiting join the same batch, where a later value for a key replaces the
    // earlier one.
    retryAt_ = Time::RealNow() + kRetrySeconds;
    if (!std::exchange(told_, true)) {
        Application::PostNotice("Your progress is not being saved. The disk may be full or read-only.");
    }
}

namespace Store {

int GetInt(std::string_view key, int fallback) {
    const int* value = Lookup<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Lookup<float>(key);
    // A stored infinity or NaN reads as the fallback, so callers get neither from the file.
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Lookup<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    StoreSystem::Get().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    StoreSystem::Get().Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    StoreSystem::Get().Set(key, std::string(value));
}
bool Has(std::string_view key) {
    return StoreSystem::Get().Values().contains(key);
}
void Delete(std::string_view key) {
    StoreSystem::Get().Set(key, std::nullopt);
}

}  // namespace Store
}  // namespace Platform
