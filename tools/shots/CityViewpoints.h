#pragma once

#include "platform/math/Vec3.h"

namespace Shots {

struct Viewpoint {
    const char* name;
    Platform::Vec3 from;
    Platform::Vec3 at;
    float hour = 12.0f;
    float renderDistance = 170.0f;
};

inline constexpr Viewpoint kCityViewpoints[] = {
    {"downtown", {84, 9.5f, -98}, {120, 22, -20}},
    {"old-town", {-214, 9.3f, -72}, {-250, 15, -34}},
    {"suburb", {-300, 9.5f, 178}, {-370, 10, 196}},
    {"harbour", {474, 10, -225}, {540, 20, -130}},
    {"beach", {110, 9.5f, -470}, {20, 14, -540}},
    {"park", {20, 9.5f, 330}, {0, 16, 200}},
    {"aerial", {-330, 130, -560}, {-20, 0, -150}, 12.0f, 900.0f},
    {"dusk", {-178, 11, -88}, {-150, 17, 20}, 19.0f},
    {"night", {77, 9.5f, -130}, {90, 20, -30}, 23.0f},
    {"city-canal", {-150, 10, -265}, {-172, 10, -150}},
    {"city-lane", {-288, 9.3f, -170}, {-294, 12, -100}},
    {"city-hotels", {-60, 9.5f, -462}, {30, 16, -435}},
    {"city-sheds", {378, 9.5f, -255}, {370, 11, -180}},
    {"city-stadium", {150, 10, 245}, {200, 12, 300}},
    {"city-coast", {-440, 9.5f, -372}, {-440, 14, -420}},
};

}  // namespace Shots
