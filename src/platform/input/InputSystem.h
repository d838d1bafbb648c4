#pragma once

#include <deque>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/Current.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/scene/LiveList.h"

namespace Platform {

/// Something that a finger, or the free mouse with its left button, did in this frame.
struct PointerChange {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int id = 0;
    Vec2 position;  ///< Screen pixels from the bottom left.
};

/// What `Input` reads. The window, or whatever plays in its place, reports to it at any time; the reports take effect
/// at the start of the next frame, and a press lasts at least one frame however short it was.
class InputSystem : public Current<InputSystem> {
public:
    static constexpr int kMouseId = -1;

    /// A key or mouse button by its lower-case name.
    void ReportKey(std::string_view key, bool down);

    /// Pixels with y up; `motion` goes on while the pointer is captured.
    void ReportMouse(Vec2 position, Vec2 motion);
    void ReportWheel(float notches);
    void ReportFinger(PointerChange change);

    /// Lets go of every key and finger, as when the window loses focus.
    void ReportAllReleased();

    /// Stays in touch mode whatever is pressed; the mouse then stands for a finger.
    void ForceTouchMode();

    /// Whether the window should hide and hold the mouse pointer.
    bool WantsPointerCaptured() const;

    /// For the widgets.
    const std::vector<PointerChange>& PointerChanges() const { return pointerChanges_; }

    /// For controls: `source`, a component's id, holds `name` at `value`. The values of all sources add up, and a name
    /// counts as held while it is not 0.
    void SetValue(std::string_view name, std::uint32_t source, float value);
    void AddMotion(std::string_view axis, float amount);

    /// Takes back everything that `source` holds.
    void Withdraw(std::uint32_t source);

    // The frame loop's calls.
    void BeginFrame();
    void EndStep();
    void EndFrame();

    struct Control {
        std::map<std::uint32_t, float> sources;
        float value = 0.0f;
        float frameMotion = 0.0f;
        float stepMotion = 0.0f;
        bool pressed = false;
        bool released = false;
    };

    const Control& Read(std::string_view name) const;
    const std::vector<Touch>& Touches() const { return touches_; }
    Vec2 MousePosition() const { return mouse_; }
    bool IsTouchMode() const { return touchMode_; }

    LiveList<KeyBindings> bindings;
    LiveList<PointerClaim> claims;

private:
    struct KeyReport {
        std::string key;
        bool down;
    };
    struct MouseReport {
        Vec2 position;
        Vec2 motion;
    };
    struct ReleaseReport {};
    using Report = std::variant<KeyReport, MouseReport, PointerChange, ReleaseReport>;

    // Each gives false when the report has to wait for the next frame.
    bool Apply(const KeyReport& report);
    bool Apply(const MouseReport& report);
    bool Apply(const PointerChange& change);
    bool Apply(const ReleaseReport& report);

    Control& Named(std::string_view name);

    std::map<std::string, Control, std::less<>> controls_;
    std::deque<Report> reports_;
    std::vector<PointerChange> pointerChanges_;
    std::vector<Touch> touches_;
    Vec2 mouse_;
    Vec2 mouseMotion_;
    bool touchMode_ = false;
    bool touchForced_ = false;
};

}  // namespace Platform
