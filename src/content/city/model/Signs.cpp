/*
 * Draws lettering and advertisements. Letters turns each stroke of a text into flat bars,
 * Signboard sets such letters before a box, and Billboard shows a picture from the atlas on legs
 * that also collide. What shines goes to `site.lit`, while the boards go to the close and middle
 * takes.
 */
#include "content/city/model/Signs.h"

#include "content/city/art/Lettering.h"
#include "content/city/model/Walls.h"

namespace Corvid::Content::City {

void Letters(MeshBuilder& m, std::string_view text, Vec3 centre, float height) {
    constexpr float kHalfPen = 0.1f;
    // The scale makes the pen follow the height: letters 2 m tall get bars 0.4 m wide.
    const auto scope = m.Push({.position = centre, .scale = kOne * height});
    for (const auto& stroke : Lettering(text).strokes) {
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const Vec2 along = (stroke[i] - stroke[i - 1]).Normalized() * kHalfPen, side = RightOf(along);
            // Bars run past their ends to close the notch where two meet, level and upright ones
            // further than slanted ones.
            const float overshoot = along.x * along.y == 0.0f ? 0.7f : 0.3f;
            const Vec2 a = stroke[i - 1] - along * overshoot, b = stroke[i] + along * overshoot;
            const std::vector<Vec3> bar = AtZ(std::array{a - side, b - side, b + side, a + side}, 0.0f);
            m.Quad(bar[0], bar[1], bar[2], bar[3]);
        }
    }
}

void Signboard(Site& site, std::string_view text, Vec2 centre, float height, Color ink, Color board) {
    const Vec3 size{(Lettering(text).width + 1.2f) * height, height * 1.8f, 0.3f};
    site.Draw(Reach::Middle, [&](MeshBuilder& m) { m.Paint(board).Box({centre.x, centre.y, -size.z * 0.5f}, size); });
    // The board's face is at -0.3, so the letters float at -0.35 and don't flicker against it.
    Letters(site.lit.Paint(ink, 0.0f, 1.0f), text, {centre.x, centre.y, -size.z - kProud}, height);
}

void Billboard(Site& site, const Pose& foot, float width, float clearance) {
    // Picked before Draw, which runs its model once for each take and would otherwise show
    // different adverts.
    const Rect advert = site.rng.Pick(Atlas::Get().billboards);
    const Vec2 size{width, width * 0.4f};
    site.Within(foot, [&] {
        site.Draw(Reach::Middle, [&](MeshBuilder& m) {
            m.Paint(Palette::kIron).Box({0, clearance + size.y * 0.5f, 0.2f}, {size.x + 0.3f, size.y + 0.3f, 0.3f});
            m.Mirrored([&] { m.Box({width * 0.3f, clearance * 0.5f, 0.2f}, {0.3f, clearance, 0.28f}); });
            // Lies at z 0, just ahead of the frame's face at 0.05; the shining copy below lies at
            // -0.05.
            Panel(m.Paint(kWhite), {0, clearance}, size, advert, 0.0f);
        });
        for (const float side : {-0.3f, 0.3f}) site.Solid({width * side, 0, 0.2f}, {0.3f, clearance, 0.3f});
        Panel(site.lit.Paint(kWhite, 0.0f, 0.9f), {0, clearance}, size, advert);
    });
}

}  // namespace Corvid::Content::City
