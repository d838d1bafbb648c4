/*
 * Shows the achievements and the leaderboards in two panels that are built once and refreshed
 * whenever the games service asks for either. AddGamesScreens makes the component and its click
 * sound, and the two Add functions below it build a panel each and store the texts and plates that
 * will change. Those are stored in the order of the trophy tables, and Open relies on that order
 * to match each row with its id.
 */
#include <fmt/core.h>

#include "content/screens/services/ServiceScreens.h"
#include "content/screens/services/Trophies.h"
#include "content/screens/theme/Gauges.h"
#include "content/sound/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Services.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr float kSide = 32.0f;
constexpr float kRowPitch = 96.0f;
constexpr Color kLockedRow = Color::Hex(0x1D2536);

struct TrophyRow {
    Ref<Image> plate, disc;
    Ref<Text> symbol, title;
};

TrophyRow AddTrophyRow(Object& parent, const Place& place, const Trophy& trophy) {
    Image& plate = Plate(parent, trophy.id, place, kRaised, kButtonRadius);
    Image& disc = Plate(plate.Self(), "Disc", Left(14.0f, {58.0f, 58.0f}), kAccent, Image::kRound);
    Text& symbol = Icon(disc.Self(), Fill(), trophy.symbol, 32.0f, kInk);
    Text& title =
        Label(plate.Self(), "Title", Inset(86.0f, 14.0f, 12.0f, 42.0f), trophy.title, kHeading.Sized(26.0f).Left());
    Label(plate.Self(), "Text", Inset(86.0f, 46.0f, 12.0f, 14.0f), trophy.text, kBody.Sized(18.0f).In(kMuted).Left());
    return {plate, disc, symbol, title};
}

/// Brings the two panels up to date, and opens one, when the service asks.
class GamesScreens : public Component {
public:
    Ref<Object> achievements, leaderboards;
    // Parallel to kAchievements: rows[i] shows entry i, so rows must be added in table order.
    std::vector<TrophyRow> rows;
    Ref<Text> tally;
    // Parallel to kLeaderboards in the same way.
    Refs<Text> scores;

    // Serves the close buttons of both panels, so it hides both without asking which was open. It
    // needs the AudioSource that AddGamesScreens puts on the same object.
    void Close() {
        Self().Need<AudioSource>().Play();
        achievements->SetActive(false);
        leaderboards->SetActive(false);
    }

private:
    void OnCreate() override { Services::Get().games.onShow.Add(this, &GamesScreens::Open); }

    // Refreshes both panels before it shows the one asked for, so neither appears with old
    // figures. A board with no score yet shows 0.
    void Open(GamesService::Screen screen) {
        ShowAchievements();
        for (std::size_t i = 0; i < scores.size(); ++i) {
            scores[i]->text = std::to_string(GamesService::BestScore(kLeaderboards[i].id).value_or(0));
        }
        (screen == GamesService::Screen::Achievements ? achievements : leaderboards)->SetActive(true);
    }

    void ShowAchievements() {
        int count = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Partial progress still counts as locked: the row lights up, and the tally rises,
            // once kComplete is reached.
            const bool won = GamesService::Progress(kAchievements[i].id) >= GamesService::kComplete;
            count += won ? 1 : 0;
            rows[i].plate->color = won ? kRaised : kLockedRow;
            rows[i].disc->color = won ? kAccent : kRaised;
            rows[i].symbol->color = won ? kInk : kMuted;
            rows[i].title->color = won ? kAccent : kText;
        }
        tally->text = fmt::format("{} / {}", count, rows.size());
    }
};

Modal AddPanel(GamesScreens& screens, const char* title, Vec2 size) {
    const Modal modal = AddModal(screens.Self(), std::string(title) + " panel", size, title);
    OnClick(CloseButton(modal.card, "Close"), screens, &GamesScreens::Close);
    return modal;
}

void AddAchievements(GamesScreens& screens) {
    const Modal modal = AddPanel(screens, "Achievements", {900.0f, 660.0f});
    screens.achievements = modal.root;
    screens.tally = Label(modal.card, "Tally", TopRight({112.0f, kMargin}, {160.0f, 54.0f}), "",
                          kStrong.Sized(26.0f).In(kAccent).Right());

    ScrollView& view = Scroller(modal.card, "List", Inset(kSide - 5.0f, kModalHeader, kSide - 5.0f, kMargin));
    FadeEdges(view, kInk);
    // Two rows to a line, rounded up: 17 achievements make (17 + 1) / 2 = 9 lines, and the last
    // line holds a single row.
    const int lines = (static_cast<int>(std::size(kAchievements)) + 1) / 2;
    Object& list = Box(view.Self(), "Rows", TopBand(0.0f, kRowPitch * static_cast<float>(lines)));
    view.content = list.Need<Widget>();
    for (int i = 0; i < std::ssize(kAchievements); ++i) {
        const Vec2 cell{0.5f, 1.0f / static_cast<float>(lines)};
        // Corners are fractions of the list, counted from its bottom, so the line number is turned
        // over. With 9 lines, entry 0 starts at (0, 8/9), entry 3 at (0.5, 7/9) and entry 16 at
        // (0, 0).
        const Vec2 corner = Scale(cell, {static_cast<float>(i % 2), static_cast<float>(lines - 1 - i / 2)});
        screens.rows.push_back(AddTrophyRow(list, Span(corner, corner + cell, 5.0f), kAchievements[i]));
    }
}

void AddLeaderboards(GamesScreens& screens) {
    const Modal modal = AddPanel(screens, "Leaderboards", {680.0f, 452.0f});
    screens.leaderboards = modal.root;
    for (const Trophy& board : kLeaderboards) {
        // The number of scores stored so far gives the row: the tops lie 6, 102 and 198 below the
        // header. Each row is 86 high, which leaves 10 between them.
        const float down = kModalHeader + 6.0f + kRowPitch * static_cast<float>(screens.scores.size());
        const TrophyRow row = AddTrophyRow(modal.card, TopBand(down, kRowPitch - 10.0f, kSide), board);
        screens.scores.push_back(Label(row.plate->Self(), "Score", RightBand(kMargin, 240.0f), "",
                                       kStrong.Sized(38.0f).In(kAccent).Right()));
    }
    Label(modal.card, "Note", BottomBand(18.0f, 36.0f, kSide), "Your best scores, kept on this device.",
          kBody.Sized(18.0f).In(kMuted));
}

}  // namespace

void AddGamesScreens(Object& screen) {
    GamesScreens& screens = Box(screen, "Games service").Add<GamesScreens>();
    AudioSource& click = screens.Self().Add<AudioSource>();
    click.clip = Clip(Sound::Click);
    click.group = MixerGroup::UI;
    AddAchievements(screens);
    AddLeaderboards(screens);
}

}  // namespace Corvid::Content
