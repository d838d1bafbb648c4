/*
 * Stores what the player picks on the settings screen and applies part of it. Quality and sound
 * levels take effect at once, while render distance, traffic and touch sensitivity are only
 * written to their keys. OnStart puts the stored quality and levels back in force.
 */
#include "frontend/menu/SettingsMenu.h"

#include "core/services/SettingsKeys.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Graphics.h"

namespace Corvid::MainMenu {
namespace {

// Interface sounds have no setting of their own here, so both groups must move together.
void SetEffectLevel(float decibels) {
    Mixer::SetLevel(MixerGroup::SFX, decibels);
    Mixer::SetLevel(MixerGroup::UI, decibels);
}

}  // namespace

void SettingsMenu::OnStart() {
    ShowStored();
    Graphics::SetQuality(SettingsKeys::kQuality.Read());
    SetEffectLevel(SettingsKeys::kEffects.Read());
    Mixer::SetLevel(MixerGroup::Music, SettingsKeys::kMusic.Read());
}

void SettingsMenu::GraphLevel(int value) {
    Graphics::SetQuality(value);
    SettingsKeys::kQuality.Write(value);
}

void SettingsMenu::RenderDistance(float metres) {
    SettingsKeys::kRenderDistance.Write(metres);
}

void SettingsMenu::TrafficVehicle(float count) {
    // The widget gives a float but a whole number is stored, with the fraction cut off: 7.9
    // becomes 7.
    SettingsKeys::kVehicles.Write(TruncateToInt(count));
}

void SettingsMenu::TrafficPeople(float count) {
    SettingsKeys::kPeople.Write(TruncateToInt(count));
}

void SettingsMenu::SFXVolume(float decibels) {
    SettingsKeys::kEffects.Write(decibels);
    SetEffectLevel(decibels);
}

void SettingsMenu::MusicVolume(float decibels) {
    Mixer::SetLevel(MixerGroup::Music, decibels);
    SettingsKeys::kMusic.Write(decibels);
}

void SettingsMenu::TouchSensitivity(float value) {
    SettingsKeys::kSensitivity.Write(value);
}

}  // namespace Corvid::MainMenu
