#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "content/scenes/Scenes.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/LoadingManager.h"
#include "platform/services/Services.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "support/Fingers.h"
#include "support/TempFolder.h"

namespace Corvid {

/// The real program from its splash on, with a profile that outlasts a restart and a network that can be cut.
class FrontendTest : public testing::Test {
protected:
    /// Starts it, or starts it again.
    void Launch(Market market = Market::GooglePlay) {
        engine.reset();
        engine.emplace(EngineSettings{.dataDir = folder_.Path(),
                                      .openUrl = [this](const std::string& url) { opened.push_back(url); },
                                      .probe = [this] { return FixedNetwork(online)(); }});
        Content::RegisterScenes(market);
        Scenes::Load(SceneIndex::kSplash);
        Seconds(0.1f);
    }

    void Seconds(float seconds) {
        for (int i = RoundToInt(seconds / Engine::kFrameTime); i > 0; --i) engine->Frame();
    }

    void AwaitScene(int index) {
        for (int i = 0; i < 3000 && Scenes::ActiveIndex() != index; ++i) engine->Frame();
        ASSERT_EQ(Scenes::ActiveIndex(), index);
        Seconds(0.1f);
    }

    /// From a first start, with `money` in the profile.
    void OpenMainMenu(int money = 0, Market market = Market::GooglePlay) {
        Launch(market);
        Store::SetInt(Keys::kMoney, money);
        Fingers::Tap("Accept");
        AwaitScene(SceneIndex::kMainMenu);
    }

    /// Taps each in turn, with a moment between.
    void Tap(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            Fingers::Tap(name);
            Seconds(0.1f);
        }
    }

    /// Whether an active text says exactly this.
    static bool Shows(std::string_view words) {
        return std::ranges::count(FindAllByType<Text>(), words, &Text::text) > 0;
    }

    static const std::deque<std::string>& Events() { return Services::Get().analytics.Events(); }

private:
    TempFolder folder_;

protected:
    bool online = true;
    std::vector<std::string> opened;  ///< In the browser.
    std::optional<Engine> engine;
};

}  // namespace Corvid
