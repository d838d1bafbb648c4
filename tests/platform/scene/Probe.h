#pragma once

#include <gmock/gmock.h>

#include <map>

#include "support/EngineTest.h"

namespace Platform {

using Story = std::vector<std::string>;

/// Writes each hook into a story as "name hook", and then does what the test has planned for it.
class Probe : public Component {
public:
    Probe(std::string name, Story& story) : name_(std::move(name)), story_(story) {}

    std::map<std::string, std::function<void()>> plans;

    void Note(const std::string& hook) {
        story_.push_back(name_ + " " + hook);
        if (plans.contains(hook)) plans[hook]();
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnMessage(const Message& message) override { Note(std::string(message.name)); }

    std::string name_;
    Story& story_;
};

/// Comes before the engine among a fixture's bases, so that the story outlives the last hook.
struct StoryKeeper {
    Story story;

    Story Take() { return std::exchange(story, {}); }
    Probe& AddProbe(const std::string& name) { return Object::Create(name).Add<Probe>(name, story); }
    bool Told(const std::string& line) const { return std::ranges::count(story, line) > 0; }
};

}  // namespace Platform
