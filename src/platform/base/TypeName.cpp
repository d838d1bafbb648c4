/*
 * Demangles a type's name through the C++ ABI, whose malloc'd result needs free, or returns the
 * raw name when that fails.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    return plain ? plain.get() : type.name();
}

}  // namespace Platform
