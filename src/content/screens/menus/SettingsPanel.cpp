/*
 * Builds the settings card, with a choice for the graphics, sliders made from the kRows table and
 * an empty footer for the caller's button. The controls are stored in the SettingsWidgets that the
 * caller passes, and a listener keeps the reading beside each slider current. What a setting does
 * is left to the caller, who can add listeners to the stored widgets.
 */
#include "content/screens/menus/SettingsPanel.h"

#include <fmt/core.h>

#include "content/screens/theme/Gauges.h"
#include "core/services/Settings.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr Vec2 kCard{900.0f, 590.0f};
// Two columns of 398 and two sides of 32 leave 40 of the card's 900 units between the columns.
constexpr Vec2 kCell{398.0f, 104.0f};
constexpr float kSide = 32.0f;
constexpr float kCellPitch = 118.0f;

// Cuts the fraction off, so 14.9 reads 14.
std::string Count(const Slider& slider) {
    return std::to_string(TruncateToInt(slider.Value()));
}

std::string Metres(const Slider& slider) {
    return Count(slider) + " m";
}

// Reads the place within the range and not the value: from -50 to 0, a value of -12.5 is 75 %.
std::string Percent(const Slider& slider) {
    return fmt::format("{} %", RoundToInt(100.0f * slider.Normalized()));
}

/// Against the default.
std::string Factor(const Slider& slider) {
    // The range in kRows, 0.002 to 0.03, reads as × 0.2 to × 3.0.
    return fmt::format("× {:.1f}", slider.Value() / 0.01f);
}

struct Row {
    // Tells AddSettingsPanel which widget field receives the slider.
    Ref<Slider> SettingsWidgets::*field;
    const char* symbol;
    const char* title;
    float min;
    float max;
    std::string (*reading)(const Slider&);
};

/// Down the left column after the graphics, and then down the right one.
constexpr Row kRows[] = {
    {&SettingsWidgets::rend, Symbol::kEye, "View distance", 100.0f, 400.0f, Metres},
    {&SettingsWidgets::vehTraf, Symbol::kCar, "Traffic", 0.0f, 15.0f, Count},
    {&SettingsWidgets::humTraf, Symbol::kPeople, "Pedestrians", 0.0f, 30.0f, Count},
    {&SettingsWidgets::sens, Symbol::kTouch, "Look sensitivity", 0.002f, 0.03f, Factor},
    {&SettingsWidgets::SFX, Symbol::kSound, "Effects", -50.0f, 0.0f, Percent},
    {&SettingsWidgets::music, Symbol::kMusic, "Music", -50.0f, 0.0f, Percent},
};

// A column holds four cells: index 6 is the third on the right, 2 × 118 below the first. Seven
// cells are in use, so the last place on the right is free for the footer.
Place CellAt(int index) {
    const float down = kModalHeader + 4.0f + kCellPitch * static_cast<float>(index % 4);
    return index < 4 ? TopLeft({kSide, down}, kCell) : TopRight({kSide, down}, kCell);
}

Object& AddCell(Object& card, int index, const char* symbol, const char* title) {
    Object& cell = Box(card, std::string(title) + " setting", CellAt(index));
    Icon(cell, TopLeft({}, {32.0f, 32.0f}), symbol, 26.0f, kAccent);
    Label(cell, "Title", TopLeft({42.0f, 0.0f}, {240.0f, 32.0f}), title, kStrong.Left());
    return cell;
}

Slider& AddSlider(Object& card, int index, const Row& row) {
    Object& cell = AddCell(card, index, row.symbol, row.title);
    Text& reading = Label(cell, "Reading", TopRight({8.0f, 0.0f}, {100.0f, 32.0f}), "", kBody.In(kMuted).Right());
    Slider& slider = DragBar(cell, row.title, BottomBand(8.0f, kTouch, -10.0f), row.min, row.max);
    // Outlives this call and holds `row` by reference, so a row needs static storage, as those in
    // kRows have.
    const auto show = [&reading, &slider, &row](float) { reading.text = row.reading(slider); };
    slider.onChanged.Bind(reading, show);
    // Fills the reading at once, since the listener waits for a change.
    show(slider.Value());
    return slider;
}

}  // namespace

SettingsPanel AddSettingsPanel(Object& screen, SettingsWidgets& widgets) {
    const Modal modal = AddModal(screen, "Settings panel", kCard, "Settings");
    widgets.graph = Choice(AddCell(modal.card, 0, Symbol::kPicture, "Graphics"), "Graphics", BottomBand(0.0f, kTouch),
                           {"Fast", "Fine", "Finest"});
    int index = 0;
    // Counts from 1, because cell 0 holds the graphics.
    for (const Row& row : kRows) widgets.*row.field = AddSlider(modal.card, ++index, row);
    return {modal, Box(modal.card, "Footer", BottomRight({kSide, kSide + 6.0f}, {kCell.x, kTouch}))};
}

}  // namespace Corvid::Content
