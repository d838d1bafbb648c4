#pragma once

#include "core/services/Settings.h"

namespace Corvid::MainMenu {

/// The main menu's settings screen. Every change is stored at once.
class SettingsMenu : public Component, public SettingsWidgets {
public:
    void GraphLevel(int value);
    void RenderDistance(float metres);
    void TrafficVehicle(float count);
    void TrafficPeople(float count);
    void SFXVolume(float decibels);
    void MusicVolume(float decibels);
    void TouchSensitivity(float value);

private:
    void OnStart() override;
};

}  // namespace Corvid::MainMenu
