#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/app/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Find.h"
#include "platform/ui/UiSystem.h"

/// Works the running engine's screens as a player does. Each call runs the frames that it needs.
namespace Platform::Fingers {

inline void Report(PointerChange::Phase phase, Vec2 point, int finger) {
    InputSystem::Get().ReportFinger({phase, finger, point});
    Engine::Get().Frame();
}

inline void Down(Vec2 point, int finger = 0) {
    Report(PointerChange::Phase::Down, point, finger);
}
inline void Move(Vec2 point, int finger = 0) {
    Report(PointerChange::Phase::Move, point, finger);
}
inline void Up(Vec2 point, int finger = 0) {
    Report(PointerChange::Phase::Up, point, finger);
}

inline void Tap(Vec2 point) {
    Down(point);
    Up(point);
}

/// The active widget of that name that a finger can reach, or null.
inline Widget* Reachable(std::string_view name) {
    for (Widget* widget : FindAllByType<Widget>()) {
        if (widget->Self().name == name && UiSystem::Get().IsReachable(*widget)) return widget;
    }
    return nullptr;
}

/// Fails the test when there is no such widget, or it is covered.
inline void Tap(std::string_view name) {
    const Widget* widget = Reachable(name);
    ASSERT_TRUE(widget) << "nothing named \"" << name << "\" can be tapped";
    Tap(widget->ScreenCentre());
}

inline void Key(std::string_view key) {
    for (const bool down : {true, false}) {
        InputSystem::Get().ReportKey(key, down);
        Engine::Get().Frame();
    }
}

}  // namespace Platform::Fingers
