/*
 * Gauge colours shared by the health bar and the gear text, so they match.
 */
#pragma once

#include "platform/math/Color.h"

namespace Corvid {

inline constexpr auto kGaugeGreen = Platform::Color::Hex(0x5FD38D);
inline constexpr auto kGaugeYellow = Platform::Color::Hex(0xFFD23F);
inline constexpr auto kGaugeRed = Platform::Color::Hex(0xF0524F);

}  // namespace Corvid
