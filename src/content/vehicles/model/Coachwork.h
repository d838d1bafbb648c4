#pragma once

#include <array>
#include <span>
#include <tuple>

#include "content/vehicles/model/CarShape.h"
#include "content/vehicles/model/Finish.h"

namespace Corvid::Content {

/// The cuts of a strip at which it bends, or passes from one part to another. `edge` gives the strip's points across
/// a cut, and `part` what a stretch between two cuts belongs to.
inline std::vector<float> Bends(const std::vector<float>& cuts, const auto& edge, const auto& part) {
    constexpr float kStraight = 1e-3f;  ///< Metres.
    const auto spans = [&](std::size_t from, std::size_t to) {
        const auto a = edge(cuts[from]), b = edge(cuts[to]);
        for (std::size_t i = from + 1; i < to; ++i) {
            const float t = InverseLerp(cuts[from], cuts[to], cuts[i]);
            const auto on = edge(cuts[i]);
            if (part(cuts[i - 1], cuts[i]) != part(cuts[i], cuts[i + 1])) return false;
            for (std::size_t k = 0; k < on.size(); ++k) {
                if (Distance(Lerp(a[k], b[k], t), on[k]) > kStraight) return false;
            }
        }
        return true;
    };
    std::vector<float> kept{cuts.front()};
    std::size_t from = 0;
    for (std::size_t to = 2; to < cuts.size(); ++to) {
        if (spans(from, to)) continue;
        from = to - 1;
        kept.push_back(cuts[from]);
    }
    if (cuts.size() > 1) kept.push_back(cuts.back());
    return kept;
}

/// The meshes and measures of a kind of car. Whatever is sided is given for the right side.
struct CarModel {
    struct Row {
        Vec3 seat;
        Vec3 hinge;
        Finish::Shell rightDoor, leftDoor;  ///< About their hinges.
    };

    Finish::Shell body;
    MeshPtr distant;
    MeshPtr wheel, distantWheel;
    MeshPtr wreck;
    std::vector<Row> rows;  ///< The front seats, and then the rear ones if they have doors.
    Vec3 headLamp, tailLamp;
    Vec3 bonnet;
    Vec3 lightBar;
};

/// Made on first use, and shared from then on.
const CarModel& ModelOf(CarKind kind);

/// Builds a car's body by lofting its side profile. It models the right half, and mirrors that.
class Coachwork {
public:
    enum class Detail { Near, Distant };

    Coachwork(CarKind kind, Detail detail);

    /// All but the distant body.
    CarModel Model() const;

    /// With its doors shut, and nothing inside.
    MeshPtr Closed() const;

private:
    struct Doorway {
        float front = 0.0f;
        float rear = 0.0f;
        float seat = 0.0f;
        MeshBuilder skin;  ///< Gets a lining.
        MeshBuilder trim;
    };

    /// From the underside round to the middle of the top.
    using Section = std::array<Vec3, 6>;
    using Corners = std::array<Vec3, 4>;

    // Measures at a length z.
    float Belt(float z) const;
    float HalfWidth(float z) const;
    float Underside(float z) const;
    Section SectionAt(float z) const;
    Vec3 WindowFoot(float z) const { return SectionAt(z)[3]; }
    Vec3 RoofEdge(float z) const;
    std::span<const float> ArchCorners() const;
    std::vector<float> Stations() const;
    Doorway* DoorwayAt(float z);

    // The shell.
    std::tuple<Doorway*, bool, bool> FlankPart(float middle);
    std::array<Vec3, 4> Upper(float z) const;
    void Flank(std::span<const float> run);
    void Rocker(std::span<const float> run);
    void Bulkhead(float z, const Brush& brush, Vec3 facing);
    void Arch(float axle);
    void Cabin();
    void SideWindows();
    void Roof();
    void Interior();

    /// A framed window, whose corners run from the foot up, along the top, and down again.
    static void Pane(MeshBuilder& m, const Corners& corners, Vec3 facing, Vec2 border, const Brush& frame);

    // Trim.
    void Nose();
    void Tail();
    void Bumper(float end, float height, const Brush& brush);
    void DoorTrim(Doorway& doorway);
    void DoorCard(MeshBuilder& m, const Doorway& doorway) const;

    /// Flat markings: on the side between two lengths, on the nose or tail at `z`, and along the bonnet, roof or boot.
    void SidePatch(const Brush& brush, float front, float rear, float bottom, float top, float lift = 0.006f);
    void EndPatch(const Brush& brush, float z, Vec2 from, Vec2 to, float lift = 0.006f);
    void TopStripe(const Brush& brush, float inner, float outer);

    // What sets each kind apart.
    void Extras();
    void Wing(float height);
    void BullBar();
    void SpareWheel();
    void LightBar();
    void LoadBed();
    void RearFrame();
    void DressSports();
    void DressOffRoader();
    void DressVan();
    void DressTaxi();
    void DressCargoVan();
    void DressTruck();
    void DressPolice();
    void DressSwatVan();
    void DressArmyJeep();
    void DressArena();
    void DressGang();

    MeshData Outside() const;
    MeshData DoorModel(const Doorway& doorway) const;
    MeshPtr Wreck(const MeshData& body, const CarModel& model) const;

    const CarHandling& car_;
    const CarShape& shape_;
    bool near_;
    float nose_, tail_, cowl_;
    float archRadius_;
    std::vector<Doorway> doorways_;
    MeshBuilder half_;    ///< Mirrored.
    MeshBuilder hollow_;  ///< Mirrored and lined.
    MeshBuilder whole_;
    MeshBuilder inside_;  ///< Left out in the distance.
    Vec3 headLamp_, tailLamp_;
};

}  // namespace Corvid::Content
