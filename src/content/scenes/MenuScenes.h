#pragma once

#include "frontend/ads/AdsManager.h"
#include "platform/scene/SceneBuild.h"

namespace Corvid::Content {

/// Also makes what outlives every scene: the advertising hub, the games service and their screens.
SceneBuild BuildSplashScene(Market market);

SceneBuild BuildMainMenuScene();
SceneBuild BuildLoadingScene();

}  // namespace Corvid::Content
