/*
 * Owns the subsystems and runs them in a set order each frame. Frame opens the clock and input,
 * runs as many steps as the clock grants, and goes on to planning, interface, hooks and animation
 * before it presents. Destroying objects, ending the scene loader's frame and committing the store
 * come last, after all the frame's hooks have run.
 */
#include "platform/app/Engine.h"

#include "platform/animation/Animation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Random.h"
#include "platform/navigation/world/NavWorld.h"
#include "platform/physics/world/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "platform/store/StoreSystem.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "platform/ui/UiSystem.h"

namespace Platform {

/// Each may use those before it. All of them outlive the last object.
struct Engine::Systems {
    explicit Systems(const EngineSettings& settings)
        : clock(settings.calendar), random(settings.seed), store(settings.dataDir), services(settings) {}

    Clock clock;
    SharedRng random;
    StoreSystem store;
    InputSystem input;
    Services services;

    // The scene model.
    Scheduler scheduler;
    World world;
    SceneLoader scenes;

    // Moving things.
    PhysicsWorld physics;
    NavWorld navigation;
    Animation animation;

    // Showing things.
    AudioSystem audio;
    RenderSystem render;
    UiSystem ui;
};

// settings_ is declared before systems_, so the systems are built from the stored settings and not
// from the emptied argument.
Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)), systems_(std::make_unique<Systems>(settings_)) {
    systems_->scenes.onReplaced = [this] { systems_->render.ResetForScene(); };
    systems_->render.overlay = [this](ScreenList& list) { systems_->ui.Draw(list); };
}

Engine::~Engine() {
    // Physics, navigation and others are declared after the world and would be destroyed before
    // it, so its objects are unloaded here while those still exist.
    systems_->world.Unload([](int) { return true; });
}

void Engine::Frame(float realSeconds, const std::function<void()>& present) {
    Systems& s = *systems_;
    s.clock.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.services.Update();
    s.audio.Advance(Time::RealDelta());

    s.world.RunStarts();
    while (s.clock.BeginStep()) Step();

    s.navigation.Plan();
    s.ui.Update();
    s.world.RunPass(Hook::Frame);
    s.scheduler.ResumeDue(Scheduler::Moment::Frame);
    s.animation.Update();

    // Late hooks come after the animation update, so they can build on what it changed this frame.
    s.world.RunPass(Hook::LateFrame);

    if (present) present();
    s.scheduler.ResumeDue(Scheduler::Moment::FrameEnd);
    s.input.EndFrame();
    s.world.DestroyDue();
    s.scenes.EndFrame();
    s.store.Commit();
}

// Hooks run before the physics, so what they change counts in the same step. Scheduled work
// resumes after the contacts are reported and can react to them.
void Engine::Step() {
    Systems& s = *systems_;
    s.world.RunPass(Hook::Step);
    s.physics.Simulate();
    s.navigation.Step();
    s.physics.ReportContacts();

    s.scheduler.ResumeDue(Scheduler::Moment::Step);
    s.input.EndStep();
    s.clock.EndStep();
}

}  // namespace Platform
