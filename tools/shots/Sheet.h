#pragma once

#include <vector>

#include "platform/render/Texture.h"

namespace Shots {

/// Pictures side by side, in rows from the top left, each in a cell as large as the largest. Clear parts show grey.
Platform::Bitmap Grid(const std::vector<Platform::Bitmap>& pictures, int columns);

inline Platform::Bitmap Strip(const std::vector<Platform::Bitmap>& pictures) {
    return Grid(pictures, static_cast<int>(pictures.size()));
}

}  // namespace Shots
