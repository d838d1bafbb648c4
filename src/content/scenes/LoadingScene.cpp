/*
 * Builds the loading screen: a backdrop with an emblem, one tip and a progress pill. The
 * LoadingManager sits on the screen object itself and is given pointers to the icons, text, bar
 * and fade that it is to drive, so it must be added before AddProgress.
 */
#include "content/scenes/MenuScenes.h"
#include "content/screens/services/Tips.h"
#include "content/screens/theme/Scenery.h"
#include "core/services/LoadingManager.h"
#include "platform/audio/AudioSource.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

void AddTip(Object& screen) {
    // Fetched once, so that title and text belong to the same tip.
    const Tip& tip = NextTip();
    Label(screen, "Tip title", Centre({700.0f, 50.0f}, {0.0f, 62.0f}), tip.title, kTitle.Sized(40.0f).In(kAccent));
    Label(screen, "Tip", Centre({640.0f, 70.0f}, {0.0f, -4.0f}), tip.text, kBody.Sized(24.0f).Wrapped());
}

void AddProgress(Object& screen, LoadingManager& loading) {
    Object& pill = Plate(screen, "Progress", Bottom(40.0f, {620.0f, 76.0f}), kInk, Image::kRound).Self();
    // Shared by the spinner and the tick, so one can take the other's place without a shift.
    const Place badge = Left(16.0f, {44.0f, 44.0f});
    loading.loadingIcon = Spinner(pill, badge);
    loading.loadingDoneIcon = Plate(pill, "Done", badge, kMoney, Image::kRound);
    Icon(loading.loadingDoneIcon->Self(), Fill(), Symbol::kCheck, 30.0f, kInk);
    loading.loadingText = Label(pill, "State", LeftBand(76.0f, 130.0f), "", kHeading.Sized(26.0f).Left());

    Object& track = Plate(pill, "Track", Right(32.0f, {376.0f, 14.0f}), kRaised, Image::kRound).Self();
    loading.progressBar = Plate(track, "Bar", Fill(), kAccent, Image::kRound);
    // The bar spans the whole track, and progress shows as the part of it that is filled, not as a
    // change of size.
    loading.progressBar->fill = Image::Fill::Horizontal;
}

}  // namespace

SceneBuild BuildLoadingScene() {
    Object& screen = Curtain(Screen("Loading screen", Order::kMenu), "Loading");
    screen.SetActive(true);
    Skyline(screen);
    Picture(screen, "Emblem", Centre({170.0f, 170.0f}, {0.0f, 200.0f}), Emblem());
    AddTip(screen);

    LoadingManager& loading = screen.Add<LoadingManager>();
    loading.audioListener = screen.Add<AudioListener>();
    AddProgress(screen, loading);
    loading.fadeOverlay = Plate(screen, "Fade", Fill(), kNight);
    // Nothing is awaited, but this makes the function a coroutine, which is how it yields a
    // SceneBuild without returning one.
    co_return;
}

}  // namespace Corvid::Content
