#pragma once

#include <array>
#include <vector>

#include "core/Prelude.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshData.h"

namespace Corvid {

/// All the skid marks of the scene, as one ring of sections drawn by the MeshRenderer on its object.
class Skidmarks : public Component {
public:
    static inline Ref<Skidmarks> instance;

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;

    /// Continues the strip that ends at `lastIndex`, or starts one for -1. Gives the new mark's index, or -1.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

private:
    struct MarkSection {
        Vec3 pos;
        Vec3 normal;
        Vec3 posl;  ///< The strip's two edges.
        Vec3 posr;
        float intensity = 0.0f;
        int lastIndex = -1;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    using Quad = std::array<Vertex, 4>;

    MarkSection& Section(int index) { return skidmarks_[index % maxMarks]; }
    static Quad QuadBetween(const MarkSection& last, const MarkSection& mark);
    void AddQuad(const Quad& quad);

    std::vector<MarkSection> skidmarks_;
    /// The quad from each section back to the one before it, made once when the section is added: the mesh is rebuilt
    /// from the whole ring whenever a mark comes, and most of it has not changed.
    std::vector<Quad> quads_;
    MeshData strips_;
    int numMarks_ = 0;  ///< Ever added.
    bool updated_ = false;
    bool skidmake_ = false;  ///< The scene's wheels have been given their WheelSkidmarks.
};

/// Leaves marks while the wheel on its object slides sideways.
class WheelSkidmarks : public Component {
public:
    float startSlipValue = 0.4f;

private:
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override { lastSkidmark_ = -1; }

    Ref<Body> skidCaller_;
    Ref<WheelCollider> wheel_;
    int lastSkidmark_ = -1;
};

}  // namespace Corvid
