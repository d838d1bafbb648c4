#pragma once

namespace Corvid {

inline constexpr float kKmhPerMetreASecond = 3.6f;

/// What makes one kind of car drive differently from another, beside its weight and size.
struct CarTuning {
    enum class Drive { Front, Rear, All };

    Drive drive = Drive::Rear;
    float power = 100.0f;     ///< Kilowatts at the wheels.
    float topSpeed = 170.0f;  ///< Km/h.
    int gears = 5;            ///< Forward ones.
    float grip = 1.35f;       ///< The hardest that it corners, in g.
    float braking = 1.15f;    ///< The hardest that it stops, in g.
    float lock = 36.0f;       ///< Degrees that the front wheels turn at a crawl.
};

}  // namespace Corvid
