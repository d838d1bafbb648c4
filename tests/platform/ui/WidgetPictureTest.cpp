/*
 * Draws widgets, captures the frame and compares single points of it with the colour that belongs
 * there. At takes a point in canvas units from the middle and turns it into the fractions of the
 * picture that Sample expects. Where an edge matters, points lie on both sides of it.
 */
#include "platform/render/PictureTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform {
namespace {

/// The canvas is 960 by 720 units, six to a pixel.
class WidgetPictures : public PictureTest {
protected:
    static Image& RedSquare(Object& parent, float side) {
        Image& image = AddWidget(parent, "Square", {.sizeDelta = {side, side}}).Self().Add<Image>();
        image.color = kRed;
        return image;
    }

    /// Units from the middle.
    Color At(Vec2 point) { return painter.Capture().Sample({0.5f + point.x / 960.0f, 0.5f + point.y / 720.0f}); }

    Object& canvas = Object::Create("Canvas").Add<Canvas>().Self();
};

TEST_F(WidgetPictures, AnImageShowsOnlyItsFilledPart) {
    Image& image = RedSquare(canvas, 600);
    // A quarter of 600 units is 150, so the filled strip runs from -300 to -150, and -170 and -130
    // lie 20 units to either side of its end. The radial quarter is the one where x and y are both
    // positive, tried near both its edges.
    image.fillAmount = 0.25f;
    const struct {
        Image::Fill fill;
        Vec2 filled, empty;
    } cases[] = {{Image::Fill::Horizontal, {-170, 200}, {-130, 200}},
                 {Image::Fill::Vertical, {200, -170}, {200, -130}},
                 {Image::Fill::Radial, {200, 20}, {200, -20}},
                 {Image::Fill::Radial, {20, 200}, {-20, 200}}};
    for (const auto& c : cases) {
        image.fill = c.fill;
        EXPECT_TRUE(Looks(At(c.filled), kRed));
        EXPECT_TRUE(Looks(At(c.empty), kBlack));
    }
}

TEST_F(WidgetPictures, ARoundImageMasksAPictureThatTurnsWithIt) {
    Bitmap halves(8, 8, kBlue);
    // Rows 4 to 7 become green, and the quarter turn carries that half to the left.
    for (int i = 0; i < 32; ++i) halves.At(i % 8, 4 + i / 8) = kGreen;
    Image& map = RedSquare(canvas, 600);
    map.color = kWhite;
    map.sprite = {Texture::Make(halves)};
    map.cornerRadius = Image::kRound;
    map.Self().SetLocalRotation(Quat::Euler(0, 0, 90));
    EXPECT_TRUE(Looks(At({-250, 0}), kGreen));
    EXPECT_TRUE(Looks(At({250, 0}), kBlue));
    // This corner is about 354 units from the middle, outside the circle's radius of 300.
    EXPECT_TRUE(Looks(At({250, 250}), kBlack));
}

TEST_F(WidgetPictures, ASlicedImageKeepsItsBorderNarrow) {
    Bitmap framed(90, 90, kGreen);
    for (int i = 0; i < 900; ++i) framed.At(30 + i % 30, 30 + i / 30) = kBlue;
    Image& image = RedSquare(canvas, 600);
    image.color = kWhite;
    // A border kept at 30 units covers 270 to 300. Stretched with the picture it would be 200
    // wide, and the point at 240 would be green.
    image.sprite = {.texture = Texture::Make(framed, {.mipmaps = false}), .border = 30};
    EXPECT_TRUE(Looks(At({285, 0}), kGreen));
    EXPECT_TRUE(Looks(At({240, 240}), kBlue));
}

TEST_F(WidgetPictures, AParentClipsAndFadesItsChildren) {
    Widget& window = AddWidget(canvas, "Window", {.sizeDelta = {200, 200}});
    window.clips = true;
    window.Self().Add<CanvasGroup>().alpha = 0.5f;
    RedSquare(window.Self(), 600);
    EXPECT_TRUE(Looks(At({80, 0}), kRed.Shaded(0.5f)));
    EXPECT_TRUE(Looks(At({120, 0}), kBlack));
}

TEST_F(WidgetPictures, ALetterIsDrawnInItsOutlineHoweverManySizesHaveComeBefore) {
    Text& text = AddWidget(canvas, "Text", {.sizeDelta = {9000, 9000}}).Self().Add<Text>();
    text.text = "Enough letters to overflow any atlas";
    for (text.format.size = 900; text.format.size < 1500; text.format.size += 20) At({});

    text.text = "I";
    text.format = {.font = Font::Bold, .size = 600};
    text.color = kRed;
    text.outline = 48;
    text.outlineColor = kGreen;
    EXPECT_TRUE(Looks(At({}), kRed));
    EXPECT_TRUE(Looks(At({70, 0}), kGreen));
    EXPECT_TRUE(Looks(At({130, 0}), kBlack));
}

TEST_F(WidgetPictures, AWorldCanvasHangsAtItsObjectUnlessThatIsBehindOrFarOff) {
    WorldCanvas& label = Object::Create("Label").Add<WorldCanvas>();
    RedSquare(label.Self(), 200);
    const std::pair<Vec3, Color> cases[] = {{{3, 2, 10}, kRed}, {{0, 0, 45}, kBlack}, {{0, 0, -10}, kBlack}};
    for (const auto& [place, color] : cases) {
        label.Self().SetPosition(place);
        // For the place behind, the sample is taken 10 in front, where a label projected through
        // the camera would turn up.
        EXPECT_TRUE(Looks(Seen({place.x, place.y, std::abs(place.z)}), color));
    }
}

}  // namespace
}  // namespace Platform
