#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform {

enum class Font { Body, Bold, Heading, Icons };

/// A font file. Measures are in ems and do not depend on any size, so a text breaks the same on every screen.
class Typeface {
public:
    /// One letter in pixels, top row first.
    struct Raster {
        int width = 0;
        int height = 0;
        int left = 0;  ///< From the pen to its top left corner.
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };

    /// Read from the data files on first use.
    static Typeface& Of(Font font);

    explicit Typeface(const char* file);
    ~Typeface();

    float Advance(char32_t letter);
    float CapHeight() const { return capHeight_; }

    /// Grown by `outline` pixels all round.
    Raster Draw(char32_t letter, int pixelsPerEm, int outline);

private:
    struct File;

    std::unique_ptr<File> file_;
    float capHeight_ = 1.0f;
};

}  // namespace Platform
