#pragma once

#include <map>
#include <vector>

#include "platform/render/frame/Lighting.h"
#include "platform/render/gl/Device.h"
#include "platform/render/gl/Program.h"

namespace Platform::Gl {

/// Sorts the meshes of a picture into batches of copies, and draws them.
class MeshPass {
public:
    /// In the order of drawing.
    enum class Stage { Solid, Celestial, Fading, Decal, Blended, OnTop };

    struct Setup {
        const Lighting* lighting = nullptr;  ///< Null draws depth alone.
        Features shadows = 0;
        float shadowRange = 0.0f;  ///< Metres.
    };

    explicit MeshPass(Device& device) : device_(device) {}

    /// `list` must last until the drawing is done.
    void Prepare(const DrawList& list, const Setup& setup);

    /// Draws the batches not yet drawn up to the end of a stage; of that stage, only those beyond `distance`.
    void DrawUpTo(Stage stage, float distance = -kInfinity);

    /// Whether DrawUpTo would draw anything.
    bool HasUpTo(Stage stage, float distance) const;

private:
    struct Entry {
        const DrawList::MeshItem* item;
        Stage stage;
        Features features;
        bool mirrored;
    };

    struct Batch {
        Entry first;  ///< The nearest of its copies.
        std::size_t firstInstance;
        std::size_t count;
    };

    struct Instance {
        DrawList::Rows rows;
        Vec3 normalScale;
        float opacity;
    };

    Entry Classify(const DrawList::MeshItem& item) const;
    void MakeBatches();
    void Draw(const Batch& batch);
    const Program& Use(Features features);
    void SetState(const Entry& entry) const;
    void SetMaterial(const Program& program, const Entry& entry);

    Device& device_;
    std::map<Features, Program> programs_;
    BufferName instanceBuffer_;
    const DrawList* list_ = nullptr;
    Setup setup_;
    std::vector<Entry> entries_;
    std::vector<Batch> batches_;
    std::vector<Instance> instances_;
    std::size_t drawn_ = 0;
};

}  // namespace Platform::Gl
