/*
 * Moves the player's options between the store, the widgets and the running game. Init fills the
 * widgets from the store and applies what they then hold. OnStart takes the sound levels from the
 * same widgets, so Init has to come first for the stored levels to count. Later, sensitivity and
 * volume are applied and stored at once, while quality, render distance and traffic wait for
 * SaveChange. OpenSettings remembers those four, so that Cancel can put their widgets back.
 */
#include "core/services/Settings.h"

#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/services/AudioManager.h"
#include "core/services/SettingsKeys.h"
#include "frontend/services/AnalyticsEvent.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Find.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace Corvid {

void SettingsWidgets::ShowStored() const {
    sens->SetValue(SettingsKeys::kSensitivity.Read());
    vehTraf->SetValue(static_cast<float>(SettingsKeys::kVehicles.Read()));
    humTraf->SetValue(static_cast<float>(SettingsKeys::kPeople.Read()));
    rend->SetValue(SettingsKeys::kRenderDistance.Read());
    // An index outside the levels is pulled to the nearest one before the dropdown gets it: -1
    // becomes 0, and one too high becomes the last level.
    graph->SetValue(std::clamp(SettingsKeys::kQuality.Read(), 0, Graphics::kQualityLevels - 1));
    SFX->SetValue(SettingsKeys::kEffects.Read());
    music->SetValue(SettingsKeys::kMusic.Read());
}

// Read back from the widgets, whose ranges keep a damaged profile's values within reason.
void Settings::Init() {
    ShowStored();
    camHandler->rotateSpeed = sens->Value();
    GameManager::instance->maxVehicles = TruncateToInt(vehTraf->Value());
    GameManager::instance->maxHumans = TruncateToInt(humTraf->Value());
    SetCullDistance(rend->Value());
    Graphics::SetQuality(graph->Value());
}

void Settings::OnStart() {
    SFXvolume = SFX->Value();
    SFXVolumeInGame();
    Mixer::SetLevel(MixerGroup::UI, SFXvolume);
    Mixer::SetLevel(MixerGroup::Music, music->Value());
}

void Settings::OpenSettings() {
    Analytics::Send(AnalyticsEvent::SETTINGS_BTN);
    // Sensitivity and the sound levels are left out, since they are applied as they move and
    // Cancel does not undo them.
    mVehTraf = vehTraf->Value();
    mHumTraf = humTraf->Value();
    mRend = rend->Value();
    mGraph = graph->Value();
    ShowPanel(true);
}

void Settings::SaveChange() {
    GraphLevel(graph->Value());
    RenderDistance(rend->Value());
    TrafficVehicle(vehTraf->Value());
    TrafficPeople(humTraf->Value());
    ShowPanel(false);
}

void Settings::Cancel() {
    // Resetting the widgets is enough, as moving them has applied nothing yet.
    graph->SetValue(mGraph);
    rend->SetValue(mRend);
    humTraf->SetValue(mHumTraf);
    vehTraf->SetValue(mVehTraf);
    ShowPanel(false);
}

void Settings::ShowPanel(bool show) {
    settings->SetActive(show);
    AudioManager::inst->Click();
}

void Settings::TouchSensitivity(float f) {
    camHandler->rotateSpeed = f;
    SettingsKeys::kSensitivity.Write(f);
}

void Settings::SFXVolume(float f) {
    SFXvolume = f;
    SettingsKeys::kEffects.Write(f);
    // The SFX group is left alone here and gets the remembered level when SFXVolumeInGame is next
    // called.
    Mixer::SetLevel(MixerGroup::UI, f);
}

void Settings::MusicVolume(float f) {
    Mixer::SetLevel(MixerGroup::Music, f);
    SettingsKeys::kMusic.Write(f);
}

void Settings::SFXVolumeInGame() {
    Mixer::SetLevel(MixerGroup::SFX, SFXvolume);
}

void Settings::GraphLevel(int value) {
    Graphics::SetQuality(value);
    SettingsKeys::kQuality.Write(value);
    for (StatesManager* character : FindAllByType<StatesManager>()) ShowBlobShadow(*character);
}

void Settings::RenderDistance(float f) {
    SetCullDistance(f);
    SettingsKeys::kRenderDistance.Write(f);
}

void Settings::SetCullDistance(float metres) {
    for (const auto& camera : cam) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            // The kBack layer keeps its own distance, whatever the player picks.
            if (layer != Layer::kBack) camera->cullDistances[layer] = metres;
        }
    }
}

void Settings::TrafficVehicle(float i) {
    // The truncated number goes to both the game and the store, so 7.9 means 7 in each.
    SettingsKeys::kVehicles.Write(GameManager::instance->maxVehicles = TruncateToInt(i));
}

void Settings::TrafficPeople(float i) {
    SettingsKeys::kPeople.Write(GameManager::instance->maxHumans = TruncateToInt(i));
}

}  // namespace Corvid
