#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct Date {
    int year = 1;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.

    /// 1 to 366.
    int DayOfYear() const;

    /// "Saturday, 26 December 2026", in every locale.
    std::string LongText() const;

    /// Nothing for a text that LongText did not write.
    static std::optional<Date> FromLongText(std::string_view text);

    auto operator<=>(const Date&) const = default;
};

/// The device's local date and time, which also passes while the game is closed.
namespace Calendar {

inline constexpr std::uint64_t kTicksPerSecond = 10'000'000;

/// Counted from the start of year 1.
std::uint64_t Ticks();
Date Today();

/// The ticks at the start of `date`.
std::uint64_t TicksAt(Date date);

/// What the machine's own clock says, whatever clock the engine was given.
std::uint64_t SystemTicks();

}  // namespace Calendar
}  // namespace Platform
