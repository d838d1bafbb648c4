#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace Platform {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Keys with their new values; nothing deletes the key.
using StoreChanges = std::map<std::string, std::optional<StoredValue>, std::less<>>;

/// The SQLite file that holds the profile, and the lock that keeps a second copy of the game away from it.
class ProfileFile {
public:
    static constexpr const char* kName = "profile.sqlite";

    /// Throws Fatal when another copy of the game is using `folder`.
    explicit ProfileFile(std::filesystem::path folder);
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    /// A damaged file is moved out of the way and reads as empty; SetAsideAs then gives its new name.
    StoredValues ReadAll();
    const std::string& SetAsideAs() const { return setAsideAs_; }

    /// All of them or none.
    bool Write(const StoreChanges& changes);

private:
    bool Lock();
    int Open(const char* uriOptions, int flags);
    int OpenForWriting();
    int Read(StoredValues& values);
    int Apply(const StoreChanges& changes);
    void Close();
    bool SetAside();

    std::filesystem::path folder_;
    std::string setAsideAs_;
    sqlite3* database_ = nullptr;
    int lock_ = -1;
    bool unread_ = false;  ///< There is a profile that could not be read, so fresh progress must not overwrite it.
};

}  // namespace Platform
