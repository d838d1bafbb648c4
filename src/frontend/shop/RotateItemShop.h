#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The turntable of a shop's preview.
class RotateItemShop : public Component {
public:
    static constexpr const char* kAxis = "CNShopX";  ///< Degrees.

private:
    void OnCreate() override { offset = Self().Rotation(); }
    void OnEnable() override;
    void OnFrame() override;

    float lookAngle = 90.0f;  ///< Degrees about the vertical.
    Quat offset;
};

}  // namespace Corvid
