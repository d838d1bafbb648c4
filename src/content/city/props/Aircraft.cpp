#include "content/city/model/Signs.h"
#include "content/city/props/Prop.h"
#include "content/kit/Palette.h"

namespace Corvid::Content::City {

using namespace Palette;

MeshData Airliner() {
    MeshBuilder m;
    m.Paint(kChalk, 0.4f)
        .Tube({{0, 1.2f, -19}, {0, 0.3f, -11}, {0, 0, -6}, {0, 0, 12}, {0, -0.3f, 15.5f}, {0, -0.6f, 17.5f}},
              {0.3f, 1.7f, 2.0f, 2.0f, 1.4f, 0.2f}, 8);
    m.Paint(kDanger).ExtrudeX({{-12, 1.5f}, {-17.5f, 8}, {-19.5f, 8}, {-18, 1.2f}}, -0.2f, 0.2f);
    m.Paint(kIron, 0.8f).Box({0, 0.75f, 14.6f}, {2.0f, 0.5f, 1.6f});
    m.Mirrored([&] {
        m.Paint(kDanger).Box({1.82f, 0.4f, 2}, {0.12f, 0.45f, 18});
        m.Paint(kSteel).ExtrudeY({{0.5f, -14.5f}, {6.5f, -18.5f}, {6.5f, -19.8f}, {0.5f, -18}}, 1.0f, 1.25f);
        const auto dihedral = m.Push({{0, -0.9f, 0}, Quat::Euler(0, 0, 5)});
        m.ExtrudeY({{1, 5}, {18, -4.5f}, {18, -6.3f}, {1, -2.5f}}, -0.2f, 0.2f);
        m.Paint(kDanger, 0.4f).Cone({6.5f, -1.2f, 4.2f}, {6.5f, -1.1f, 0}, 1.1f, 0.7f);
    });
    return m.Take();
}

MeshData Blimp() {
    MeshBuilder m;
    std::vector<Ring> rings;
    for (const Vec2 cut :
         {Vec2{-26, 0.2f}, {-20, 3.8f}, {-11, 6.6f}, {0, 7.2f}, {12, 7.0f}, {19, 5.2f}, {23, 2.6f}, {24.2f, 0}}) {
        rings.push_back({AtZ(Ellipse({cut.y, cut.y}, 10), cut.x)});
    }
    for (Ring& ring : rings) {
        for (Vec3& point : ring.points) std::swap(point.x, point.y);
    }
    m.Paint(kChalk).Loft(rings, {.shading = Shading::Smooth, .paint = [](int band, int, Brush& brush) {
                                     if (band < 1 || band > 4) brush.color = kAccent;
                                 }});
    for (int fin = 0; fin < 4; ++fin) {
        m.Within({.rotation = Quat::Euler(0, 0, fin * 90.0f)}, [&] {
            m.Paint(kNight).ExtrudeX({{-14, 5}, {-20, 9}, {-25, 9}, {-24, 1}}, -0.2f, 0.2f);
        });
    }
    m.Paint(kNight, 0.5f).ChamferedBox({0, -8, 4}, {2.8f, 2.4f, 9}, 0.7f);
    for (const float side : {-1.0f, 1.0f}) {
        m.Within(At({side * 7.2f, 0, 0.5f}, side * -90.0f), [&] { Letters(m.Paint(kNight), "CORVID", kZero, 3.4f); });
    }
    return m.Take();
}

}  // namespace Corvid::Content::City
