/*
 * Builds the services object, with the advertising hub and its canvases, and then the splash
 * screen. Control passes to the ScreenFader on the logo, which is given the hub, the privacy
 * panel, both answers to the prompt and the name of the next scene. That name has to match one
 * given to Scenes::Register.
 */
#include "content/scenes/MenuScenes.h"
#include "content/screens/menus/Prompts.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/screens/theme/Scenery.h"
#include "frontend/menu/ScreenFader.h"
#include "frontend/services/SocialInstance.h"
#include "platform/ui/Canvas.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr float kAdInterval = 15.0f * 60.0f;  ///< Seconds of play between interstitials, at the least.

/// Has everything on and below its object as opaque as the image there.
class FadesWithImage : public Component {
    // Copies the alpha late in the frame, to follow a colour set earlier in it. An image at 0.5
    // puts the wordmark below it at 0.5 too.
    void OnLateFrame() override { Self().Need<CanvasGroup>().alpha = Self().Need<Image>().color.a; }
};

AdsManager& AddHub(Market market) {
    Object& root = Object::Create("Services");
    AdsManager& hub = root.Add<AdsManager>();
    hub.market = market;
    hub.adcolony_GP = hub.adcolony_Amazon = hub.adcolony_AppStore = {"corvid-city", "interstitial", "rewarded"};
    hub.adsInMainMenu = hub.adsAtMissionEnd = true;
    hub.delayBetweenAds = kAdInterval;
    root.Add<SocialInstance>();

    Object& screen = root.AddChild("Service screens").Add<Canvas>(Order::kServices).Self();
    AddGamesScreens(screen);
    AddAdCard(screen);
    AddToast(root.AddChild("Toasts").Add<Canvas>(Order::kToast).Self());
    return hub;
}

}  // namespace

SceneBuild BuildSplashScene(Market market) {
    AdsManager& hub = AddHub(market);
    Object& screen = Curtain(Screen("Splash screen", Order::kMenu), "Splash");
    screen.SetActive(true);
    Skyline(screen);

    Object& logo = Picture(screen, "Logo", Centre({320.0f, 320.0f}, {0.0f, 130.0f}), Emblem()).Self();
    Wordmark(logo, Bottom(-116.0f, {700.0f, 100.0f}), 92.0f, false);
    logo.Add<CanvasGroup>();
    // Works on the Image and the CanvasGroup of its own object, so it belongs on the logo itself
    // and not on a child.
    logo.Add<FadesWithImage>();

    const Prompt privacy = AddPrivacyPrompt(screen);
    ScreenFader& fader = logo.Add<ScreenFader>();
    fader.nextLevelName = "MainMenu";
    fader.panelPrivacy = privacy.modal.root;
    fader.adsm = hub;
    OnClick(privacy.yes, fader, &ScreenFader::Accept);
    OnClick(privacy.no, fader, &ScreenFader::Renouncement);
    // Nothing is yielded here, and this statement is what makes the function a coroutine. Without
    // it a SceneBuild would have to be returned by hand.
    co_return;
}

}  // namespace Corvid::Content
