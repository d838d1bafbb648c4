/*
 * Shapes a person's mesh from forms, which are stacks of cross-sections, and binds it to the
 * bones. Form answers where its surface is, at a corner or at a place on its front or back; Skin
 * lofts whole forms, while Decal and Band lay flat details on them. Weigh then gives bones to
 * whatever was added since its last call.
 */
#include "content/people/model/Sculptor.h"

namespace Corvid::Content {

// Needs two or more sections in rising order of y. Only the extents are blended, so the result has
// the default shift and brush.
Section Form::At(float y) const {
    const auto above = std::ranges::upper_bound(sections.begin() + 1, sections.end() - 1, y, {}, &Section::y);
    const Section& below = above[-1];
    const float t = InverseLerp(below.y, above->y, y);
    return {y, Lerp(below.halfWidth, above->halfWidth, t), Lerp(below.front, above->front, t),
            Lerp(below.back, above->back, t)};
}

Vec3 Form::Corner(const Section& section, int index) const {
    // The half step puts the first and last corner on either side of the front's middle: with 8
    // sides they are at 22.5 and 337.5 degrees.
    const float angle = (static_cast<float>(index) + 0.5f) / static_cast<float>(sides) * 2.0f * kPi;
    // A squareness of 0 keeps the ellipse, and values near 1 push the corners out to a box. Tiny
    // values become 0 first, as the power would blow up rounding errors.
    const auto squared = [&](float v) {
        return std::abs(v) < 1e-4f ? 0.0f : Sign(v) * std::pow(std::abs(v), 1.0f - squareness);
    };
    // Front and back are both depths from the axis: 0.12 and 0.08 put the middle at 0.02, with 0.1
    // to either side.
    const float middle = (section.front - section.back) * 0.5f;
    // Only the two corners beside the front's middle are held in by the placket.
    const float reach = index == 0 || index == sides - 1 ? placket : kInfinity;
    return {x + section.shift + Clamp(squared(std::sin(angle)) * section.halfWidth, -reach, reach), section.y,
            middle + squared(std::cos(angle)) * (section.front - middle)};
}

std::vector<Vec3> Form::Corners(const Section& section) const {
    std::vector<Vec3> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(Corner(section, i));
    return corners;
}

// Finds the depth at `place` by searching the right half from the middle outwards, as the left is
// its mirror image. A negative `facing` counts the corners from the middle of the back, and the
// lift then goes backwards, away from the body.
Vec3 Form::Surface(Vec2 place, float lift, float facing) const {
    const Section section = At(place.y);
    const float aside = std::abs(place.x);
    const auto corner = [&](int i) { return Corner(section, facing > 0.0f ? i : sides / 2 - 1 - i); };
    int outer = 1;
    while (outer < (sides - 2) / 4 && corner(outer).x < aside) ++outer;
    const Vec3 a = corner(outer - 1), b = corner(outer);
    return {place.x, place.y, Lerp(a.z, b.z, InverseLerp(a.x, b.x, aside)) + lift * facing};
}

// Cuts out the part between two heights. Sections exactly at the ends are left out of the loop,
// since At already supplies them. Shift and brush return to their defaults.
Form Form::Grown(float bottom, float top, float by) const {
    Form grown{{At(bottom)}, sides, squareness, x, placket};
    for (const Section& section : sections) {
        if (section.y > bottom && section.y < top) grown.sections.push_back(section);
    }
    grown.sections.push_back(At(top));
    for (Section& s : grown.sections) s = {s.y, s.halfWidth + by, s.front + by, s.back + by};
    return grown;
}

MeshData Sculptor::Sculpt() {
    Torso();
    Head();
    for (const BodySide& side : kBodySides) {
        // The scale is pushed for one side at a time, so Arm and Leg can build both from the same
        // shapes.
        const auto mirror = m_.Push({.scale = side(kOne)});
        Arm(side);
        Leg(side);
    }
    m_.Darken(0.0f, 1.1f, 0.86f);
    return m_.Take();
}

// The colour carries only a shade of white; the hue comes from the palette entry that the tint
// names.
Brush Sculptor::Dye(Tint tint, float shade, float gloss) {
    return {.color = kWhite.Shaded(shade), .gloss = gloss, .tint = static_cast<int>(tint)};
}

void Sculptor::Skin(const Form& form, LoftSetup setup) {
    std::vector<Ring> rings;
    for (const Section& section : form.sections) rings.push_back({form.Corners(section), section.brush});
    setup.shading = Shading::Smooth;
    m_.Loft(rings, setup);
}

// Each corner finds its own depth, so the outline follows the form there and is flat in between.
void Sculptor::Decal(const Form& form, const Outline& outline, Vec2 centre, float lift, float facing) {
    std::vector<Vec3> corners;
    for (const Vec2 corner : outline) corners.push_back(form.Surface(centre + corner, lift, facing));
    m_.Polygon(corners, kForward * facing);
}

// The x of `bottom` and `top` is a half width and the y a height. Cutting at the form's own
// sections lets the strip bend where the body does. From 0.02 at height 1 to 0.04 at 1.4, a cut at
// 1.2 is 0.03 wide to each side.
void Sculptor::Band(const Form& form, Vec2 bottom, Vec2 top, float lift) {
    const std::vector<Section> cuts = form.Grown(bottom.y, top.y, 0.0f).sections;
    const auto edge = [&](std::size_t cut, float side) {
        const float y = cuts[cut].y;
        const float halfWidth = Lerp(bottom.x, top.x, InverseLerp(bottom.y, top.y, y));
        return form.Surface({0.0f, y}, lift).WithX(halfWidth * side);
    };
    for (std::size_t i = 1; i < cuts.size(); ++i) m_.Quad(edge(i - 1, 1), edge(i, 1), edge(i, -1), edge(i - 1, -1));
}

void Sculptor::Weigh(const std::vector<BoneStop>& stops) {
    // The mark moves on with each call, so a part has to be weighed before one that needs other
    // stops is added.
    for (Vertex& vertex : m_.Since(std::exchange(weighed_, m_.Mark()))) {
        const auto above =
            std::ranges::upper_bound(stops.begin(), stops.end() - 1, vertex.position.y, {}, &BoneStop::y);
        // Below the first stop both bones are the same one, so the weight has no effect. With a
        // single stop the whole part follows that bone.
        const BoneStop& below = above == stops.begin() ? *above : above[-1];
        vertex.bones = {static_cast<std::uint8_t>(below.bone), static_cast<std::uint8_t>(above->bone)};
        // This is the share of the upper bone: between stops at 1 and 1.2, a vertex at 1.05 takes
        // a quarter from it.
        vertex.secondBoneWeight = Color32::ToByte(InverseLerp(below.y, above->y, vertex.position.y));
    }
}

}  // namespace Corvid::Content
