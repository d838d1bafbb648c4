#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform {

/// A request under way. It is asked once a frame, and gives nothing until it knows whether it got through.
using PendingRequest = std::function<std::optional<bool>()>;

/// Sends one request, to find out whether the device is online.
using Network = std::function<PendingRequest()>;

/// Asks for the headers of `url`, on a thread of its own, and gives up after `timeout` seconds.
Network WebNetwork(std::string url, float timeout = 3.0f);

/// A well-known address, or the one in CORVID_PROBE_URL.
std::string ProbeAddress();

/// Answers at once, without sending anything.
inline Network FixedNetwork(bool online) {
    return [online] { return [online] { return std::optional(online); }; };
}

}  // namespace Platform
