/*
 * Empties SDL's event queue before each frame and turns it into input reports, quit requests and
 * full-screen switches. Pump first matches the mouse capture to the focus and the game's wish,
 * then gives each event to Handle, which picks a handler by type. A focus change only sets
 * focused_, so the capture follows at the next Pump. Absolute positions are passed on in pixels
 * from the bottom left, while SDL counts from the top.
 */
#include "platform/app/EventPump.h"

#include <SDL.h>

#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/input/InputSystem.h"

namespace Platform {
namespace {

/// Keys are named by where they lie, so that "w", "a", "s" and "d" are under the same fingers on every layout.
std::string KeyName(SDL_Scancode key) {
    // SDL's own names for the page keys have no space, and its keypad Enter has a name of its own;
    // here that key counts as the main return key.
    switch (key) {
        case SDL_SCANCODE_PAGEUP: return "page up";
        case SDL_SCANCODE_PAGEDOWN: return "page down";
        case SDL_SCANCODE_KP_ENTER: return "return";
        default: break;
    }
    std::string name = SDL_GetScancodeName(key);
    for (char& letter : name) letter = static_cast<char>(SDL_tolower(letter));
    return name;
}

const char* MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "mouse left";
        case SDL_BUTTON_RIGHT: return "mouse right";
        case SDL_BUTTON_MIDDLE: return "mouse middle";
        default: return nullptr;
    }
}

PointerChange::Phase FingerPhase(Uint32 eventType) {
    if (eventType == SDL_FINGERDOWN) return PointerChange::Phase::Down;
    return eventType == SDL_FINGERUP ? PointerChange::Phase::Up : PointerChange::Phase::Move;
}

}  // namespace

void EventPump::Pump() {
    UpdateCapture();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventPump::Handle(const SDL_Event& event) {
    InputSystem& input = InputSystem::Get();
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event);
        case SDL_MOUSEWHEEL: return input.ReportWheel(event.wheel.preciseY);
        case SDL_MOUSEMOTION:
            // SDL's y grows downwards, so the relative motion is negated to agree with the
            // positions.
            return input.ReportMouse(ToPixels(event.motion.x, event.motion.y),
                                     {static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
        default: return;
    }
}

void EventPump::HandleKey(const SDL_Event& event) {
    // Repeats of a held key are dropped, so holding it reports a single press.
    if (event.key.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Scancode key = event.key.keysym.scancode;
    // F11 belongs to the window: neither its press nor its release reaches the game.
    if (key != SDL_SCANCODE_F11) {
        InputSystem::Get().ReportKey(KeyName(key), down);
    } else if (down) {
        window_.ToggleFullScreen();
    }
}

void EventPump::HandleMouseButton(const SDL_Event& event) const {
    const char* name = MouseButtonName(event.button.button);
    if (!name) return;
    // The position goes first, so that the press is met with the pointer already in place. The
    // empty motion keeps a click from counting as movement.
    InputSystem::Get().ReportMouse(ToPixels(event.button.x, event.button.y), {});
    InputSystem::Get().ReportKey(name, event.type == SDL_MOUSEBUTTONDOWN);
}

void EventPump::HandleFinger(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A laptop's touchpad reports fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask keeps the low 31 bits of SDL's 64-bit id, so the result fits an int and is not
    // negative. Finger positions are shares of the window from its top: y = 0.25 on a height of
    // 800 becomes 0.75 * 800 = 600.
    InputSystem::Get().ReportFinger({.phase = FingerPhase(event.type),
                                     .id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max()),
                                     .position = Scale({finger.x, 1.0f - finger.y}, window_.DrawableSize())});
}

void EventPump::HandleWindow(const SDL_Event& event) {
    const Uint8 change = event.window.event;
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
    // Keys let go while another window has the focus may never be reported, and would seem held
    // without this.
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED)
        InputSystem::Get().ReportAllReleased();
}

void EventPump::UpdateCapture() {
    const bool wanted = focused_ && InputSystem::Get().WantsPointerCaptured();
    // SDL is called only when the wish changes, not on each frame.
    if (wanted != captured_) SDL_SetRelativeMouseMode(wanted ? SDL_TRUE : SDL_FALSE);
    captured_ = wanted;
}

Vec2 EventPump::ToPixels(int x, int y) const {
    // Half a unit is added to aim at the middle of the unit. At 2 pixels per unit and a drawable
    // height of 1440, y = 0 becomes 1 from the top and 1439 from the bottom.
    const Vec2 fromTop = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * window_.PixelsPerUnit();
    return {fromTop.x, window_.DrawableSize().y - fromTop.y};
}

}  // namespace Platform
