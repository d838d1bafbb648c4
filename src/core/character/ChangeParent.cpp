#include "core/character/ChangeParent.h"

namespace Corvid {

void ChangeParent::OnStart() {
    for (const auto& entry : objects) Track(*entry.obj, " Here");
}

void ChangeParent::AddObject(Object& go) {
    Track(go, " Copy");
    go.SetLocalScale(kOne);
}

void ChangeParent::Track(Object& object, const char* suffix) {
    mObjects.push_back({object, object.Parent()->AddChild(object.name + suffix, object.LocalPose())});
    object.SetParent(&Self());
}

void ChangeParent::OnLateFrame() {
    for (const auto& [obj, copyObj] : mObjects) {
        if (obj && obj->IsActive()) obj->PlaceAt(*copyObj);
    }
}

}  // namespace Corvid
