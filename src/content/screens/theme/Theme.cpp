/*
 * Makes the theme's basic widgets, each on top of a simpler one: Box adds a bare widget, Plate
 * puts an Image on it, and rings, glows, panels, pictures and buttons set up a plate further. Text
 * goes through Label, icons included, since an icon is a character of a font. Callers get back the
 * object or component and can adjust it or add children. Art alone keeps something between calls,
 * the textures it has drawn.
 */
#include "content/screens/theme/Theme.h"

#include <map>

#include "platform/ui/Canvas.h"

namespace Corvid::Content::Theme {
namespace {

constexpr Color kEdgeLight = kWhite.WithAlpha(0.08f);
constexpr Image::Gradient kSheen{.from = Color{0.88f, 0.86f, 0.86f}, .to = kWhite};
constexpr float kSymbolRoom = 60.0f;  ///< At the left end of a button.

}  // namespace

Object& Screen(std::string name, int order) {
    return Object::Create(std::move(name)).Add<Canvas>(order).Self();
}

Object& Box(Object& parent, std::string name, const Place& place) {
    return AddWidget(parent, std::move(name), place).Self();
}

Image& Plate(Object& parent, std::string name, const Place& place, Color color, float radius) {
    Image& image = Box(parent, std::move(name), place).Add<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

Image& Ring(Object& parent, std::string name, const Place& place, Color color, float width, float radius) {
    Image& image = Plate(parent, std::move(name), place, color, radius);
    image.stroke = width;
    return image;
}

Image& Glow(Object& parent, const Place& place, Color color, float softness) {
    Image& image = Plate(parent, "Glow", place, color, Image::kRound);
    image.softness = softness;
    return image;
}

Object& Panel(Object& parent, std::string name, const Place& place, Color color) {
    Object& panel = Plate(parent, std::move(name), place, color, kPanelRadius).Self();
    panel.Need<Widget>().touchable = true;
    // A second Image on the same object holds the edge, beside the one that Plate added for the
    // fill.
    Image& edge = panel.Add<Image>();
    edge.color = kEdgeLight;
    edge.cornerRadius = kPanelRadius;
    edge.stroke = 1.5f;
    return panel;
}

Text& Label(Object& parent, std::string name, const Place& place, std::string text, const Style& style) {
    Text& label = Box(parent, std::move(name), place).Add<Text>();
    label.text = std::move(text);
    label.color = style.color;
    // Headings get tighter lines, 1.05 against 1.36 for the other fonts.
    label.format = {.font = style.font,
                    .size = style.size,
                    .horizontal = style.align,
                    .wrap = style.wrap,
                    .lineHeight = style.font == Font::Heading ? 1.05f : 1.36f,
                    .tracking = style.tracking};
    label.outline = style.outline;
    label.outlineColor = kInk;
    return label;
}

Text& Icon(Object& parent, const Place& place, const char* symbol, float size, Color color) {
    return Label(parent, "Icon", place, symbol, {Font::Icons, size, color});
}

Sprite Art(const std::string& name, int pixels) {
    static std::map<std::pair<std::string, int>, TexturePtr> drawn;
    // For a new pair operator[] makes an empty entry, which the next line fills. Entries are not
    // removed, and each pixel size is a texture of its own, so callers do best with a few fixed
    // sizes.
    TexturePtr& texture = drawn[{name, pixels}];
    if (!texture) texture = Texture::Make(Bitmap::Load("icons/" + name + ".svg", pixels));
    return {texture};
}

Image& Picture(Object& parent, std::string name, const Place& place, Sprite sprite, Color color) {
    Image& image = Plate(parent, std::move(name), place, color);
    image.sprite = std::move(sprite);
    image.keepAspect = true;
    return image;
}

Button& BlankButton(Object& parent, std::string name, const Place& place, Color face, float radius) {
    // With the pivot in the middle, scaling or turning the button leaves its centre in place.
    Image& image = Plate(parent, std::move(name), Pivoted(place), face, radius);
    image.gradient = kSheen;
    return image.Self().Add<Button>();
}

Button& TextButton(Object& parent, std::string name, const Place& place, std::string label, Tone tone,
                   const char* symbol) {
    Button& button = BlankButton(parent, std::move(name), place, tone.face);
    const Style style = kHeading.Sized(27.0f).In(tone.ink);
    // With a symbol the label starts 60 units in and aligns left, clear of the icon's band from 4
    // to 60. A null symbol gives that room back to the label.
    Label(button.Self(), "Label", Inset(symbol ? kSymbolRoom : kGap, 0.0f, kGap, 0.0f), std::move(label),
          symbol ? style.Left() : style);
    if (symbol) Icon(button.Self(), LeftBand(4.0f, kSymbolRoom - 4.0f), symbol, 30.0f, tone.ink);
    return button;
}

Button& IconButton(Object& parent, std::string name, const Place& place, const char* symbol, Tone tone) {
    Button& button = BlankButton(parent, std::move(name), place, tone.face, Image::kRound);
    // The icon is 0.52 of sizeDelta.y, so 41.6 for a button 80 high. `place` has to give a fixed
    // height, because a stretched one holds only the difference from the parent there.
    Icon(button.Self(), Fill(), symbol, 0.52f * place.sizeDelta.y, tone.ink);
    return button;
}

}  // namespace Corvid::Content::Theme
