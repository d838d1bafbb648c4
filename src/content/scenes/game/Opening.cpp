/*
 * Prepares the opening flight as an inactive rig with its own camera, listener, titles and
 * animator, and gives the animator to the PlayerManager. The flight is worked out beforehand: two
 * curves, one for the place and one for the point looked at, are sampled into keys of a single
 * clip. The clip finds its targets by path, so the names of the camera, the logo and the black
 * plate must match those in the tracks.
 */
#include "content/scenes/game/GameScene.h"
#include "content/screens/theme/Theme.h"
#include "core/character/StatesManager.h"
#include "core/hub/Layer.h"
#include "core/progress/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr float kLength = PlayerManager::kCinematicLength;
constexpr int kKeys = 120;
constexpr float kViewDistance = 330.0f;  ///< Metres.
constexpr float kBarHeight = 64.0f;

// Two curves of four points each, in the space of the player's own camera: it flies in over the roofs with the towers
// of downtown ahead, swings round the clock, and sinks into that camera's place.
constexpr Vec3 kFlight[] = {{-120.0f, 62.0f, 70.0f}, {-60.0f, 48.0f, -10.0f}, {-6.0f, 26.0f, -26.0f}, kZero};
constexpr Vec3 kGaze[] = {{60.0f, 20.0f, 10.0f}, {30.0f, 16.0f, 40.0f}, {4.0f, 14.0f, 40.0f}, {0.0f, 0.0f, 30.0f}};

// Finds a point on a cubic curve by repeated interpolation. It starts at p[0], ends at p[3], and
// is only drawn towards the two between. Halfway along kFlight it gives -39.75, 35.5, -4.75.
Vec3 Bezier(const Vec3 (&p)[4], float t) {
    const Vec3 middle = Lerp(p[1], p[2], t);
    return Lerp(Lerp(Lerp(p[0], p[1], t), middle, t), Lerp(middle, Lerp(p[2], p[3], t), t), t);
}

void SetAlpha(Object& object, float alpha) {
    object.Need<Widget>().emphasis.alpha = alpha;
}

AnimClip Flight() {
    std::vector<TrackKey> places, turns;
    // Runs up to and including kKeys, which makes 121 keys, with the last exactly at kLength.
    for (int key = 0; key <= kKeys; ++key) {
        const float share = static_cast<float>(key) / kKeys;
        // Under way from the first frame, and at rest in the last.
        const float along = Lerp(Eased(Ease::Out, share), Eased(Ease::Smooth, share), 0.6f);
        const Vec3 place = Bezier(kFlight, along);
        const Vec3 sight = Bezier(kGaze, along) - place;
        // Linear between keys, because the easing is already in the sampled positions; easing
        // again would slow the camera at each key.
        places.emplace_back(share * kLength, place, Ease::Linear);
        // A level line of sight is 90 degrees from up and gives a pitch of 0. The last key looks
        // from the origin to 0, 0, 30, so it ends with no turn relative to the player's camera.
        turns.emplace_back(share * kLength, Vec3{Angle(sight, kUp) - 90.0f, YawOf(sight), 0.0f}, Ease::Linear);
    }
    return AnimClip()
        .Move("Camera", places)
        .Turn("Camera", turns)
        .Drive("Titles/Logo", SetAlpha, {{0.8f, 0.0f}, {1.6f, 1.0f}, {4.0f, 1.0f}, {4.8f, 0.0f}})
        .Scale("Titles/Logo", {{0.8f, 0.94f}, {4.8f, 1.04f, Ease::Linear}})
        .Drive("Titles/Black", SetAlpha, {{0.0f, 1.0f}, {0.7f, 0.0f}, {kLength - 0.35f, 0.0f}, {kLength, 1.0f}});
}

void AddTitles(Object& rig) {
    Object& titles = rig.AddChild("Titles").Add<Canvas>(Order::kHud).Self();
    Plate(titles, "Bar", TopBand(0.0f, kBarHeight), kBlack);
    Plate(titles, "Bar", BottomBand(0.0f, kBarHeight), kBlack);
    Object& logo = Box(titles, "Logo", Centre({640.0f, 130.0f}, {0.0f, -150.0f}));
    Picture(logo, "Bird", LeftBand(0.0f, 130.0f), Art("logo"));
    Label(logo, "Name", Inset(146.0f, 0.0f, 0.0f, 0.0f), "Corvid City", kTitle.Sized(96.0f).Left().Outlined(4.0f));
    // Added after the bars and the logo, to cover them when it fades in.
    Plate(titles, "Black", Fill(), kBlack);
}

}  // namespace

void AddOpening(GameScene& scene) {
    Object& rig = Object::Create("Opening", scene.camera->Self().WorldPose());
    // Keeps this second gameplay camera and its listener out of play until the rig is switched on.
    rig.SetActive(false);
    Camera& camera = rig.AddChild("Camera").Add<Camera>();
    camera.gameplay = true;
    // The same field of view and mask as the player's camera, so the picture doesn't jump when the
    // flight ends in its place.
    camera.fieldOfView = scene.camera->fieldOfView;
    camera.cullingMask = scene.camera->cullingMask;
    camera.cullDistances.fill(kViewDistance);
    // Takes kBack out of the limit that the line above sets for every layer, so it has to come
    // after it.
    camera.cullDistances[Layer::kBack] = 0.0f;
    camera.Self().Add<AudioListener>();
    AddTitles(rig);

    scene.progress->cinematic = true;
    scene.progress->cinema = rig.Add<Animator>(MakeController({{.states = {{"Start", Flight()}}}}));
}

}  // namespace Corvid::Content
