#pragma once

#include <string>
#include <string_view>

/// The player's persisted keys. All the writes of one frame reach the disk together or not at all. A key that is
/// absent, or holds another type, reads as `fallback`.
namespace Platform::Store {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool Has(std::string_view key);
void Delete(std::string_view key);

}  // namespace Platform::Store
