/*
 * Builds the title scene in stages, reporting a share done after the first two. First comes the
 * street backdrop, which supplies the poses for both the camera and the character. Next come the
 * sky, the sounds and the MenuManager on a single root object, with the character's renderer
 * handed to it. The screens come last, as they are built around a MenuManager whose fields are
 * already filled in.
 */
#include "content/city/City.h"
#include "content/people/PersonModel.h"
#include "content/scenes/MenuScenes.h"
#include "content/screens/menus/MainMenuScreens.h"
#include "content/sky/Sky.h"
#include "content/sound/Sounds.h"
#include "content/weapons/Armoury.h"
#include "core/hub/Layer.h"
#include "core/hub/ResourcesManager.h"
#include "frontend/ads/AdsPeriodically.h"
#include "frontend/menu/MenuCharacter.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/BlobShadow.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

using namespace MainMenu;

constexpr float kHour = 16.0f;
constexpr float kAdPeriod = 10.0f * 60.0f;  ///< Seconds in the menu.

void AddCamera(const Pose& pose) {
    Camera& camera = Object::Create("Camera", pose).Add<Camera>();
    camera.fieldOfView = 46.0f;
    camera.gameplay = true;
    // Leaves out just the kPreview layer, so objects on it don't show up in the street view.
    camera.cullingMask = ~MaskOf(Layer::kPreview);
    camera.Self().Add<AudioListener>();
}

SkinnedMeshRenderer& AddCharacter(const Pose& pose) {
    Object& character = Object::Create("Character", pose * At(kZero, -14.0f));
    character.Add<BlobShadow>(Vec2{0.55f, 0.5f});
    // The box is 1 m tall and centred 0.5 m below the pose, so its top face is level with the
    // character's feet. It takes the pose without the turn given to the character.
    Object::Create("Ground under his feet", pose * At(kUp * -0.5f)).Add<BoxCollider>({.size = {4.0f, 1.0f, 4.0f}});
    BuildPersonModel(character, Role::Player);
    character.Add<RotatePlayer>().speedRotate = -4.0f;
    character.Add<TitleLooking>();
    character.Add<TitleWalk>();
    // The result of the search is dereferenced, so the model has to be built before this point.
    return *character.GetInChildren<SkinnedMeshRenderer>();
}

AudioSource& AddSource(Object& object, Sound sound, MixerGroup group) {
    AudioSource& source = object.Add<AudioSource>();
    source.clip = Clip(sound);
    source.group = group;
    return source;
}

}  // namespace

SceneBuild BuildMainMenuScene() {
    const City::Backdrop street = City::BuildBackdrop();
    // The scene stays at kHour, in the afternoon, so the materials that glow at night are put out
    // here. They are reached through pointers, so whatever uses the same material changes too.
    for (const MaterialPtr& material : street.nightMaterials) material->emission = 0.0f;
    co_yield 0.6f;

    AddCamera(street.camera);
    SetHour(BuildSky(), kHour);
    Object& root = Object::Create("Main menu");
    AudioSource& music = AddSource(root, Sound::Menu, MixerGroup::Music);
    music.loop = music.playOnEnable = true;
    root.Add<AdsPeriodically>().timeToShowAds = kAdPeriod;

    MenuManager& menu = root.Add<MenuManager>();
    menu.click = AddSource(root, Sound::Click, MixerGroup::UI);
    menu.coins = Clip(Sound::Coins);
    menu.rm = Share(ResourcesManager{.all_weapons = PlayerWeapons({})});
    menu.smr = AddCharacter(street.character);
    menu.skines = OutfitMaterials();
    co_yield 0.8f;

    AddMainMenuScreens(menu);
}

}  // namespace Corvid::Content
