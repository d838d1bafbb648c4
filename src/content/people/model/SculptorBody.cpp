/*
 * Models the trunk and limbs as stacks of sections that Skin lofts into the mesh. Heights are
 * metres in the model's space at rest, so neighbouring parts meet by overlapping, and ends hidden
 * inside another part are left open. Weigh binds whatever was added since its last call, which is
 * why modelling and weighing alternate. The far version takes fewer sides and, for legs and shoes,
 * fewer sections.
 */
#include "content/kit/Palette.h"
#include "content/people/model/Sculptor.h"

namespace Corvid::Content {
namespace {

Form Thickened(Form form, float factor) {
    for (Section& s : form.sections)
        s = {s.y, s.halfWidth * factor, s.front * factor, s.back * factor, s.brush, s.shift};
    return form;
}

/// Drops the sections that neither change the paint nor end the form.
Form Coarsened(Form form) {
    // Both ends are found first and survive by their height, painted or not, so the form may not
    // be empty. A leg without boots loses 0.39 and 0.8 but keeps 0.5, because that one repeats its
    // brush.
    const float bottom = form.sections.front().y, top = form.sections.back().y;
    std::erase_if(form.sections, [&](const Section& s) { return !s.brush && s.y > bottom && s.y < top; });
    return form;
}

}  // namespace

Form Sculptor::TorsoForm() const {
    const Physique& p = figure_.physique;
    const float depth = p.female ? 0.092f : 0.108f;
    const Brush seat = Dye(Wears(Wear::kSkirt) ? Tint::Trim : Tint::Thighs);
    // The belly counts in full at 1.12 and fades away from there: 0.8 of it at 1.01, 0.3 at 0.92
    // and 0.4 at 1.28.
    return {{{0.82f, p.hips * 0.7f, 0.066f, 0.078f, seat},
             {0.92f, p.hips, 0.096f + p.belly * 0.3f, 0.118f},
             {1.01f, Lerp(p.hips, p.waist, 0.55f), depth - 0.004f + p.belly * 0.8f, 0.1f, Dye(Tint::Top)},
             {1.12f, p.waist, depth - 0.004f + p.belly, depth - 0.018f},
             {1.28f, p.chest, depth + 0.016f + p.bust + p.belly * 0.4f, depth},
             {1.4f, p.shoulders - 0.012f, depth - 0.01f, depth},
             {1.452f, p.shoulders - 0.045f, 0.06f, 0.074f},
             {1.49f, 0.062f, 0.042f, 0.062f}},
            Sides(10, 6),
            0.25f,
            0.0f,
            Wears(Wear::kJacket) ? 0.046f : kInfinity};
}

void Sculptor::Torso() {
    const Form torso = TorsoForm();
    // The last side joins the last corner to the first, so it is the middle of the front. Bands
    // count from 0 at the bottom: the shirt shows from 1.01 up, or from 1.12 under a tie.
    const int shirtFrom = Wears(Wear::kTie) ? 3 : 2;
    // The crotch is closed by the thighs.
    Skin(torso, {.capStart = false, .paint = [&](int band, int side, Brush& brush) {
                     if (side == torso.sides - 1 && band >= shirtFrom) brush = Dye(Tint::Shirt);
                 }});
    const float neck = figure_.physique.female ? 0.04f : 0.051f;
    Skin({{{1.46f, neck + 0.005f, neck, neck + 0.012f, Dye(Tint::Skin, 0.95f)}, {1.58f, neck, neck, neck + 0.005f}},
          Sides(8, 4)},
         {.capStart = false, .capEnd = false});
    if (Wears(Wear::kJacket)) Jacket(torso);
    Trimmings(torso);
    Gear(torso);
    // Two Chest stops keep what lies between 1.24 and 1.5 rigid, clothes and gear included, while
    // a vertex at 1.54 is halfway from Chest to Head. The skirt has to follow this call, as it
    // writes its own weights.
    Weigh({{0.98f, Bone::Hips}, {1.12f, Bone::Spine}, {1.24f, Bone::Chest}, {1.5f, Bone::Chest}, {1.58f, Bone::Head}});
    if (Wears(Wear::kSkirt)) Skirt(torso);
}

void Sculptor::Arm(const BodySide& side) {
    const Form arm{{{0.85f, 0.027f, 0.031f, 0.031f, Dye(Tint::Skin)},
                    {0.885f, 0.033f, 0.036f, 0.036f, Dye(Tint::LowerSleeve)},
                    {1.21f, 0.052f, 0.057f, 0.056f, Dye(Tint::UpperSleeve)},
                    {1.4f, 0.06f, 0.064f, 0.068f, Dye(Tint::UpperSleeve), -0.01f},
                    {1.44f, 0.046f, 0.044f, 0.05f, {}, -0.042f}},
                   Sides(6, 4),
                   near_ ? 0.15f : 0.5f,
                   figure_.physique.shoulders};
    Skin(Thickened(near_ ? arm : Coarsened(arm), figure_.physique.limbs), {.capStart = false});
    // The stops at 1.06 and 1.17 lie evenly about the elbow joint at 1.115, which spreads the bend
    // to both sides of it.
    Weigh({{0.85f, side.hand},
           {0.885f, side.lowerArm},
           {1.06f, side.lowerArm},
           {1.17f, side.upperArm},
           {1.37f, side.upperArm},
           {1.47f, side.shoulder}});
    // Hands grow by the square root of the limbs' factor: limbs of 1.21 give hands 1.1 times as
    // large.
    m_.Within({Rest::kWrist.WithX(figure_.physique.shoulders), {}, kOne * std::sqrt(figure_.physique.limbs)},
              [&] { Fist(); });
    Weigh({{0.0f, side.hand}});
}

/// Loosely closed, so that the one shape walks, grips and punches.
void Sculptor::Fist() {
    m_.brush = Dye(Tint::Skin);
    const Outline round = Squircle({1.0f, 1.0f}, Sides(6, 4), 0.4f);
    // One slice across the hand, tilted by `curl` degrees. As the curl grows from ring to ring,
    // the centres move towards negative x, which folds the fingers in towards the body.
    const auto ring = [&](Vec3 centre, float thickness, float breadth, float curl) {
        const Pose pose{centre, Quat::Euler(0.0f, 0.0f, -curl), {thickness, 1.0f, breadth}};
        Ring placed;
        for (const Vec3 point : AtY(round, 0.0f)) placed.points.push_back(pose.ToOuter(point));
        return placed;
    };
    std::vector<Ring> rings{ring({0.0f, 0.008f, 0.0f}, 0.022f, 0.028f, 0.0f),
                            ring({0.003f, -0.075f, 0.0f}, 0.029f, 0.047f, 10.0f),
                            ring({-0.009f, -0.108f, 0.0f}, 0.023f, 0.045f, 55.0f)};
    if (near_) rings.push_back(ring({-0.043f, -0.108f, 0.0f}, 0.016f, 0.038f, 110.0f));
    m_.Loft(rings, {.shading = Shading::Smooth, .capStart = false});
    if (near_)
        m_.Tube({{-0.008f, -0.018f, 0.018f}, {-0.026f, -0.052f, 0.046f}, {-0.036f, -0.09f, 0.04f}},
                {0.019f, 0.017f, 0.012f}, 3);
}

void Sculptor::Leg(const BodySide& side) {
    const bool boots = Wears(Wear::kBoots);
    const float thigh = figure_.physique.female ? 0.094f : 0.085f;
    // The top section follows the hips: with limbs of 1 its outer edge is at 0.09 + hips - 0.175 +
    // 0.062, so 0.023 short of the hips' half width.
    Form leg{{{0.07f, 0.04f, 0.045f, 0.045f, boots ? Dye(Tint::Shoes) : Dye(Tint::Shins)},
              {0.25f, 0.052f, 0.05f, 0.06f, Dye(Tint::Shins)},
              {0.39f, 0.062f, 0.056f, 0.076f},
              {0.5f, 0.06f, 0.068f, 0.058f, Dye(Tint::Shins)},
              {0.58f, 0.069f, 0.076f, 0.07f, Dye(Wears(Wear::kSkirt) ? Tint::Trim : Tint::Thighs)},
              {0.8f, thigh, 0.088f, 0.096f},
              {0.95f, 0.062f, 0.07f, 0.085f, {}, figure_.physique.hips - 0.175f}},
             Sides(8, 4),
             near_ ? 0.1f : 0.5f,
             Rest::kHip.x};
    // The shin is straight enough without it; it is where boots end.
    if (!boots) leg.sections.erase(leg.sections.begin() + 1);
    Skin(Thickened(near_ ? leg : Coarsened(leg), figure_.physique.limbs), {.capStart = false, .capEnd = false});
    Weigh({{0.05f, side.foot},
           {0.12f, side.lowerLeg},
           {0.43f, side.lowerLeg},
           {0.57f, side.upperLeg},
           {0.82f, side.upperLeg},
           {1.0f, Bone::Hips}});
    // Thicker limbs widen the shoe but neither raise nor lengthen it, so the sole stays at height
    // 0.
    m_.Within({Rest::kAnkle.WithY(0.0f), {}, {std::sqrt(figure_.physique.limbs), 1.0f, 1.0f}}, [&] { Shoe(); });
    Weigh({{0.0f, side.foot}});
}

void Sculptor::Shoe() {
    const Brush sole = Wears(Wear::kBoots) ? Dye(Tint::Shoes, 0.6f) : Brush{Palette::kChalk.Shaded(0.9f)};
    const Form shoe{{{0.0f, 0.055f, 0.19f, 0.07f, sole},
                     {0.022f, 0.057f, 0.195f, 0.073f, Dye(Tint::Shoes)},
                     {0.062f, 0.05f, 0.165f, 0.068f},
                     {0.112f, 0.043f, 0.055f, 0.055f}},
                    Sides(6, 4),
                    near_ ? 0.3f : 0.7f};
    Skin(near_ ? shoe : Coarsened(shoe), {.capEnd = false});
}

}  // namespace Corvid::Content
