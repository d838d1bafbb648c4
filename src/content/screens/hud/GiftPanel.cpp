/*
 * Builds the daily gift window, with one tile for each sum in kGifts, and adds the DailyGifts
 * component to the HUD's root. Each tile's parts are gathered in a DayGift and handed to that
 * component, whose GiftBtn answers the presses.
 */
#include <fmt/format.h>

#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Theme.h"
#include "core/pickups/DailyGifts.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Theme;

// The place in the list gives the day, and the length of the list gives the window's width, so a
// sum added here widens the window by a tile.
constexpr int kGifts[] = {500, 750, 1000, 1500, 3000};
constexpr Vec2 kTile{152.0f, 268.0f};
constexpr float kSide = kMargin + 8.0f;
constexpr Color kSum = Lerp(kMoney, kWhite, 0.3f);  ///< Still plain on the days to come, which are shaded.

// Days count from 1: day 1 starts at kSide, and day 3 lies two tiles and two gaps further right.
DayGift AddDay(Object& card, DailyGifts& gifts, int day, int money) {
    const float left = kSide + static_cast<float>(day - 1) * (kTile.x + kGap);
    Button& tile = BlankButton(card, fmt::format("Day {}", day), BottomLeft({left, kSide}, kTile), kRaised);
    OnClick(tile, gifts, &DailyGifts::GiftBtn);
    Object& face = tile.Self();
    Label(face, "Day", TopBand(14.0f, 24.0f), fmt::format("DAY {}", day), kCaption.Sized(17.0f).In(kText));
    Glow(face, Top(34.0f, {116.0f, 116.0f}), kAccent.WithAlpha(0.22f), 44.0f);
    // The symbol grows from 55 on day 1 to 83 on day 5, within a box of 96.
    Icon(face, Top(44.0f, {96.0f, 96.0f}), Symbol::kGift, 48.0f + 7.0f * static_cast<float>(day), kAccent);
    Label(face, "Sum", TopBand(142.0f, 40.0f), fmt::format("${}", money), kHeading.Sized(34.0f).In(kSum));

    Object& tick = Plate(face, "Received mark", Top(62.0f, {60.0f, 60.0f}), kMoney, Image::kRound).Self();
    Icon(tick, Fill(), Symbol::kCheck, 42.0f, kInk);
    const Place foot = BottomBand(10.0f, kTouch, 10.0f);
    // The whole tile and this button call the same method, so a press on either does the same.
    Button& take =
        WithKey(OnClick(TextButton(face, "Take gift", foot, "Take", kPrimary), gifts, &DailyGifts::GiftBtn), "return");
    // The button and the word "Received" share one place, so only one of them should show at a
    // time.
    return {.day = day,
            .money = money,
            .imageReceived = tick,
            .btnTake = take.Self(),
            .receivedText = Label(face, "Received", foot, "Received", kStrong.Sized(20.0f)).Self(),
            .btnBig = tile};
}

}  // namespace

void AddDailyGift(Hud& hud) {
    // Five tiles have only four gaps between them, hence the one taken off.
    constexpr float kWidth = 2.0f * kSide + std::size(kGifts) * (kTile.x + kGap) - kGap;
    const Modal modal = AddModal(*hud.panels, "Daily gift", {kWidth, kModalHeader + kTile.y + kSide}, "Daily gift");
    Label(modal.card, "Promise", TopRight({kSide, kMargin}, {420.0f, 54.0f}), "Come back every day for a bigger one",
          kBody.Sized(20.0f).In(kMuted).Right());
    DailyGifts& gifts = hud.root->Add<DailyGifts>();
    gifts.panelGifts = modal.root;
    int day = 0;
    for (const int money : kGifts) gifts.dayGifts.push_back(AddDay(modal.card, gifts, ++day, money));
}

}  // namespace Corvid::Content::HudParts
