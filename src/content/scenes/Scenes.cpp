#include "content/scenes/Scenes.h"

#include "content/scenes/MenuScenes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Scenes.h"

namespace Corvid::Content {
namespace {

using namespace Platform;

SceneBuild BuildOpenSky() {
    Object::Create("Camera", At(kUp * 10.0f)).Add<Camera>().gameplay = true;
    Object::Create("Sun", {kZero, Quat::Euler(50.0f, 150.0f, 0.0f)}).Add<Light>().kind = Light::Kind::Sun;
    co_return;
}

}  // namespace

void RegisterScenes(Market market) {
    Scenes::Register("Splash", [market] { return BuildSplashScene(market); });
    Scenes::Register("MainMenu", BuildMainMenuScene);
    Scenes::Register("Game", BuildOpenSky);
    Scenes::Register("Loading", BuildLoadingScene);
}

}  // namespace Corvid::Content
