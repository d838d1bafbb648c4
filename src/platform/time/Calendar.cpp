/*
 * Converts between dates and ticks, with midnight on 1 January of year 1 as tick 0. Month lengths
 * and leap years come from `std::chrono`, through a count of whole days. `Today` and `DayOfYear`
 * divide by the ticks of a day, which drops the time of day. `Ticks` asks the current `Clock`,
 * while `SystemTicks` asks the operating system.
 */
#include "platform/time/Calendar.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <sstream>

#include "platform/time/Clock.h"

namespace Platform {
namespace {

namespace chrono = std::chrono;

constexpr std::uint64_t kTicksPerDay = Calendar::kTicksPerSecond * 24 * 3600;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;

constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

chrono::year_month_day ToChrono(Date date) {
    return chrono::year(date.year) / date.month / date.day;
}

}  // namespace

// For 1 February the difference is 31 days, so the result is 32.
int Date::DayOfYear() const {
    return static_cast<int>((Calendar::TicksAt(*this) - Calendar::TicksAt({year, 1, 1})) / kTicksPerDay) + 1;
}

std::string Date::LongText() const {
    const chrono::weekday weekday{chrono::sys_days(ToChrono(*this))};
    // `c_encoding` counts from 0 at Sunday, the order of `kWeekdays`; months count from 1, hence
    // the subtraction.
    return fmt::format("{}, {} {} {}", kWeekdays.at(weekday.c_encoding()), day, kMonths.at(month - 1), year);
}

std::optional<Date> Date::FromLongText(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string weekday;
    std::string monthName;
    Date date;
    if (!(words >> weekday >> date.day >> monthName >> date.year)) return std::nullopt;
    // An unknown name finds the end of the table, index 12, and so becomes month 13, which `ok`
    // rejects below.
    date.month = static_cast<int>(std::ranges::find(kMonths, monthName) - kMonths.begin()) + 1;
    // The range is checked before the conversion because chrono's day and year types are narrower
    // than int. `ok` then rejects days that the month lacks, such as 31 April.
    const bool inRange = date.year >= 1 && date.year <= kLastYear && date.day >= 1 && date.day <= 31;
    if (!inRange || !ToChrono(date).ok()) return std::nullopt;
    return date;
}

namespace Calendar {

std::uint64_t Ticks() {
    return Clock::Get().CalendarTicks();
}

Date Today() {
    const chrono::year_month_day today(kFirstDay + chrono::days(Ticks() / kTicksPerDay));
    return {int(today.year()), static_cast<int>(unsigned(today.month())), static_cast<int>(unsigned(today.day()))};
}

std::uint64_t TicksAt(Date date) {
    // The date must exist and not lie before year 1, since a negative count would wrap to a huge
    // unsigned one.
    return static_cast<std::uint64_t>((chrono::sys_days(ToChrono(date)) - kFirstDay).count()) * kTicksPerDay;
}

std::uint64_t SystemTicks() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `now` counts UTC seconds from 1970. The offset makes them local, for instance 7200 more at
    // UTC+2, and the ticks up to 1970 move the origin to year 1.
    return TicksAt({1970, 1, 1}) + static_cast<std::uint64_t>(now + local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace Calendar
}  // namespace Platform
