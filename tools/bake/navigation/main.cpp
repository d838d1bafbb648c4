/*
 * Bakes the navigation mesh of the city into the data folder, unless the stamp file shows that the
 * same geometry was baked before and the mesh is still there.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "content/city/model/Island.h"

namespace {

namespace City = Corvid::Content::City;

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    // The flush belongs to the test: without it a full disk could show only when the file closes,
    // unnoticed.
    if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

/// The stamp holds the hash of the geometry that was baked last.
void Bake(const std::filesystem::path& folder, const std::filesystem::path& stamp) {
    const Platform::NavGeometry geometry = City::NavigationGeometry();
    const std::string hash = std::to_string(geometry.Hash());
    const std::filesystem::path mesh = folder / City::kNavigationFile;
    std::string baked;
    // A missing stamp leaves `baked` empty, which matches no hash.
    std::ifstream(stamp) >> baked;
    if (baked != hash || !std::filesystem::exists(mesh)) {
        std::filesystem::create_directories(folder);
        Write(mesh, Platform::BakeNavMesh(geometry));
    }
    // Written last, so that a bake that throws leaves the old stamp and is tried again.
    Write(stamp, hash);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::invalid_argument("usage: corvid-bake-navigation DATA_FOLDER STAMP_FILE");
        Bake(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
