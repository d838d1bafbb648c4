/*
 * Turns the sideways slide of wheels into strips of quads in one mesh. In a physics step a
 * WheelSkidmarks checks its wheel's slip and hands a ground point to the Skidmarks found through
 * the static `instance`, which files it in a ring and returns its index. The wheel gives that
 * index back with its next point, so the sections link into a strip, and -1 breaks the link. The
 * mesh is rebuilt in the late frame, if a mark has come since.
 */
#include "vehicles/models/Skidmarks.h"

#include "platform/base/Log.h"
#include "platform/physics/Body.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Find.h"

namespace Corvid {
namespace {

constexpr float kFaintestMark = 0.2f;  ///< The intensity at the slip where marks start. It grows in proportion.

/// Seconds. The ground hit is from the start of the last step, and the wheel is about to move again.
constexpr float kLeadTime = 2.0f * Time::kStep;

}  // namespace

void Skidmarks::OnCreate() {
    instance = this;
    skidmarks_.assign(maxMarks, {});
    quads_.assign(maxMarks, {});
    MeshPtr& mesh = Self().Need<MeshRenderer>().mesh;
    if (!mesh) mesh = Mesh::MakeDynamic();
}

void Skidmarks::OnStart() {
    // Marks are stored in world coordinates, so the object has to stand at the origin for its mesh
    // to match them.
    Self().Place(kZero, {});
}

int Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0.0f) return -1;
    MarkSection mark{.pos = pos + normal * groundOffset, .normal = normal, .intensity = std::min(intensity, 1.0f)};
    mark.lastIndex = lastIndex;
    if (lastIndex != -1) {
        MarkSection& last = Section(lastIndex);
        const Vec3 side = Cross(mark.pos - last.pos, normal).Normalized() * (markWidth * 0.5f);
        const auto widen = [&](MarkSection& section) {
            section.posl = section.pos + side;
            section.posr = section.pos - side;
        };
        widen(mark);
        // A strip's first section has no direction until the second one comes, so it takes its
        // edges from that.
        if (last.lastIndex == -1) widen(last);
    }
    Section(numMarks_) = mark;
    if (lastIndex != -1) quads_[numMarks_ % maxMarks] = QuadBetween(Section(lastIndex), mark);
    updated_ = true;
    return numMarks_++;
}

void Skidmarks::OnLateFrame() {
    if (!std::exchange(skidmake_, true)) {
        for (const WheelCollider* wheel : FindAllByType<WheelCollider>(Search::All)) {
            if (!wheel->Self().Get<WheelSkidmarks>()) wheel->Self().Add<WheelSkidmarks>();
        }
    }
    if (!std::exchange(updated_, false)) return;

    strips_.vertices.clear();
    strips_.indices.clear();
    for (int slot = 0; slot < maxMarks; ++slot) {
        const MarkSection& mark = skidmarks_[slot];
        // After 1030 marks the ring of 1024 holds 6 to 1029. Mark 7 is left out, as its link to 6
        // is not above 6, and 8 is the first drawn.
        if (mark.lastIndex != -1 && mark.lastIndex > numMarks_ - maxMarks) AddQuad(quads_[slot]);
    }
    Self().Need<MeshRenderer>().mesh->Take(strips_);
}

/// Both sections are final by then: a section's edges change only while it is the end of a strip that has no quad.
Skidmarks::Quad Skidmarks::QuadBetween(const MarkSection& last, const MarkSection& mark) {
    Quad quad;
    Vertex* corner = quad.data();
    for (const MarkSection* end : {&last, &mark}) {
        const float v = end == &mark ? 1.0f : 0.0f;
        const Color rubber{0.0f, 0.0f, 0.0f, end->intensity};
        *corner++ = {end->posl, end->normal, {0.0f, v}, rubber};
        *corner++ = {end->posr, end->normal, {1.0f, v}, rubber};
    }
    return quad;
}

void Skidmarks::AddQuad(const Quad& quad) {
    const auto first = static_cast<std::uint32_t>(strips_.vertices.size());
    strips_.vertices.insert(strips_.vertices.end(), quad.begin(), quad.end());
    for (const std::uint32_t corner : {0u, 2u, 1u, 2u, 3u, 1u}) strips_.indices.push_back(first + corner);
}

void WheelSkidmarks::OnStart() {
    skidCaller_ = Self().GetInParents<Body>();
    wheel_ = Self().Need<WheelCollider>();
    if (!Skidmarks::instance) Log::Debug("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::OnStep() {
    const auto& hit = wheel_->GroundHit();
    const float slip = hit ? std::abs(hit->sidewaysSlip) : 0.0f;
    // Ending the strip here keeps the next slide from being joined to this one across the gap. A
    // wheel in the air counts as slip 0.
    if (slip <= startSlipValue || !Skidmarks::instance) {
        lastSkidmark_ = -1;
        return;
    }
    const Vec3 point = hit->point + skidCaller_->Velocity() * kLeadTime;
    // With a startSlipValue of 0.4, a slip of 1 gives an intensity of 0.5, and from 2 on
    // AddSkidMark caps it at 1.
    lastSkidmark_ =
        Skidmarks::instance->AddSkidMark(point, hit->normal, kFaintestMark * slip / startSlipValue, lastSkidmark_);
}

}  // namespace Corvid
