#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The widgets of a settings screen, in the game and in the main menu.
struct SettingsWidgets {
    Ref<Dropdown> graph;
    Ref<Slider> sens, music, SFX, vehTraf, humTraf, rend;

    /// Each shows its stored value, as far as its range allows.
    void ShowStored() const;
};

/// Applies the player's options to the game scene, and edits them from its panel. Sensitivity and levels act at once,
/// and the rest when the panel is saved.
class Settings : public Component, public SettingsWidgets {
public:
    Ref<CameraHandler> camHandler;
    Ref<Object> settings;  ///< The panel.
    Refs<Camera> cam;      ///< Those that the render distance holds for.

    void Init();
    void OpenSettings();
    void SaveChange();
    void Cancel();

    void TouchSensitivity(float f);
    void SFXVolume(float f);
    void MusicVolume(float f);
    void GraphLevel(int value);
    void RenderDistance(float f);
    void TrafficVehicle(float i);
    void TrafficPeople(float i);

    // What the widgets of those four call as they move: nothing changes until the panel is saved.
    void GraphLevelBtn(int /*value*/) {}
    void RenderDistanceBtn(float /*f*/) {}
    void TrafficVehicleBtn(float /*i*/) {}
    void TrafficPeopleBtn(float /*i*/) {}

    /// Brings back the game's sounds after the pause menu has muted them.
    void SFXVolumeInGame();

private:
    void OnStart() override;
    void ShowPanel(bool show);
    void SetCullDistance(float metres);

    float SFXvolume = 0.0f;

    // As they were when the panel was opened.
    float mVehTraf = 0.0f;
    float mHumTraf = 0.0f;
    float mRend = 0.0f;
    int mGraph = 0;
};

}  // namespace Corvid
