/*
 * Keeps a bounded list of event names in memory and mirrors it line by line in a text file, which
 * the constructor reads back to carry the list on.
 */
#include "platform/services/AnalyticsLog.h"

#include <fstream>

#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

namespace Platform {

AnalyticsLog::AnalyticsLog(const std::string& folder) : path_(folder.empty() ? "" : folder + "/analytics.log") {
    std::ifstream file(path_);
    for (std::string line; std::getline(file, line);) {
        events_.push_back(line);
        if (events_.size() > kMostEvents) events_.pop_front();
    }
}

/// A log that cannot be written is no loss to the player, so failures pass in silence.
void AnalyticsLog::Append(std::string_view name) {
    events_.emplace_back(name);
    const bool full = events_.size() > kMostEvents;
    // The 2001st event drops the oldest 1001, leaving 1000, and the file is rewritten from those.
    // Until the list fills again, an event costs one appended line.
    if (full) events_.erase(events_.begin(), events_.end() - kMostEvents / 2);
    if (path_.empty()) return;

    std::ofstream file(path_, full ? std::ios::trunc : std::ios::app);
    for (auto event = full ? events_.begin() : events_.end() - 1; event != events_.end(); ++event)
        file << *event << '\n';
}

void Analytics::Send(std::string_view name) {
    Services::Get().analytics.Append(name);
}

}  // namespace Platform
