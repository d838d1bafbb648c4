#pragma once

#include <array>
#include <functional>

#include "content/city/art/Easel.h"

namespace Corvid::Content::City {

/// A wall of many windows in one picture, for towers and for everything far away.
enum class Cladding { Curtain, Ribbon, Office, House, Balcony };

/// The one texture that all buildings share, and where each picture lies in it. Its bottom left corner is plain, and
/// pale pictures take their colour from the vertices. Clear texels are those that glow, or are cut out of lace.
class Atlas {
public:
    static constexpr int kCladdingBays = 8;
    static constexpr int kCladdingFloors = 16;

    TexturePtr texture;

    std::array<Rect, 5> claddings;
    std::vector<Rect> windows, doors, shopfronts, shopSigns, awnings, billboards, emblems;
    Rect lobby, clock;
    Vec2 cloth;  ///< A white texel that is not clear, for plain lace.
    Rect louvres, ribs, slats, tiles, bricks, ashlar, planks, seats;  ///< Pale.
    Rect railing, pickets, netting;                                   ///< Lace.

    static const Atlas& Get();

private:
    Atlas();

    /// Paints a picture into the next free place.
    Rect Add(int width, int height, Color ground, const std::function<void(Easel&)>& paint);

    void PaintCladdings();
    void PaintOpenings();
    void PaintSurfaces();
    void PaintLace();
    void PaintShops();
    void PaintBillboards();

    struct Shelf {
        int y, height, used;
    };
    Bitmap sheet_;  ///< Until it becomes the texture.
    std::vector<Shelf> shelves_;
};

/// Tiles of the ground, nearly white: slabs, and the mottling of asphalt, grass and sand.
Bitmap PavingTile();
Bitmap GrainTile();

}  // namespace Corvid::Content::City
