#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Keeps objects at a bone without their being its children, since an AI person's skeleton is inactive while he lives.
class ChangeParent : public Component {
public:
    struct TransformObject {
        Ref<Object> obj;
        Ref<Object> copyObj;  ///< Stands where `obj` used to.
    };

    std::vector<TransformObject> objects;

    void AddObject(Object& go);

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Track(Object& object, const char* suffix);
    void Watch(int index, bool active);

    std::vector<TransformObject> mObjects;
    /// The entries of mObjects that may be active, in order. A person carries every weapon and holds one, and each
    /// weapon says when it is drawn or put away, so the frame need not look at the others.
    std::vector<int> watched_;
};

}  // namespace Corvid
