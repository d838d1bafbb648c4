/*
 * Holds the shared colours as compile-time constants, grouped by where they belong: walls, ground,
 * light, screens and materials. Each is written as a red, green and blue hex number and can serve
 * in default arguments, as kAccent does for the mission markers. The constants are inline, so the
 * files that include this header share one definition, and changing a number here recolours
 * whatever names it.
 */
#pragma once

#include "platform/math/Color.h"

/// The colours that make everything look like one world.
namespace Corvid::Content::Palette {

using Platform::Color;

// Walls.
inline constexpr Color kCream = Color::Hex(0xF2E3C6);
inline constexpr Color kTerracotta = Color::Hex(0xD9785B);
inline constexpr Color kOchre = Color::Hex(0xE8B04B);
inline constexpr Color kSage = Color::Hex(0x9DB58A);
inline constexpr Color kTeal = Color::Hex(0x4F9DA6);
inline constexpr Color kBrick = Color::Hex(0xA8503F);
inline constexpr Color kSlate = Color::Hex(0x6C7A93);
// Used on screens too, behind a speaker's portrait and behind the gun in a range room, so a new
// shade for walls shows there as well.
inline constexpr Color kGlass = Color::Hex(0x7FB6D9);

// Ground.
inline constexpr Color kAsphalt = Color::Hex(0x454A56);
inline constexpr Color kPaving = Color::Hex(0xCFC8BA);
inline constexpr Color kGrass = Color::Hex(0x7DB35B);
inline constexpr Color kSand = Color::Hex(0xEED9A4);
inline constexpr Color kShallows = Color::Hex(0x4CC3C7);
inline constexpr Color kDeepSea = Color::Hex(0x1F6FA8);

// Light.
inline constexpr Color kSun = Color::Hex(0xFFF0D0);
inline constexpr Color kShade = Color::Hex(0x8FA6D6);
inline constexpr Color kHorizon = Color::Hex(0xCFE6F5);
inline constexpr Color kZenith = Color::Hex(0x4A94E0);
inline constexpr Color kDusk = Color::Hex(0xFF9A62);
inline constexpr Color kNight = Color::Hex(0x1B2447);
inline constexpr Color kWindows = Color::Hex(0xFFD58A);

// Screens.
inline constexpr Color kPanel = Color::Hex(0x141A26, 0.88f);
inline constexpr Color kText = Color::Hex(0xF5F7FA);
inline constexpr Color kAccent = Color::Hex(0xFFB627);
inline constexpr Color kMoney = Color::Hex(0x5FD38D);
// AddBoundary takes this shade directly and has no colour argument to override it.
inline constexpr Color kDanger = Color::Hex(0xF0524F);
inline constexpr Color kArmour = Color::Hex(0x4DA8FF);

// Stuff that things are made of.
inline constexpr Color kChalk = Color::Hex(0xF7F4EC);
inline constexpr Color kConcrete = Color::Hex(0xB4B2AE);
inline constexpr Color kSteel = Color::Hex(0x9AA5B1);
inline constexpr Color kIron = Color::Hex(0x333A47);
inline constexpr Color kRubber = Color::Hex(0x23252B);
inline constexpr Color kWood = Color::Hex(0xB07F52);
inline constexpr Color kBark = Color::Hex(0x7A5A43);
inline constexpr Color kLeaf = Color::Hex(0x5A9E4B);
inline constexpr Color kOlive = Color::Hex(0x6B7547);

}  // namespace Corvid::Content::Palette
