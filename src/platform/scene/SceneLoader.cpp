/*
 * Records requests and carries them out in EndFrame: unloads first, then the newest order, then
 * the stages of the build. A scene under construction has its own number and keeps its components
 * asleep until Activate swaps it in and wakes them. The requester follows along through the
 * SceneLoad that it shares with the order.
 */
#include "platform/scene/SceneLoader.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/base/Log.h"
#include "platform/time/Clock.h"

namespace Platform {
namespace {

/// Building a scene frees much of what it used, in pieces scattered through the heap that the allocator keeps. They
/// go back to the system before the scene's first frames claim memory of their own, in pieces too large for them.
void ReturnFreedPages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

// One order is kept, so a later request in the same frame replaces the earlier one. A bad index
// leaves a waiting order in place and returns a status that is never done.
std::shared_ptr<SceneLoad> SceneLoader::Request(int index, LoadMode mode, bool inStages) {
    auto status = std::make_shared<SceneLoad>();
    if (index < 0 || index >= std::ssize(definitions)) {
        Log::Error("There is no scene {}", index);
    } else {
        next_ = Order{index, mode, inStages, status};
    }
    return status;
}

int SceneLoader::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(definitions, name, &Definition::name);
    return found == definitions.end() ? -1 : static_cast<int>(found - definitions.begin());
}

void SceneLoader::EndFrame() {
    for (const int index : std::exchange(unloads_, {})) UnloadNow(index);
    if (next_) Begin(*std::exchange(next_, std::nullopt));
    if (!building_) return;

    // Without inStages every stage runs in this call. With it the return follows even the last
    // stage, so activation comes at the end of a later frame.
    while (!building_->build.IsDone()) {
        RunStage();
        if (building_->order.inStages) return;
    }
    if (building_->order.status->allowActivation) Activate();
}

void SceneLoader::Begin(Order order) {
    World& world = World::Get();
    // The objects of an unfinished scene go while its number is still known; emplace below then
    // destroys its coroutine.
    if (building_) world.Unload([&](int scene) { return scene == building_->scene; });
    world.heldScene = ++lastScene_;
    const int index = order.index;
    building_.emplace(std::move(order), lastScene_, definitions[index].build());
}

void SceneLoader::RunStage() {
    World& world = World::Get();
    // Objects made by the stage must land in the scene being built, so it stands in as the active
    // one until the stage returns.
    const int activeScene = std::exchange(world.activeScene, building_->scene);
    world.OpenWiring();
    building_->build.RunStage();
    // Unlike CloseWiring, this wakes nothing: the components of all stages gather in asleep until
    // Activate.
    world.SuspendWiring(building_->asleep);
    world.activeScene = activeScene;
    // A stage that yields 0.5 shows as 0.45, and a finished build as 0.9.
    building_->order.status->progress = building_->build.Progress() * SceneLoad::kBuilt;
}

void SceneLoader::Activate() {
    World& world = World::Get();
    const Building built = std::move(*building_);
    building_.reset();

    if (built.order.mode == LoadMode::Single) {
        world.Unload([&](int scene) { return scene != built.scene && scene != World::kKeptScene; });
        loaded_.clear();
        world.activeScene = built.scene;
        Clock::Get().MarkSceneLoad();
        if (onReplaced) onReplaced();
    }
    // After a Single load the list was cleared, so this entry is the first and therefore the
    // active one. An Additive scene goes behind those already loaded.
    loaded_.push_back({built.order.index, built.scene});
    world.heldScene = World::kNoScene;
    ReturnFreedPages();
    built.order.status->progress = 1.0f;
    built.order.status->isDone = true;
    // Waking comes last, so the hooks find the scene listed, no longer held back, and its status
    // done.
    world.Wake(built.asleep);
}

void SceneLoader::UnloadNow(int index) {
    const auto found = std::ranges::find(loaded_, index, &Loaded::index);
    // The last loaded scene stays, and an index of -1 from an unknown name matches nothing.
    if (found == loaded_.end() || loaded_.size() == 1) return;
    const int unloaded = found->scene;
    loaded_.erase(found);
    World::Get().Unload([unloaded](int scene) { return scene == unloaded; });
    World::Get().activeScene = loaded_.front().scene;
}

namespace Scenes {

void Register(std::string name, std::function<SceneBuild()> build) {
    SceneLoader::Get().definitions.push_back({std::move(name), std::move(build)});
}

void Load(int index) {
    SceneLoader::Get().Request(index, LoadMode::Single, false);
}

void Load(std::string_view name) {
    Load(SceneLoader::Get().IndexOf(name));
}

std::shared_ptr<SceneLoad> LoadInStages(int index, LoadMode mode) {
    return SceneLoader::Get().Request(index, mode, true);
}

void Unload(std::string_view name) {
    SceneLoader::Get().RequestUnload(SceneLoader::Get().IndexOf(name));
}

int ActiveIndex() {
    return SceneLoader::Get().ActiveIndex();
}

std::string ActiveName() {
    return ActiveIndex() < 0 ? "" : SceneLoader::Get().definitions[ActiveIndex()].name;
}

bool IsUnloading() {
    return World::Get().IsUnloading();
}

void KeepAcrossLoads(Object& object) {
    World::Get().MoveToScene(object.Root(), World::kKeptScene);
}

}  // namespace Scenes
}  // namespace Platform
