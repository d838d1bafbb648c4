/*
 * Queues callbacks with a due time and runs them from Update, after the probes and the ad screen
 * have had their turn.
 */
#include "platform/services/Services.h"

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"

namespace Platform {

Services::Services(const EngineSettings& settings) : connectivity(settings.probe), analytics(settings.dataDir) {}

void Services::Post(std::function<void()> callback, float seconds) {
    posted_.push_back({Time::RealNow() + seconds, std::move(callback)});
}

void Services::Update() {
    connectivity.Update();
    adScreen.Update();

    // Due calls leave the queue before they run, so a callback can post more without disturbing
    // this loop. They keep the order of posting, whatever their due times.
    const auto due = std::ranges::stable_partition(posted_, [](const Posted& p) { return p.due > Time::RealNow(); });
    const std::vector<Posted> calls(std::move_iterator(due.begin()), std::move_iterator(due.end()));
    posted_.erase(due.begin(), due.end());
    for (const Posted& call : calls) {
        try {
            call.callback();
        } catch (const std::logic_error& fault) {
            Log::Error("In a service's callback: {}", fault.what());
        }
    }
}

}  // namespace Platform
