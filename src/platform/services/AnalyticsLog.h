#pragma once

#include <deque>
#include <string>
#include <string_view>

namespace Platform {

/// The names of the latest analytics events, one to a line in analytics.log beside the profile. They go nowhere else.
class AnalyticsLog {
public:
    static constexpr std::size_t kMostEvents = 2000;

    /// With an empty `folder` they are kept in memory alone.
    explicit AnalyticsLog(const std::string& folder);

    void Append(std::string_view name);

    /// Oldest first.
    const std::deque<std::string>& Events() const { return events_; }

private:
    std::string path_;
    std::deque<std::string> events_;
};

}  // namespace Platform
