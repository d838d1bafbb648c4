/*
 * Reaches a material's one named float; for other names an error is logged, a write is dropped and
 * a read gives 0.
 */
#include "platform/render/Material.h"

#include "platform/base/Log.h"

namespace Platform {
namespace {

bool IsEmission(std::string_view name) {
    if (name == "_Emission") return true;
    Log::Error("A material has no float \"{}\"", name);
    return false;
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) {
    if (IsEmission(name)) emission = value;
}

float Material::GetFloat(std::string_view name) const {
    return IsEmission(name) ? emission : 0.0f;
}

}  // namespace Platform
