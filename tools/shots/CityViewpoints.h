/*
 * Lists camera positions with the hour, reach and lowest quality for each; CityViews.cpp turns
 * every row into a view of its own.
 */
#pragma once

#include "platform/math/Vec3.h"

namespace Shots {

struct Viewpoint {
    const char* name;
    Platform::Vec3 from;
    Platform::Vec3 at;
    // A row that stops after `at` gets noon, 170 and quality 0; the aerial one spells out all
    // three.
    float hour = 12.0f;
    float renderDistance = 170.0f;
    // A lower bound: a higher quality already in force stays.
    int leastQuality = 0;
};

inline constexpr Viewpoint kCityViewpoints[] = {
    {"downtown", {134, 9.6f, -78}, {126, 27, 0}},
    {"old-town", {-221, 9.0f, -66}, {-250, 17, -40}},
    {"suburb", {-312, 9.6f, 182}, {-370, 10, 200}},
    {"harbour", {571, 10, -187}, {556, 23, -110}},
    {"beach", {98, 8.6f, -482}, {20, 14, -540}},
    {"park", {-30, 9.6f, 313}, {40, 17, 200}},
    {"aerial", {-170, 120, -680}, {10, 0, -230}, 12.0f, 700.0f, 2},
    {"dusk", {-184, 11.5f, -132}, {-165, 15, -60}, 19.0f},
    {"night", {76, 9.6f, -46}, {104, 22, 20}, 23.0f},
    {"city-canal", {-150, 11, -263}, {-172, 10, -150}},
    {"city-lane", {-288, 9.3f, -170}, {-294, 12, -100}},
    {"city-hotels", {-60, 9.5f, -462}, {30, 16, -435}},
    {"city-sheds", {378, 9.5f, -255}, {370, 11, -180}},
    {"city-stadium", {150, 10, 245}, {200, 12, 300}},
    {"city-coast", {-440, 9.5f, -372}, {-450, 16, -420}},
};

}  // namespace Shots
