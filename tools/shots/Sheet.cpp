/*
 * Lays pictures out on one sheet: Grid sizes the cells and Paste blends each picture over the
 * paper colour by its alpha.
 */
#include "shots/Sheet.h"

namespace Shots {
namespace {

using namespace Platform;

constexpr int kGap = 2;  ///< Pixels.
constexpr Color kPaper = Color::Hex(0x39404F);

void Paste(const Bitmap& picture, Bitmap& sheet, int left, int bottom) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color color = picture.At(x, y).ToColor();
            sheet.At(left + x, bottom + y) = Lerp(kPaper, color.WithAlpha(1.0f), color.a);
        }
    }
}

}  // namespace

Bitmap Grid(const std::vector<Bitmap>& pictures, int columns) {
    if (pictures.empty() || columns < 1) throw std::invalid_argument("a sheet needs a picture and a column");
    const int count = static_cast<int>(pictures.size());
    // Rounds up, so 7 pictures in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int width = std::ranges::max_element(pictures, {}, &Bitmap::width)->width + kGap;
    const int height = std::ranges::max_element(pictures, {}, &Bitmap::height)->height + kGap;
    Bitmap sheet(columns * width - kGap, rows * height - kGap, kPaper);
    // Row 0 of the sheet is at the bottom, hence the reversal: with 3 rows, picture 0 starts at 2
    // * height and picture 6 at 0.
    for (int i = 0; i < count; ++i) Paste(pictures[i], sheet, i % columns * width, (rows - 1 - i / columns) * height);
    return sheet;
}

}  // namespace Shots
