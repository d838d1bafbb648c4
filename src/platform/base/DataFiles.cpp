/*
 * Locates shipped files relative to the running program and reads them whole, turning a missing or
 * unreadable one into Fatal.
 */
#include "platform/base/DataFiles.h"

#include <fstream>

#include "platform/base/Fatal.h"

namespace Platform::DataFiles {

std::filesystem::path Find(std::string_view relativePath) {
    // Worked out once: canonical follows links, then the two parent_path calls turn
    // /opt/game/bin/corvid into /opt/game.
    static const auto folder =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share/corvid";
    auto path = folder / relativePath;
    if (!std::filesystem::exists(path)) throw Fatal("A data file is missing: " + path.string());
    return path;
}

std::string Read(std::string_view relativePath) {
    const auto path = Find(relativePath);
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) throw Fatal("A data file cannot be read: " + path.string());
    return bytes;
}

}  // namespace Platform::DataFiles
