/*
 * Shows a loading screen while the next scene is built. LoadScene notes the target and opens the
 * loading scene, where OnStart reads it and runs LoadAsync. That uncovers the screen, fills the
 * bar, shows completion, covers the screen again and lets the new scene take over.
 */
#include "core/services/LoadingManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Corvid {

void LoadingManager::LoadScene(int levelNum) {
    sceneToLoad = levelNum;
    Scenes::Load(loadingSceneIndex);
}

void LoadingManager::OnStart() {
    // A negative index means that no scene has been asked for.
    if (sceneToLoad < 0) return;
    fadeOverlay->Self().SetActive(true);
    Start(LoadAsync(sceneToLoad));
}

Routine LoadingManager::LoadAsync(int levelNum) {
    const std::string currentScene = Scenes::ActiveName();
    const bool single = loadSceneMode == LoadMode::Single;
    ShowState(false);
    co_await NextFrame();

    // Building a stage holds a frame up, so let the screen come in first.
    co_await FadeOverlay(0.0f);
    const auto operation = Scenes::LoadInStages(levelNum, loadSceneMode);
    // In single mode the new scene would replace this one at once, before the completed state and
    // the last fade are seen, so its activation waits.
    operation->allowActivation = !single;
    // With activation held back, the wait ends at `kBuilt` instead of `isDone`.
    while (single ? operation->progress < SceneLoad::kBuilt : !operation->isDone) {
        progressBar->fillAmount = operation->progress;
        co_await NextFrame();
    }

    if (!single) audioListener->SetEnabled(false);
    ShowState(true);
    co_await GameSeconds(waitOnLoadEnd);
    co_await FadeOverlay(1.0f);
    operation->allowActivation = true;
    // A scene added beside this one does not replace it, so the loading scene is unloaded by the
    // name read at the start.
    if (!single) Scenes::Unload(currentScene);
}

Routine LoadingManager::FadeOverlay(float alpha) {
    while (fadeOverlay->color.a != alpha) {
        // Runs on real time: with a `fadeDuration` of 0.5, a frame of 0.1 seconds moves the alpha
        // by 0.2. MoveTowards stops exactly on the target, which ends the loop.
        fadeOverlay->color.a = MoveTowards(fadeOverlay->color.a, alpha, Time::RealDelta() / fadeDuration);
        co_await NextFrame();
    }
}

void LoadingManager::ShowState(bool complete) {
    if (loadingIcon) loadingIcon->Self().SetActive(!complete);
    if (loadingDoneIcon) loadingDoneIcon->Self().SetActive(complete);
    progressBar->fillAmount = complete ? 1.0f : 0.0f;
    loadingText->text = complete ? "Complete" : "Loading...";
}

}  // namespace Corvid
