/*
 * Registers the four scene builders by name; Splash goes through a lambda because its builder
 * takes the market, captured by value to outlive this call.
 */
#include "content/scenes/Scenes.h"

#include "content/scenes/MenuScenes.h"
#include "content/scenes/game/GameScene.h"
#include "platform/scene/Scenes.h"

namespace Corvid::Content {

void RegisterScenes(Market market) {
    Scenes::Register("Splash", [market] { return BuildSplashScene(market); });
    Scenes::Register("MainMenu", BuildMainMenuScene);
    Scenes::Register("Game", BuildGameScene);
    Scenes::Register("Loading", BuildLoadingScene);
}

}  // namespace Corvid::Content
