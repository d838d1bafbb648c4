/*
 * Keeps the profile as key-value rows in an SQLite database, inside a folder locked against a
 * second copy of the game. ReadAll opens the file, checks and reads it, and closes it; Write opens
 * it when needed and keeps it open for later changes. A damaged file is renamed so that a new one
 * can take its place. One that could not be read for other reasons, or could not be renamed, sets
 * unread_, which makes Write refuse.
 */
#include "platform/store/ProfileFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <utility>

#include "platform/base/Fatal.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// Write-ahead mode survives a kill at any moment without waiting for the disk in every frame.
constexpr const char* kSetUp =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

/// SQLITE_ERROR is what a sound database with someone else's tables in it gives.
bool MeansDamage(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, since fetching may convert the column. The length
    // keeps NUL characters inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<StoredValue> ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 whole = sqlite3_column_int64(row, column);
            // 3000000000, for instance, does not fit an int and is dropped rather than wrapped.
            if (std::in_range<int>(whole)) return static_cast<int>(whole);
            return std::nullopt;
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return ColumnText(row, column);
        default: return std::nullopt;
    }
}

void Bind(sqlite3_stmt* statement, int slot, int value) {
    sqlite3_bind_int(statement, slot, value);
}
void Bind(sqlite3_stmt* statement, int slot, float value) {
    sqlite3_bind_double(statement, slot, value);
}
void Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
    // SQLite keeps a pointer and no copy, so the string has to live until the statement has been
    // stepped. In Apply it belongs to the changes, which outlast both statements.
    sqlite3_bind_text(statement, slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

std::string FileUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char letter : fs::absolute(path).lexically_normal().string()) {
        // These three have a meaning in a URI, so a folder named 50%#1 becomes 50%25%231 and does
        // not start a fragment.
        uri +=
            letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter) : std::string(1, letter);
    }
    return uri;
}

}  // namespace

ProfileFile::ProfileFile(fs::path folder) : folder_(std::move(folder)) {
    // Other failures to lock pass here: the profile may still be readable, and OpenForWriting
    // tries the lock again.
    if (!Lock() && errno == EWOULDBLOCK) {
        throw Fatal("Another copy of the game is using the profile in " + folder_.string());
    }
}

ProfileFile::~ProfileFile() {
    Close();
    if (lock_ >= 0) close(lock_);
}

/// Locks the folder itself, which also works on a read-only disk and ends with the process however that ends.
bool ProfileFile::Lock() {
    if (lock_ >= 0) return true;
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    const int folder = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    // Where flock fails for another reason, such as a file system without locks, the folder counts
    // as locked and the game goes on.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder);
        // close may change errno, which the constructor reads.
        errno = EWOULDBLOCK;
        return false;
    }
    lock_ = folder;
    return true;
}

int ProfileFile::Open(const char* uriOptions, int flags) {
    Close();
    const std::string uri = FileUri(folder_ / kName) + uriOptions;
    // SQLite usually gives a handle even on failure, and database_ keeps it so that the next Close
    // frees it.
    const int result = sqlite3_open_v2(uri.c_str(), &database_, flags | SQLITE_OPEN_URI, nullptr);
    // Until the file is known to be sound, closing it must leave it exactly as it was found.
    if (result == SQLITE_OK) sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return result;
}

int ProfileFile::OpenForWriting() {
    if (!Lock()) return SQLITE_CANTOPEN;
    const int result = Open("", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    return result == SQLITE_OK ? Execute(database_, kSetUp) : result;
}

void ProfileFile::Close() {
    sqlite3_close(std::exchange(database_, nullptr));
}

StoredValues ProfileFile::ReadAll() {
    StoredValues values;
    std::error_code ignored;
    // No file, or an empty one, is a new profile and not damage.
    if (fs::file_size(folder_ / kName, ignored) == 0 || ignored == std::errc::no_such_file_or_directory ||
        ignored == std::errc::not_a_directory) {
        return values;
    }

    int result = Open("", SQLITE_OPEN_READWRITE);
    if (result == SQLITE_OK) result = Read(values);
    // A disk that takes no writes cannot hold the write-ahead log's index; the file can still be read without one.
    if (result != SQLITE_OK && !MeansDamage(result) && Open("?immutable=1", SQLITE_OPEN_READONLY) == SQLITE_OK) {
        result = Read(values);
    }
    Close();
    if (result == SQLITE_OK) return values;
    // Refusing writes protects a file that may hold good data but could not be read now. After
    // damage, writing is allowed once the file has been set aside.
    unread_ = !MeansDamage(result) || !SetAside();
    return {};
}

int ProfileFile::Read(StoredValues& values) {
    Execute(database_, "PRAGMA locking_mode = EXCLUSIVE");
    const Statement check = Prepare(database_, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database_);
    if (ColumnText(check.get(), 0) != "ok") return SQLITE_CORRUPT;

    // A kill during the very first write leaves a sound file with no table yet.
    const Statement tables = Prepare(database_, "SELECT name FROM sqlite_master");
    if (tables && sqlite3_step(tables.get()) == SQLITE_DONE) return SQLITE_OK;

    // Fails with SQLITE_ERROR when the file has tables but not this one, which MeansDamage counts
    // as damage.
    const Statement rows = Prepare(database_, "SELECT key, value FROM entries");
    if (!rows) return sqlite3_errcode(database_);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (auto value = ColumnValue(rows.get(), 1)) values[ColumnText(rows.get(), 0)] = std::move(*value);
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool ProfileFile::SetAside() {
    std::error_code error;
    std::string name;
    // With damaged-1.sqlite taken, the loop ends on damaged-2.sqlite.
    for (int n = 1; name.empty() || fs::exists(folder_ / name, error); ++n) name = fmt::format("damaged-{}.sqlite", n);
    // The error kept is that of the last rename alone, so the main file goes last and missing side
    // files do not matter.
    for (const std::string suffix : {"-wal", "-shm", ""}) {
        fs::rename(folder_ / (kName + suffix), folder_ / (name + suffix), error);
    }
    if (!error) setAsideAs_ = name;
    return !error;
}

bool ProfileFile::Write(const StoreChanges& changes) {
    if (unread_) return false;
    if ((database_ || OpenForWriting() == SQLITE_OK) && Apply(changes) == SQLITE_OK) {
        // The file has taken a commit, so from now on closing may fold the write-ahead log back
        // into it.
        sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return true;
    }
    Close();  // Rolls back, and the next try starts afresh.
    return false;
}

int ProfileFile::Apply(const StoreChanges& changes) {
    const Statement put = Prepare(database_, "INSERT OR REPLACE INTO entries VALUES (?, ?)");
    const Statement erase = Prepare(database_, "DELETE FROM entries WHERE key = ?");
    // An error past this point leaves the transaction open; Write then closes the database, which
    // rolls it back, so the changes are stored together or not at all.
    if (!put || !erase || Execute(database_, "BEGIN IMMEDIATE") != SQLITE_OK) return SQLITE_ERROR;
    for (const auto& [key, value] : changes) {
        // A change without a value deletes its key.
        sqlite3_stmt* statement = value ? put.get() : erase.get();
        Bind(statement, 1, key);
        if (value) std::visit([statement](const auto& held) { Bind(statement, 2, held); }, *value);
        if (sqlite3_step(statement) != SQLITE_DONE) return SQLITE_ERROR;
        // A stepped statement takes no new bindings until it is reset.
        sqlite3_reset(statement);
    }
    return Execute(database_, "COMMIT");
}

}  // namespace Platform
