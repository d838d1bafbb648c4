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

    std::vector<TransformObject> mObjects;
};

}  // namespace Corvid
