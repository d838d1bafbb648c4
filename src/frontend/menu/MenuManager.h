#pragma once

#include "frontend/ads/FreeMoneyOffer.h"

namespace Corvid::MainMenu {

/// The main menu.
class MenuManager : public Component, public FreeMoneyOffer {
public:
    static inline Ref<MenuManager> inst;

    Ref<AudioSource> click;
    Ref<Text> buttonText;  ///< On the play button.
    Ref<Object> newGame;   ///< The button that is there once a game has begun.
    std::shared_ptr<const ResourcesManager> rm;
    Ref<Text> money;
    ClipPtr coins;
    Ref<SkinnedMeshRenderer> smr;     ///< The menu's character.
    std::vector<MaterialPtr> skines;  ///< By outfit.
    Ref<Object> stopPanel;
    Ref<Object> privacyPanel;
    Ref<Widget> tipsTarget, itemsTarget;  ///< The shop's tab and item markers.

    void Continue();
    void NewGame();
    void Exit();
    void OpenAchiv();
    void OpenLeadBoard();

    // Free money: the offer, its watch button, and the pay for a finished video.
    void CheckVideo();
    void FreeMoneyButton();
    void FreeMoney();

    // The privacy panel's answers, which count from the next start.
    void Accept() { Answer(true); }
    void Renouncement() { Answer(false); }

    void Click();

    /// Changes the stored money and shows it, with the sound of coins.
    void ChangeMoney(int value);
    void ChangeMaterial(const MaterialPtr& material);
    void CurrentIcon(bool tips, Object& tr);

private:
    void OnCreate() override;
    void Answer(bool consent);
    Routine CheckInternetConnection();

    RoutineHandle check;
};

}  // namespace Corvid::MainMenu
