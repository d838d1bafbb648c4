#pragma once

#include "missions/director/RepeatMissions.h"
#include "platform/render/Texture.h"

namespace Corvid::Content {

/// One of Symbol as a picture, in white.
Platform::Sprite SymbolSprite(const char* symbol);
/// One of Symbol, or with null nothing, on a disc of colour with a dark rim.
Platform::Sprite Badge(const char* symbol, Platform::Color color);
/// One of Symbol in white with a dark line round it.
Platform::Sprite OutlinedSymbol(const char* symbol);

/// The one of Symbol that stands for a type of mission.
const char* SymbolOf(RepeatMissions mission);

}  // namespace Corvid::Content
