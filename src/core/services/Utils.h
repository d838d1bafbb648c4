#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Small operations for buttons to call.
class Utils : public Component {
public:
    /// Asks for an interstitial, and loads the scene five seconds later.
    void LoadScene(std::string name);
    void RateGame();
    void OpenUrl(std::string_view url);
    void OpenGameUrl();
    void Analytics(std::string_view name);
    void ShowAds(int num);
    void Quit();

private:
    Routine LoadSceneWithDelay(std::string name);
};

}  // namespace Corvid
