#pragma once

#include "core/Prelude.h"
#include "platform/render/MeshData.h"

namespace Corvid {

class AdsManager;

/// The splash: it asks for consent on the first start, starts the advertising hub, shows the Image on its object for a
/// while and leaves for the main menu.
class ScreenFader : public Component {
public:
    float fadeSpeed = 1.5f;
    float showLogoDelay = 5.0f;  ///< Seconds until the logo goes.
    std::string nextLevelName;   ///< While it is empty the splash never leaves.
    Ref<Object> panelPrivacy;
    Ref<AdsManager> adsm;
    Color32 colorWhite = kWhite.WithAlpha(0.0f);  ///< The logo hidden.
    Color32 colorBlack = kWhite;                  ///< The logo shown.

    void Accept() { Answer(true); }
    void Renouncement() { Answer(false); }
    void ShowLogo() { up = false; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnMessage(const Message& message) override;
    void Answer(bool consent);
    void BeginFade();

    Ref<Image> image;
    bool up = true;   ///< Fading in.
    bool go = false;  ///< The fade runs.
};

}  // namespace Corvid
