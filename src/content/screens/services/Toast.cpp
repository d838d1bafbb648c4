#include <deque>

#include "content/screens/services/ServiceScreens.h"
#include "content/screens/services/Trophies.h"
#include "content/screens/theme/Theme.h"
#include "core/progress/PlayerManager.h"
#include "platform/app/Application.h"
#include "platform/services/Services.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr float kShowTime = 5.0f;  ///< Real seconds.

/// The two lines of the big words for a death or a mission's end reach up into the toast's place.
bool BannerIsUp() {
    const PlayerManager* player = PlayerManager::inst.Get();
    return player && player->massiveText && player->massiveText->IsActive();
}

class Toast : public Component {
public:
    Ref<Object> plate;
    Ref<Text> symbol, heading, text;

private:
    struct News {
        const char* symbol;
        const char* heading;
        std::string text;
    };

    void OnCreate() override { Services::Get().games.onUnlocked.Add(this, &Toast::OnUnlocked); }

    void OnUnlocked(const std::string& id) {
        const Trophy* trophy = std::ranges::find(kAchievements, id, &Trophy::id);
        if (trophy != std::end(kAchievements)) waiting_.push_back({Symbol::kTrophy, "ACHIEVEMENT", trophy->title});
    }

    void OnFrame() override {
        if (auto notice = Application::TakeNotice()) waiting_.push_back({Symbol::kWarning, "NOTICE", *notice});
        if (BannerIsUp()) return Withdraw();
        if (waiting_.empty() || plate->IsActiveSelf()) return;
        shown_ = waiting_.front();
        waiting_.pop_front();
        showing_ = Start(ShowIE());
    }

    /// Until the banner has gone, after which it is shown again in full.
    void Withdraw() {
        if (!plate->IsActiveSelf()) return;
        showing_.Stop();
        plate->SetActive(false);
        waiting_.push_front(shown_);
    }

    Routine ShowIE() {
        symbol->text = shown_.symbol;
        heading->text = shown_.heading;
        text->text = shown_.text;
        plate->SetActive(true);
        co_await RealSeconds(kShowTime);
        plate->SetActive(false);
    }

    std::deque<News> waiting_;
    News shown_{};
    RoutineHandle showing_;
};

}  // namespace

void AddToast(Object& screen) {
    // At the top, over the title of any panel; the buttons of panels and prompts are at their bottoms and corners.
    Object& plate = Plate(screen, "Toast", Top(kMargin, {440.0f, 92.0f}), kInk, kPanelRadius).Self();
    SlideIn(plate, {0.0f, 60.0f}).SetActive(false);
    Ring(plate, "Edge", Fill(), kAccent, 2.0f, kPanelRadius);

    Toast& toast = screen.Add<Toast>();
    toast.plate = plate;
    toast.symbol = Icon(plate, LeftBand(8.0f, 72.0f), "", 44.0f, kAccent);
    toast.heading = Label(plate, "Heading", Inset(84.0f, 12.0f, 16.0f, 58.0f), "", kCaption.Left());
    toast.text = Label(plate, "Text", Inset(84.0f, 36.0f, 16.0f, 12.0f), "", kStrong.Sized(24.0f).Left().Wrapped());
}

}  // namespace Corvid::Content
