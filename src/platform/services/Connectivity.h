#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Routine.h"
#include "platform/services/Network.h"

namespace Platform {

/// One request that tells whether the device is online. Making one sends it:
///
///     const Probe probe;
///     co_await probe.Completed();
///     if (probe.IsOnline()) ...
class Probe {
public:
    Probe();

    Wait Completed() const;
    bool IsOnline() const { return answer_->value_or(false); }

private:
    std::shared_ptr<std::optional<bool>> answer_;
};

/// Keeps the probes that are under way.
class Connectivity {
public:
    /// Without a network every probe fails.
    explicit Connectivity(const Network& network) : network_(network ? network : FixedNetwork(false)) {}

    /// What the latest probe found; false before the first.
    bool IsKnownOffline() const { return offline_; }

    std::shared_ptr<std::optional<bool>> Send();
    void Update();

private:
    struct Request {
        PendingRequest poll;
        std::shared_ptr<std::optional<bool>> answer;
    };

    Network network_;
    std::vector<Request> requests_;
    bool offline_ = false;
};

}  // namespace Platform
