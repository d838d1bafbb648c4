#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/SceneBuild.h"

namespace Platform {

class Object;

enum class LoadMode { Single, Additive };

/// A scene being built in stages, one a frame.
struct SceneLoad {
    static constexpr float kBuilt = 0.9f;

    bool allowActivation = true;  ///< Clear it to hold the finished scene back.
    float progress = 0.0f;        ///< Up to kBuilt while building, and 1 once the scene is active.
    bool isDone = false;
};

/// Scenes change at the end of a frame. A new load replaces one that is still under way.
namespace Scenes {

/// Gives the scene the next build index, from 0.
void Register(std::string name, std::function<SceneBuild()> build);

/// Replaces the loaded scenes, all in one frame. An unknown scene is logged and nothing changes.
void Load(int index);
void Load(std::string_view name);

std::shared_ptr<SceneLoad> LoadInStages(int index, LoadMode mode = LoadMode::Single);

/// Takes one of several loaded scenes away.
void Unload(std::string_view name);

/// The scene that new objects go to; -1 and empty before the first load.
int ActiveIndex();
std::string ActiveName();

/// True inside the OnDisable and OnDestroy calls of a scene that is going away.
bool IsUnloading();

/// The root of `object` stays when scenes are replaced.
void KeepAcrossLoads(Object& object);

}  // namespace Scenes
}  // namespace Platform
