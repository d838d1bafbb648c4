#pragma once

#include "content/kit/MeshBuilder.h"
#include "content/people/model/Look.h"
#include "content/people/model/Skeleton.h"

namespace Corvid::Content {

/// A level, rounded cross-section of a body part.
struct Section {
    float y = 0.0f;
    float halfWidth = 0.0f;
    float front = 0.0f;  ///< Metres from the part's axis.
    float back = 0.0f;
    std::optional<Brush> brush;  ///< Paints the part from here up.
    float shift = 0.0f;          ///< Sideways, off the axis.
};

/// A body part as its sections from the bottom up, around an upright axis.
struct Form {
    std::vector<Section> sections;
    int sides = 8;
    float squareness = 0.15f;
    float x = 0.0f;             ///< Of the axis.
    float placket = kInfinity;  ///< The most that the face in the middle of the front may reach to each side.

    Section At(float y) const;

    /// The corners of a section, from just right of the front round by the right.
    Vec3 Corner(const Section& section, int index) const;
    std::vector<Vec3> Corners(const Section& section) const;

    /// The point of the front (`facing` 1) or the back (-1) that lies at `place` as seen from ahead, raised by `lift`.
    Vec3 Surface(Vec2 place, float lift, float facing = 1.0f) const;

    /// The stretch between two heights, thicker all round by `by`: a garment over it.
    Form Grown(float bottom, float top, float by) const;
};

/// A bone that has the vertices at one height to itself.
struct BoneStop {
    float y;
    Bone bone;
};

/// Models one person's mesh, at rest, in the palette's entries.
class Sculptor {
public:
    enum class Detail { Near, Far };

    Sculptor(const Figure& figure, Detail detail) : figure_(figure), near_(detail == Detail::Near) {}

    MeshData Sculpt();

private:
    static Brush Dye(Tint tint, float shade = 1.0f, float gloss = 0.0f);

    bool Wears(std::uint32_t wear) const { return (figure_.wear & wear) != 0; }
    int Sides(int near, int far) const { return near_ ? near : far; }
    void Skin(const Form& form, LoftSetup setup = {});

    /// A flat figure laid on a form's surface.
    void Decal(const Form& form, const Outline& outline, Vec2 centre, float lift, float facing = 1.0f);

    /// An upright band on a form's front that follows its sections; `bottom` and `top` are a half width and a height.
    void Band(const Form& form, Vec2 bottom, Vec2 top, float lift);

    /// Hands what was modelled since the last call to the bones, blending by height from stop to stop.
    void Weigh(const std::vector<BoneStop>& stops);

    // SculptorBody.cpp
    Form TorsoForm() const;
    void Torso();
    void Arm(const BodySide& side);
    void Fist();
    void Leg(const BodySide& side);
    void Shoe();

    // SculptorClothes.cpp
    void Jacket(const Form& torso);
    void Emblem(const Form& torso);
    void Trimmings(const Form& torso);
    void Gear(const Form& torso);
    void Skirt(const Form& torso);

    // SculptorHead.cpp
    void Head();
    void Face(const Form& head);
    void FaceWear(const Form& head);
    void Temple();
    void Hairdo(const Form& head);
    void HairExtras();
    void Hats(const Form& head);

    /// A cover over the skull, down to the heights that `edge` gives from the brow (0) to the nape (1).
    void Scalp(const Form& head, const Curve& edge, float thickness);

    const Figure& figure_;
    bool near_;
    MeshBuilder m_;
    std::size_t weighed_ = 0;
};

}  // namespace Corvid::Content
