/*
 * Turns flat side views into solid gun parts: plates cut from an outline, bent rods and lathe-like
 * shapes. Forge runs one design on a fresh Gunsmith and returns the mesh that its calls piled up
 * in m_. Each helper sets its own brush first, so designs can call them in any order.
 */
#include "content/weapons/Gunsmith.h"

namespace Corvid::Content {

std::shared_ptr<Mesh> Gunsmith::Forge(void (Gunsmith::*design)()) {
    Gunsmith smith;
    (smith.*design)();
    return smith.m_.Build();
}

void Gunsmith::Slab(const Brush& finish, float width, const Outline& side) {
    constexpr float kChamferedFrom = 0.036f;
    m_.brush = finish;
    // Centred on x = 0. A plate of 0.044 gets bevelled edges, while a sight of 0.012 stays sharp.
    m_.ExtrudeX(side, -0.5f * width, 0.5f * width, width >= kChamferedFrom ? 0.006f : 0.0f);
}

void Gunsmith::Block(const Brush& finish, float width, Vec2 low, Vec2 high) {
    Slab(finish, width, {low, {high.x, low.y}, high, {low.x, high.y}});
}

void Gunsmith::Wire(const Brush& finish, const std::vector<Vec2>& path, float radius, float aside) {
    m_.brush = finish;
    m_.Tube(AtX(path, aside), {radius}, 4);
}

void Gunsmith::Turned(const Brush& finish, float height, const std::vector<Vec2>& profile, int sides, float aside) {
    std::vector<Ring> rings;
    for (const Vec2 point : profile)
        rings.push_back({AtZ(Ellipse({point.y, point.y}, sides), point.x, {aside, height})});
    m_.brush = finish;
    m_.Loft(rings);
}

void Gunsmith::Barrel(const Brush& finish, float height, float from, float to, float radius) {
    const int sides = radius > 0.02f ? 8 : 6;
    Turned(finish, height, {{from, radius}, {to, radius}}, sides);
    // The tube is closed, so its mouth is a black disc 0.001 in front of the end.
    m_.Paint(kBlack).Polygon(AtZ(Ellipse(Vec2{radius, radius} * 0.68f, sides), to + 0.001f, {0.0f, height}), kForward);
}

void Gunsmith::Handle(const Brush& finish) {
    Slab(finish, 0.034f, {{-0.014f, 0.05f}, {-0.046f, -0.058f}, {-0.04f, -0.068f}, {0.012f, -0.068f}, {0.036f, 0.05f}});
    Wire(kPolymer, {{0.024f, 0.004f}, {0.078f, 0.004f}, {0.088f, 0.05f}}, 0.005f);
    Slab(kChrome, 0.008f, {{0.044f, 0.05f}, {0.056f, 0.016f}, {0.058f, 0.05f}});
}

void Gunsmith::Post(const Brush& finish, Vec2 top) {
    // `top` is about the middle of the upper edge, and the foot is 0.12 lower.
    Slab(finish, 0.032f,
         {{top.x - 0.02f, top.y},
          {top.x - 0.016f, top.y - 0.12f},
          {top.x + 0.018f, top.y - 0.12f},
          {top.x + 0.022f, top.y}});
}

}  // namespace Corvid::Content
