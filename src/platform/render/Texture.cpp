/*
 * Moves pictures between files, memory and textures. Bitmaps hold their bottom row first and SDL
 * surfaces their top row first, so loading and saving both flip the rows. A Texture wraps a Bitmap
 * with a revision that Edit raises, and Copied may empty its pixels after an upload.
 */
#include "platform/render/Texture.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/base/DataFiles.h"
#include "platform/base/Fatal.h"

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns a null surface when decoding or conversion fails. The height of 0 lets an SVG keep its
// proportions. Both loaders are told not to close the stream, so it is closed here once.
Surface Decode(const std::string& bytes, bool isSvg, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(isSvg ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_Load_RW(stream, 0), SDL_FreeSurface);
    SDL_RWclose(stream);
    // Converting to bytes in the order R, G, B, A lets Load copy whole rows straight into Color32.
    return {decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

/// A surface keeps its top row first.
void* RowFromBottom(const SDL_Surface& surface, int y) {
    // Steps by pitch, since a surface's rows may be padded. With a height of 4, y = 0 gives the
    // surface's row 3.
    return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

Color Bitmap::Sample(Vec2 uv) const {
    if (pixels.empty()) return kClear;
    // Pixel centres lie at half steps, hence the 0.5. With a width of 4, u = 0.5 gives x = 1.5, an
    // even mix of columns 1 and 2.
    const float x = Clamp(uv.x * static_cast<float>(width) - 0.5f, 0.0f, static_cast<float>(width - 1));
    const float y = Clamp(uv.y * static_cast<float>(height) - 0.5f, 0.0f, static_cast<float>(height - 1));
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    const auto along = [&](int row) {
        return Lerp(At(left, row).ToColor(), At(std::min(left + 1, width - 1), row).ToColor(), x - std::floor(x));
    };
    return Lerp(along(bottom), along(std::min(bottom + 1, height - 1)), y - std::floor(y));
}

Bitmap Bitmap::Painted(int columns, int rows, const std::function<Color(Vec2 uv)>& paint) {
    const auto middle = [](int index, int count) {
        return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    };
    Bitmap bitmap(columns, rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) bitmap.At(x, y) = paint({middle(x, columns), middle(y, rows)});
    }
    return bitmap;
}

Bitmap Bitmap::Load(std::string_view relativePath, int width) {
    const Surface surface = Decode(DataFiles::Read(relativePath), relativePath.ends_with(".svg"), width);
    if (!surface) throw Fatal("A picture cannot be read: " + std::string(relativePath));
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), sizeof(Color32) * bitmap.width);
    }
    return bitmap;
}

void Bitmap::Save(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Without a surface the loop is skipped, and the check after it reports that failure together
    // with a failed write.
    for (int y = 0; surface && y < height; ++y) {
        std::memcpy(RowFromBottom(*surface, y), &pixels[static_cast<std::size_t>(y) * width], sizeof(Color32) * width);
    }
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) throw Fatal("Cannot write " + path);
}

std::shared_ptr<Texture> Texture::Make(Bitmap bitmap, TextureSetup setup) {
    auto texture = std::make_shared<Texture>();
    texture->bitmap_ = std::move(bitmap);
    texture->setup_ = setup;
    return texture;
}

std::shared_ptr<Texture> Texture::MakeTarget(int width, int height) {
    auto texture = Make({}, {.mipmaps = false});
    // A target stores a size but no pixels; the size is at least 1 by 1, even if 0 is asked for.
    texture->bitmap_.width = std::max(width, 1);
    texture->bitmap_.height = std::max(height, 1);
    texture->target_ = true;
    return texture;
}

// The revision rises when this is called, not when the pixels are written, so a reference kept for
// later writes would not announce them. After the pixels have been let go, width and height remain
// but the vector is empty: replace the whole bitmap then.
Bitmap& Texture::Edit() {
    if (target_) throw std::logic_error("only a camera changes a target");
    ++revision_;
    letGo_ = false;
    return bitmap_;
}

void Texture::Copied() const {
    // A second copy would find no pixels. Edit clears the flag, so a new picture can be copied
    // again.
    if (letGo_) throw std::logic_error("a picture that is only drawn is drawn by a single device");
    if (!setup_.drawnOnly || target_) return;
    bitmap_.pixels = {};
    letGo_ = true;
}

}  // namespace Platform
