#pragma once

#include "core/Prelude.h"
#include "platform/scene/Scenes.h"

namespace Corvid {

/// The scenes by build index.
namespace SceneIndex {
inline constexpr int kSplash = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kGame = 2;
inline constexpr int kLoading = 3;
}  // namespace SceneIndex

/// Runs the loading scene, through which the other scenes are reached.
class LoadingManager : public Component {
public:
    static inline int sceneToLoad = -1;
    static inline int loadingSceneIndex = SceneIndex::kLoading;

    Ref<Image> loadingIcon, loadingDoneIcon;  ///< Optional.
    Ref<Text> loadingText;
    Ref<Image> progressBar;
    Ref<Image> fadeOverlay;
    Ref<AudioListener> audioListener;
    float waitOnLoadEnd = 0.25f;  ///< Seconds.
    float fadeDuration = 0.25f;
    LoadMode loadSceneMode = LoadMode::Single;

    static void LoadScene(int levelNum);

private:
    void OnStart() override;
    Routine LoadAsync(int levelNum);
    Routine FadeOverlay(float alpha);
    void ShowState(bool complete);
};

}  // namespace Corvid
