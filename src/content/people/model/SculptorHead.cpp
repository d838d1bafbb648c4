/*
 * Models the head and all that sits on it, bound as a whole to the head bone. Head builds one form
 * of the skull and hands it to the other methods, which read surface points and grown shells from
 * it, so a change to its sections moves the face, the hair and the masks as well. Colour passes
 * through the builder's current brush, so a brush set by one step stays in force until the next
 * one sets its own.
 */
#include "content/kit/Palette.h"
#include "content/people/model/Sculptor.h"

namespace Corvid::Content {
namespace {

constexpr float kHeadSize = 1.09f;  ///< A head a little large reads better from afar.
constexpr float kCrown = 1.795f;
constexpr float kWidest = 1.7f;
constexpr float kEyeLevel = 1.668f;
constexpr float kEyeAside = 0.043f;
constexpr float kMouthLevel = 1.578f;

/// The hairline and how thick the hair lies.
struct Haircut {
    Curve edge;
    float thickness;
};

Haircut HaircutOf(Hair hair) {
    // The keys fall close to the values Scalp asks for on a near head of 12 sides: 0.083, 0.25,
    // 0.417, 0.583, 0.75 and 0.917. Each of them therefore sets the height of about one pair of
    // corners.
    const Curve shortEdge{{0.0f, 1.748f},  {0.25f, 1.74f}, {0.41f, 1.665f},
                          {0.58f, 1.675f}, {0.75f, 1.6f},  {1.0f, 1.58f}};
    // Hair that parts beside the face: for a `to` of 1.55 the edge drops from 1.715 to 1.57
    // between 0.25 and 0.41, then runs on to 1.55 at the nape.
    const auto hanging = [](float to) {
        return Curve{{0.08f, 1.742f}, {0.25f, 1.715f}, {0.41f, to + 0.02f}, {1.0f, to}};
    };
    switch (hair) {
        case Hair::Balding: return {{{0.25f, 1.79f}, {0.41f, 1.67f}, {0.58f, 1.67f}, {0.75f, 1.6f}}, 0.008f};

        case Hair::Bob: return {hanging(1.55f), 0.022f};
        case Hair::Long: return {hanging(1.44f), 0.02f};
        default: return {shortEdge, 0.013f};
    }
}

}  // namespace

void Sculptor::Head() {
    // Scaling about the height kWidest: 1.7 * 1.09 - 0.153 is 1.7 again, while the crown rises
    // from 1.795 to about 1.804. The scope lasts to the end of the method, so hair and hats grow
    // alike.
    const auto enlarged = m_.Push({kUp * kWidest * (1.0f - kHeadSize), {}, kOne * kHeadSize});
    const float jaw = figure_.physique.female ? 0.86f : 1.0f;
    // The lowest section has a negative back, so it lies wholly in front of the axis, from 0.02 to
    // 0.088, and forms the chin.
    const Form head{{{1.522f, 0.036f * jaw, 0.088f, -0.02f, Dye(Tint::Skin)},
                     {1.555f, 0.078f * jaw, 0.106f, 0.045f},
                     {1.615f, 0.098f, 0.112f, 0.095f},
                     {kWidest, 0.104f, 0.112f, 0.118f},
                     {1.755f, 0.09f, 0.097f, 0.104f},
                     {kCrown, 0.044f, 0.045f, 0.055f}},
                    Sides(12, 6),
                    0.2f};
    // Where hair or a helmet covers the crown, the skull under it is left out.
    const bool covered =
        (figure_.hair != Hair::Bald && figure_.hair != Hair::Mohawk && figure_.hair != Hair::Balding) ||
        Wears(Wear::kBeanie | Wear::kHelmet);
    // The crown is dropped from a copy, because Scalp still takes the last section of `head` for
    // the crown.
    Form skull = head;
    if (covered) skull.sections.pop_back();
    Skin(skull, {.capEnd = !covered});
    if (near_) Face(head);
    FaceWear(head);
    Hairdo(head);
    Hats(head);
    Weigh({{0.0f, Bone::Head}});
}

void Sculptor::Face(const Form& head) {
    const bool female = figure_.physique.female;
    m_.Mirrored([&] {
        m_.Paint(Palette::kChalk);
        // White, pupil and lashes overlap, so their lifts rise from 0.003 through 0.0045 to 0.0055
        // to keep them in that order.
        Decal(head, Ellipse({0.02f, female ? 0.015f : 0.013f}, 6, 0.0f), {kEyeAside, kEyeLevel}, 0.003f);
        m_.Paint(Color::Hex(0x2A211F));
        Decal(head, Ellipse({0.0105f, 0.0135f}, 6), {kEyeAside - 0.002f, kEyeLevel}, 0.0045f);
        const float lash = female ? 0.006f : 0.003f;
        Decal(head,
              {{-0.018f, 0.007f},
               {0.0f, 0.011f},
               {0.022f, 0.006f},
               {0.018f + lash, 0.01f + lash},
               {-0.004f, 0.012f + lash}},
              {kEyeAside, kEyeLevel}, 0.0055f);
        m_.brush = Dye(Tint::Hair, 0.8f);
        const float brow = female ? 0.006f : 0.011f;
        Decal(
            head,
            {{-0.024f, -0.002f}, {0.008f, 0.003f}, {0.028f, -0.002f}, {0.01f, 0.003f + brow}, {-0.023f, brow - 0.002f}},
            {kEyeAside, kEyeLevel + 0.028f}, 0.004f);
        m_.brush = Dye(Tint::Skin, 0.93f);
        m_.Sphere({0.103f, 1.648f, -0.008f}, {0.016f, 0.029f, 0.02f}, 4, 2);

        const float nose = female ? 0.8f : 1.0f;
        // Bridge, tip and base lie on the middle line and only the wing is off it, so the two
        // triangles and their mirror images close into a nose.
        const Vec3 tip = head.Surface({0.0f, 1.62f}, 0.028f * nose), wing = head.Surface({0.02f * nose, 1.613f}, 0.0f);
        m_.brush = Dye(Tint::Skin, 0.97f);
        m_.Triangle(head.Surface({0.0f, 1.675f}, 0.0f), tip, wing);
        m_.Triangle(tip, head.Surface({0.0f, 1.606f}, 0.0f), wing);
    });
    m_.brush = Dye(Tint::Skin);
    // Replaces the colour alone and keeps the rest of the skin's brush.
    m_.brush.color = female ? Color{0.88f, 0.4f, 0.48f} : Color{0.6f, 0.4f, 0.4f};
    const float lip = female ? 0.012f : 0.008f;
    Decal(head,
          {{-0.028f, 0.005f}, {-0.012f, -lip + 0.002f}, {0.012f, -lip + 0.002f}, {0.028f, 0.005f}, {0.0f, 0.002f}},
          {0.0f, kMouthLevel}, Wears(Wear::kBeard) ? 0.011f : 0.003f);
}

void Sculptor::FaceWear(const Form& head) {
    if (Wears(Wear::kBeard)) {
        Form beard = head.Grown(1.522f, 1.6f, 0.007f);
        beard.sections.front().y -= 0.012f;
        // The top edge is grown by 0.002 instead of 0.007, so the beard thins out towards the
        // cheeks.
        beard.sections.back() = head.Grown(1.6f, 1.604f, 0.002f).sections.back();
        for (Section& section : beard.sections) section.back = std::min(section.back, 0.035f);
        m_.brush = Dye(Tint::Hair);
        Skin(beard, {.capEnd = false});
    }
    if (Wears(Wear::kMask)) {
        Form mask = head.Grown(1.522f, 1.64f, 0.008f);
        mask.sections.front() = {1.47f, 0.06f, 0.1f, 0.06f};
        // Makes room for the nose, whose tip stands out by up to 0.028 at 1.62: here the mask lies
        // 0.008 + 0.026 off the face. The indexes count on the head's sections at 1.555 and 1.615
        // falling between the mask's two ends; with fewer, index 3 would be out of range.
        mask.sections[2].front += 0.026f;
        mask.sections[3].front += 0.016f;
        m_.brush = Dye(Tint::Trim);
        Skin(mask, {.capEnd = false});
    }
    if (Wears(Wear::kShades)) {
        m_.brush = Dye(Tint::Shades, 1.0f, 0.5f);
        m_.Mirrored([&] {
            Decal(head, {{0.0f, 0.008f}, {0.018f, -0.02f}, {0.066f, -0.02f}, {0.08f, 0.02f}, {0.0f, 0.02f}},
                  {0.0f, kEyeLevel}, 0.017f);
            if (near_) Temple();
        });
    }
}

/// The arm of a pair of shades, as its outer side and its top: the rest lies against the head.
void Sculptor::Temple() {
    const Vec3 lens{0.087f, kEyeLevel + 0.019f, 0.094f}, ear{0.116f, kEyeLevel + 0.015f, 0.01f}, drop = kUp * 0.01f;
    const Vec3 inwards = kRight * -0.008f;
    m_.Polygon(std::array{lens, ear, ear - drop, lens - drop}, kRight);
    m_.Polygon(std::array{lens, lens + inwards, ear + inwards, ear}, kUp);
}

void Sculptor::Scalp(const Form& head, const Curve& edge, float thickness) {
    // A corner of the cover at its own height, since the edge differs from side to side. For a `y`
    // of 1.58 the skull is measured at 1.67, three quarters of the way up to its widest, so the
    // hair doesn't follow the jaw inwards.
    const auto cornerAt = [&](int side, float y, float grown) {
        // Below the skull's widest it hangs straight, or nearly so.
        const Section skull = head.At(y < kWidest ? Lerp(y, kWidest, 0.75f) : y);
        const float rise = grown * InverseLerp(kWidest, kCrown, y);
        return head.Corner({y + rise, skull.halfWidth + grown, skull.front + grown, skull.back + grown}, side);
    };
    std::vector<Ring> rings(4);
    // It closes in a point over the crown, which takes fewer faces than a flat top and looks rounder.
    const Section crown = head.sections.back();
    const Vec3 top{0.0f, kCrown + thickness + 0.012f, 0.5f * (crown.front - crown.back)};
    for (int side = 0; side < head.sides; ++side) {
        // Corner 0 is half a step right of the front, hence the 0.5. The next line folds the turn
        // into brow to nape: of 12 sides, side 0 and side 11 both give 0.083, and sides 5 and 6
        // give 0.917.
        const float round = (static_cast<float>(side) + 0.5f) / static_cast<float>(head.sides);
        const float bottom = edge(1.0f - std::abs(2.0f * round - 1.0f));
        rings[0].points.push_back(cornerAt(side, bottom, 0.002f));
        // The edge may lie above the widest point, and the small steps then keep the rings in
        // rising order. A brow at 1.748 puts this ring at 1.752 and the next at 1.758.
        rings[1].points.push_back(cornerAt(side, std::max(bottom + 0.004f, kWidest), thickness));
        rings[2].points.push_back(cornerAt(side, std::max(bottom + 0.008f, 1.758f), thickness));
        rings[3].points.push_back(top);
    }
    m_.Loft(rings, {.shading = Shading::Smooth, .capStart = false, .capEnd = false});
}

void Sculptor::Hairdo(const Form& head) {
    m_.brush = Dye(Tint::Hair);
    if (figure_.hair != Hair::Bald && figure_.hair != Hair::Mohawk) {
        const Haircut cut = HaircutOf(figure_.hair);
        Scalp(head, cut.edge, cut.thickness);
    }
    HairExtras();
}

void Sculptor::HairExtras() {
    const int sides = Sides(6, 4);
    // What shows of hanging hair from the front, beside the neck.
    const auto lining = [&](float from) {
        // A nearly square, darker block behind the face. It starts 0.01 above the hair's own lower
        // edge, so it doesn't show below it, and its open top is inside the skull.
        Skin({{{from, 0.098f, -0.005f, 0.05f, Dye(Tint::Hair, 0.7f)}, {kWidest, 0.1f, 0.0f, 0.05f}}, 4, 0.95f},
             {.capEnd = false});
    };
    switch (figure_.hair) {
        case Hair::Quiff:
            return m_.Tube({{-0.075f, 1.755f, 0.06f},
                            {-0.035f, 1.772f, 0.088f},
                            {0.03f, 1.776f, 0.088f},
                            {0.085f, 1.745f, 0.062f}},
                           {0.012f, 0.036f, 0.04f, 0.014f}, sides - 1);
        case Hair::Afro: return m_.Sphere({0.0f, 1.745f, -0.035f}, {0.155f, 0.135f, 0.155f}, Sides(10, 6), Sides(6, 4));
        case Hair::Bob: return lining(1.56f);
        case Hair::Long: return lining(1.45f);
        case Hair::Bun: return m_.Sphere({0.0f, 1.81f, -0.09f}, kOne * 0.058f, sides, 4);
        case Hair::Ponytail:
            return m_.Tube({{0.0f, 1.75f, -0.1f}, {0.0f, 1.75f, -0.17f}, {0.0f, 1.65f, -0.2f}, {0.0f, 1.5f, -0.165f}},
                           {0.022f, 0.04f, 0.042f, 0.01f}, sides);
        case Hair::Mohawk:
            return m_.ExtrudeX({{0.09f, 1.74f},
                                {0.135f, 1.84f},
                                {0.06f, 1.835f},
                                {0.04f, 1.9f},
                                {-0.02f, 1.85f},
                                {-0.08f, 1.88f},
                                {-0.1f, 1.81f},
                                {-0.17f, 1.79f},
                                {-0.1f, 1.66f}},
                               -0.018f, 0.018f);
        default: return;
    }
}

void Sculptor::Hats(const Form& head) {
    // An odd count still has a face in front and mirrors left to right.
    const int sides = Sides(9, 6);
    const auto peak = [&](float y) {
        // Takes the current brush, so the colour has to be set before the call. The outline starts
        // at 0.07 from the axis, well inside the hats, and so leaves no gap.
        m_.ExtrudeY({{-0.09f, 0.07f}, {-0.07f, 0.2f}, {0.0f, 0.225f}, {0.07f, 0.2f}, {0.09f, 0.07f}}, y - 0.01f, y);
    };
    if (Wears(Wear::kCap)) {
        m_.brush = Dye(Tint::Cap);
        Skin(
            {{{1.725f, 0.123f, 0.138f, 0.138f}, {1.8f, 0.112f, 0.14f, 0.116f}, {1.838f, 0.062f, 0.1f, 0.055f}}, sides});
        m_.brush = Dye(Tint::Cap, 0.8f);
        peak(1.738f);
    }
    m_.brush = Dye(Tint::Hat);
    // At 0.028 it is thicker than the thickest cut of HaircutOf, 0.022, and so covers it.
    if (Wears(Wear::kBeanie)) Scalp(head, {{0.2f, 1.718f}, {1.0f, 1.65f}}, 0.028f);
    if (Wears(Wear::kHelmet)) {
        m_.brush.gloss = 0.2f;
        Skin({{{1.705f, 0.142f, 0.16f, 0.16f},
               {1.77f, 0.128f, 0.135f, 0.145f},
               {1.825f, 0.095f, 0.1f, 0.11f},
               {1.85f, 0.04f, 0.04f, 0.05f}},
              sides});
        // The guard for neck and ears: its front stays at 0.02 below and 0.11 above, which leaves
        // the face open.
        Skin({{{1.625f, 0.125f, 0.02f, 0.135f, Dye(Tint::Hat, 0.85f)}, {1.71f, 0.139f, 0.11f, 0.157f}}, sides},
             {.capEnd = false});
    }
    if (Wears(Wear::kBrimHat)) {
        Skin({{{1.738f, 0.19f, 0.215f, 0.205f},
               {1.752f, 0.12f, 0.144f, 0.132f, Dye(Tint::Hat, 0.45f)},
               {1.782f, 0.116f, 0.142f, 0.128f, Dye(Tint::Hat)},
               {1.85f, 0.092f, 0.125f, 0.1f}},
              sides});
    }
    if (Wears(Wear::kPeakedCap)) {
        Skin({{{1.728f, 0.12f, 0.128f, 0.134f, Dye(Tint::Hat, 0.55f)},
               {1.772f, 0.116f, 0.126f, 0.13f, Dye(Tint::Hat)},
               {1.815f, 0.145f, 0.165f, 0.145f},
               {1.842f, 0.09f, 0.13f, 0.08f}},
              sides});
        m_.Paint(Palette::kRubber, 0.4f);
        peak(1.738f);
        m_.Paint(Palette::kAccent, 0.6f).Box({0.0f, 1.785f, 0.14f}, {0.036f, 0.04f, 0.02f});
    }
}

}  // namespace Corvid::Content
