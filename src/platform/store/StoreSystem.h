#pragma once

#include <memory>

#include "platform/base/Current.h"
#include "platform/store/ProfileFile.h"

namespace Platform {

/// What `Store` talks to: every key in memory, and the changes that have not reached the disk yet.
class StoreSystem : public Current<StoreSystem> {
public:
    /// With an empty `folder` the keys live in memory alone.
    explicit StoreSystem(const std::string& folder);
    ~StoreSystem();

    const StoredValues& Values() const { return values_; }
    void Set(std::string_view key, std::optional<StoredValue> value);

    /// Writes the frame's changes as one transaction. After a failure they are kept and tried again now and then.
    void Commit();

private:
    std::unique_ptr<ProfileFile> file_;
    StoredValues values_;
    StoreChanges unsaved_;
    float retryAt_ = 0.0f;  ///< Real time.
    bool told_ = false;
};

}  // namespace Platform
