#pragma once

#include <string_view>

namespace Platform::Analytics {

/// Notes that something happened, by name alone.
void Send(std::string_view name);

}  // namespace Platform::Analytics
