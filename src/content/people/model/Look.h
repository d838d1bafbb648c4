#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"

namespace Corvid::Content {

using namespace Platform;

/// Half widths and depths in metres.
struct Physique {
    float shoulders = 0.2f;  ///< From the middle to the arm.
    float chest = 0.178f;
    float waist = 0.148f;
    float hips = 0.165f;
    float bust = 0.0f;   ///< Added to the front.
    float belly = 0.0f;  ///< Likewise.
    float limbs = 1.0f;  ///< Times the usual thickness.
    float size = 1.0f;   ///< Of the whole model.
    bool female = false;
};

enum class Hair { Bald, Crop, Quiff, Balding, Afro, Mohawk, Bob, Long, Ponytail, Bun };

/// What a mesh has beside the body and its plain clothes.
namespace Wear {
enum : std::uint32_t {
    kJacket = 1 << 0,
    kTie = 1 << 1,
    kSkirt = 1 << 2,
    kVest = 1 << 3,
    kBackpack = 1 << 4,
    kBelt = 1 << 5,
    kBadge = 1 << 6,
    kBoots = 1 << 7,
    kStripe = 1 << 8,
    kCap = 1 << 9,
    kBrimHat = 1 << 10,
    kPeakedCap = 1 << 11,
    kHelmet = 1 << 12,
    kBeanie = 1 << 13,
    kShades = 1 << 14,
    kBeard = 1 << 15,
    kMask = 1 << 16,
    kEmblem = 1 << 17,
};
}

/// Everything that decides a person's mesh.
struct Figure {
    Physique physique;
    Hair hair = Hair::Crop;
    std::uint32_t wear = 0;
};

/// The entries of a person's palette.
enum class Tint {
    Skin = 1,
    Hair,
    Top,
    UpperSleeve,
    LowerSleeve,
    Thighs,
    Shins,
    Shoes,
    Shirt,
    Jacket,
    Vest,
    Hat,
    Cap,
    Trim,
    Shades
};

/// How far sleeves or trousers reach.
enum class Reach { None, Half, Full };

/// A person's colours, as 0xRRGGBB. An extra that the mesh has is hidden while its colour is kNotWorn.
struct Wardrobe {
    static constexpr std::uint32_t kNotWorn = 0xFF000000;

    std::uint32_t skin = 0;
    std::uint32_t hair = 0;
    std::uint32_t top = 0;
    Reach sleeves = Reach::Full;
    std::uint32_t trousers = 0;
    Reach legs = Reach::Full;
    std::uint32_t shoes = 0;
    std::uint32_t shirt = kNotWorn;  ///< Shows when `top` is a jacket.
    std::uint32_t vest = kNotWorn;   ///< And the backpack.
    std::uint32_t hat = kNotWorn;
    std::uint32_t cap = kNotWorn;
    std::uint32_t trim = kNotWorn;  ///< Tie, skirt, stripe, mask and emblem.
    std::uint32_t shades = kNotWorn;

    /// In the order of Tint.
    std::vector<Color> Palette() const;
};

struct Look {
    Figure figure;
    Wardrobe wardrobe;
};

}  // namespace Corvid::Content
