#pragma once

#include "frontend/ads/FreeMoneyOffer.h"

namespace Corvid {

class PinchOfZoom;

/// The pause menu, with the game scene's offers of free and double money.
class GameMenu : public Component, public FreeMoneyOffer {
public:
    Ref<Object> menu_UI;
    Ref<PinchOfZoom> pinchOfZoom;
    Ref<Object> bigCam;  ///< Has the Camera that takes the big map's picture.
    Ref<Object> refuseButton;
    Ref<Object> shopButton;
    Ref<Object> shopClosed;  ///< Optional: shown in their place while neither button is.
    Ref<Object> exitPanel;
    Ref<Text> textExit;
    Ref<Object> exitBtn, menuBtn;
    Ref<Object> shopIcon;  ///< Optional: shown while the shop may be used.
    Ref<Text> textCubes;   ///< The hidden targets found.

    /// False also where the scene has none.
    static bool IsOpen();

    void MenuUp();
    void MenuDown();
    void ScreenForMap();

    // Free money.
    void CheckVideo();
    void FreeMoney();
    void CloseFreePanel();

    // Double money.
    void WatchAD();
    void CloseAD();

    /// Asks whether to quit, or else whether to leave for the main menu.
    void OpenExitMenu(bool exit);
    void Exit();
    void MainMenu();

    void OpenAchiv();
    void OpenLeadBoard();

private:
    void OnCreate() override { inst = this; }
    void OnFrame() override;
    Routine CheckInternetConnection();

    static inline Ref<GameMenu> inst;
    RoutineHandle check;
};

}  // namespace Corvid
