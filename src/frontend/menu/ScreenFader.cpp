/*
 * Takes the splash from the consent question to the main menu. OnStart either waits for an answer
 * on the privacy panel or goes straight on, and both ways lead to BeginFade. That starts the fade
 * and schedules the message that turns it round, after which OnFrame leaves once the image has all
 * but vanished.
 */
#include "frontend/menu/ScreenFader.h"

#include "core/progress/ProfileKeys.h"
#include "core/services/LoadingManager.h"
#include "frontend/ads/AdsManager.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"

namespace Corvid {
namespace {

constexpr std::string_view kShowLogo = "ShowLogo";
constexpr float kGone = 0.01f;  ///< Opacity.

Color32 Towards(Color32 color, Color32 goal, float share) {
    for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
        color.*channel = static_cast<std::uint8_t>(Lerp(color.*channel, goal.*channel, share));
    }
    return color;
}

}  // namespace

void ScreenFader::OnStart() {
    image = Self().Need<Image>();
    image->color = colorWhite.ToColor();
    // On a return to the splash, its own hub has given way to the one from before.
    if (!adsm) adsm = AdsManager::Instance;

    // Until an answer comes `go` stays false, so OnFrame does nothing behind the panel.
    if (Store::GetInt(Keys::kPrivacyAnswered) == 0) return panelPrivacy->SetActive(true);
    if (adsm->market != Market::AppStore) adsm->Init(Store::GetInt(Keys::kConsent) != 0);
    BeginFade();
}

void ScreenFader::Answer(bool consent) {
    Store::SetInt(Keys::kPrivacyAnswered, 1);
    Store::SetInt(Keys::kConsent, consent ? 1 : 0);
    adsm->Init(consent);
    BeginFade();
}

void ScreenFader::BeginFade() {
    go = true;
    // The delay is counted from here, so time spent on the privacy panel does not shorten the
    // logo's.
    CallAfter(showLogoDelay, kShowLogo);
    panelPrivacy->SetActive(false);
}

void ScreenFader::OnMessage(const Message& message) {
    if (message.name == kShowLogo) ShowLogo();
}

void ScreenFader::OnFrame() {
    if (!go) return;
    image->color = Towards(image->color, up ? colorBlack : colorWhite, fadeSpeed * Time::Now()).ToColor();
    // An alpha byte of 2 passes, being about 0.008, while 3 is about 0.012 and does not. The level
    // name only permits leaving; the scene is fixed below.
    if (up || image->color.a > kGone || nextLevelName.empty()) return;
    // Cleared so that the main menu is requested only once.
    go = false;
    LoadingManager::LoadScene(SceneIndex::kMainMenu);
}

}  // namespace Corvid
