/*
 * Turns a person's clothes into the list of colours that the tints of the mesh refer to.
 */
#include "content/people/model/Look.h"

namespace Corvid::Content {

std::vector<Color> Wardrobe::Palette() const {
    const std::uint32_t upperSleeve = sleeves == Reach::None ? skin : top;
    const std::uint32_t lowerSleeve = sleeves == Reach::Full ? top : skin;
    const std::uint32_t thighs = legs == Reach::None ? skin : trousers;
    const std::uint32_t shins = legs == Reach::Full ? trousers : skin;
    // Under a shirt colour, `top` moves to the jacket and the shirt fills the front; otherwise the
    // front is part of the top and the jacket is clear.
    const std::uint32_t front = shirt == kNotWorn ? top : shirt;
    const std::uint32_t jacket = shirt == kNotWorn ? kNotWorn : top;
    std::vector<Color> palette;
    // The order has to match Tint, which starts at 1: Tint::Top is 3 and stands at index 2.
    for (const std::uint32_t rgb : {skin, hair, top, upperSleeve, lowerSleeve, thighs, shins, shoes, front, jacket,
                                    vest, hat, cap, trim, shades}) {
        palette.push_back(rgb == kNotWorn ? kClear : Color::Hex(rgb));
    }
    return palette;
}

}  // namespace Corvid::Content
