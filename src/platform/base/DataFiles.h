#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files that ship with the game, in share/corvid beside the folder of the running program.
namespace Platform::DataFiles {

/// Throws Fatal, naming the file, when it is missing.
std::filesystem::path Find(std::string_view relativePath);

/// The whole file.
std::string Read(std::string_view relativePath);

}  // namespace Platform::DataFiles
