/*
 * Passes the game's requests on to the running engine, where a quit is only a flag, and notices
 * wait in a queue that gives the oldest first.
 */
#include "platform/app/Application.h"

#include "platform/app/Engine.h"
#include "platform/base/Log.h"

namespace Platform::Application {

void Quit() {
    Engine::Get().quitRequested = true;
}

void OpenUrl(std::string_view url) {
    const bool onTheWeb = url.starts_with("http://") || url.starts_with("https://");
    // Spaces, control characters and bytes from 0x7F up are refused, so other letters must come
    // percent-encoded.
    const bool printable = std::ranges::all_of(url, [](unsigned char letter) { return letter > ' ' && letter < 0x7F; });
    if (!onTheWeb || !printable) {
        Log::Warning("Refusing to open an address that is not http or https");
        return;
    }
    // Without a handler in the settings, the request is dropped silently.
    if (const auto& open = Engine::Get().Settings().openUrl) open(std::string(url));
}

Vec2 ScreenSize() {
    return Engine::Get().Settings().screenSize;
}

void PostNotice(std::string text) {
    Log::Warning("{}", text);
    Engine::Get().notices.push_back(std::move(text));
}

std::optional<std::string> TakeNotice() {
    auto& notices = Engine::Get().notices;
    if (notices.empty()) return std::nullopt;
    std::string text = std::move(notices.front());
    notices.pop_front();
    return text;
}

}  // namespace Platform::Application
