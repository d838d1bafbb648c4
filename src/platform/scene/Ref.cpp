/*
 * Gives each Referable a slot whose generation rises on destruction, so a Ref holding the older
 * number reads as empty even after the slot is reused.
 */
#include "platform/scene/Ref.h"

namespace Platform {

Referable::Referable() : id_(nextId_++) {
    if (freeSlots_.empty()) {
        slot_ = static_cast<std::uint32_t>(generations_.size());
        generations_.push_back(1);
    } else {
        slot_ = freeSlots_.back();
        freeSlots_.pop_back();
    }
}

Referable::~Referable() {
    ++generations_[slot_];
    freeSlots_.push_back(slot_);
}

void ThrowEmptyRef() {
    throw EmptyRef("an empty reference was used");
}

}  // namespace Platform
