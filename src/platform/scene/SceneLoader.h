#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"

namespace Platform {

/// What `Scenes` talks to: knows the scenes, builds one when asked, and swaps it in at the end of a frame.
class SceneLoader : public Current<SceneLoader> {
public:
    struct Definition {
        std::string name;
        std::function<SceneBuild()> build;
    };

    std::vector<Definition> definitions;  ///< By build index.

    std::shared_ptr<SceneLoad> Request(int index, LoadMode mode, bool inStages);
    void RequestUnload(int index) { unloads_.push_back(index); }
    int IndexOf(std::string_view name) const;
    int ActiveIndex() const { return loaded_.empty() ? -1 : loaded_.front().index; }

    void EndFrame();

    /// Called whenever the loaded scenes have gone and before their replacement wakes.
    std::function<void()> onReplaced;

private:
    struct Order {
        int index;
        LoadMode mode;
        bool inStages;
        std::shared_ptr<SceneLoad> status;
    };

    struct Building {
        Order order;
        int scene;
        SceneBuild build;
        Refs<Component> asleep;
    };

    struct Loaded {
        int index;
        int scene;
    };

    void Begin(Order order);
    void RunStage();
    void Activate();
    void UnloadNow(int index);

    std::optional<Order> next_;
    std::optional<Building> building_;
    std::vector<Loaded> loaded_;  ///< The first is the active one.
    std::vector<int> unloads_;
    int lastScene_ = World::kFirstScene;
};

}  // namespace Platform
