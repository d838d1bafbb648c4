#pragma once

#include "content/kit/MeshBuilder.h"

namespace Corvid::Content {

/// Models guns from side views: every Vec2 here is (forward, up) in metres from the middle of the grip.
class Gunsmith {
public:
    static constexpr float kMinigunAxis = -0.04f;  ///< The height that its barrels turn about.

    // GunsmithSmall.cpp
    void Pistol();
    void Revolver();
    void Uzi();
    void Scorp();

    // GunsmithLong.cpp
    void Shotgun();
    void Apc9();
    void M16();
    void Ak47();
    void Sniper();

    // GunsmithHeavy.cpp
    void GrenadeLauncher();
    void RocketLauncher();
    void Flamethrower();
    void Minigun();
    void MinigunBody();
    void MinigunBarrels();  ///< About the forward axis.
    void Grenade();

    void Rocket();

    /// The mesh of one of the designs above.
    static std::shared_ptr<Mesh> Forge(void (Gunsmith::*design)());

private:
    static constexpr Brush kBlued{.color = Color::Hex(0x4A5262), .gloss = 0.25f};
    static constexpr Brush kPolymer{.color = Color::Hex(0x2E313A)};
    static constexpr Brush kChrome{.color = Color::Hex(0xA3AFC2), .gloss = 0.3f};
    static constexpr Brush kWalnut{.color = Color::Hex(0x9A5B32), .gloss = 0.1f};
    static constexpr Brush kSand{.color = Color::Hex(0xC2A672)};
    static constexpr Brush kDrab{.color = Color::Hex(0x6F7F4B)};
    static constexpr Brush kRed{.color = Color::Hex(0xD8483A), .gloss = 0.25f};
    static constexpr Brush kBrass{.color = Color::Hex(0xE8B04B), .gloss = 0.35f};

    void Slab(const Brush& finish, float width, const Outline& side);
    void Block(const Brush& finish, float width, Vec2 low, Vec2 high);
    void Wire(const Brush& finish, const std::vector<Vec2>& path, float radius, float aside = 0.0f);

    /// Turned about a level axis at `height`; the profile is (forward, radius).
    void Turned(const Brush& finish, float height, const std::vector<Vec2>& profile, int sides = 8, float aside = 0.0f);

    /// A tube with a dark mouth.
    void Barrel(const Brush& finish, float height, float from, float to, float radius);

    /// A raked pistol grip with its trigger and guard.
    void Handle(const Brush& finish);

    /// An upright grip for the left hand, which reaches up to `top`.
    void Post(const Brush& finish, Vec2 top);

    MeshBuilder m_;
};

}  // namespace Corvid::Content
