#pragma once

#include "platform/scene/Object.h"

/// What the services show over any scene. Each is added to a canvas that outlives the scenes, and opens by itself.
namespace Corvid::Content {

/// The full-screen card of the ad networks: a playing tip with a countdown.
void AddAdCard(Platform::Object& screen);

/// The achievements and the leaderboards.
void AddGamesScreens(Platform::Object& screen);

/// Tells of the application's notices and of achievements as they are unlocked, one after the other.
void AddToast(Platform::Object& screen);

}  // namespace Corvid::Content
