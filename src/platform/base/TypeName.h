#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// As it is written in the source, for the log.
std::string TypeName(const std::type_info& type);

}  // namespace Platform
