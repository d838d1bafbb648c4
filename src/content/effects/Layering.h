#pragma once

#include <initializer_list>

#include "content/effects/Effects.h"
#include "content/effects/ParticleArt.h"

// What the effects are put together from.
namespace Corvid::Content {

using Facing = ParticleStyle::Facing;
using ColorKeys = std::vector<ParticleStyle::ColorKey>;

/// Values of a colour key's glow.
inline constexpr float kShining = 0.5f;
inline constexpr float kRadiant = 1.0f;

inline constexpr Color kFireWhite = Color::Hex(0xFFF6C8);
inline constexpr Color kFireYellow = Color::Hex(0xFFD23E);
inline constexpr Color kFireOrange = Color::Hex(0xFF8420);
inline constexpr Color kFireRed = Color::Hex(0xD93A18);
inline constexpr Color kSoot = Color::Hex(0x3A3840);
inline constexpr Color kSmoke = Color::Hex(0x8C8A92);
inline constexpr Color kDust = Color::Hex(0xDDD2BE);
inline constexpr Color kFoam = Color::Hex(0xF2FCFF);

enum class Starts { WhenSwitchedOn, OnPlay };

/// Adds a system for each style: the first leads, and is drawn in front.
ParticleSystem& AddLayers(Object& object, std::initializer_list<ParticleStyle> styles,
                          Starts starts = Starts::WhenSwitchedOn);

/// Lets `system` light its surroundings for `seconds` whenever it starts.
ParticleSystem& WithFlash(ParticleSystem& system, float range, float seconds, Color color = kFireOrange);

/// Appears quickly, and thins out over the rest of its life.
ColorKeys Fading(Color color, float opacity, float glow = 0.0f);

/// From white heat to a red that goes out.
ColorKeys Burning();

/// Swells fast at first, from `start` times its size.
Curve Billowing(float start);

/// Keeps its size, and shrinks away at the end.
Curve Vanishing();

ParticleStyle Sparks(int count, float speed, float cone, Color color = kFireYellow);
ParticleStyle Debris(int count, float speed, float size, MeshPtr mesh, Color color);
ParticleStyle StarFlash(float size, float seconds, Color color = kFireWhite);

/// One burst of dust or smoke that hangs in the air.
ParticleStyle Cloud(int count, float speed, float cone, float size, float seconds, Color color, float opacity);

/// `style` at a steady rate in place of its burst.
ParticleStyle Streaming(ParticleStyle style, float rate, float seconds = kInfinity);

}  // namespace Corvid::Content
