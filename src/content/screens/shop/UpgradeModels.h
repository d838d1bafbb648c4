#pragma once

#include "platform/scene/Object.h"

/// What stands for the shop's upgrades. Each is about half a metre across, round its object's origin, and faces +z.
namespace Corvid::Content {

void BuildFirstAidCase(Platform::Object& object);
void BuildVest(Platform::Object& object);
void BuildHeart(Platform::Object& object);
void BuildEnergyCan(Platform::Object& object);

}  // namespace Corvid::Content
