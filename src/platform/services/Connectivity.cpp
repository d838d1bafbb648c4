/*
 * Polls the probes under way once per Update and writes each answer to an optional shared with the
 * Probe, which either side may outlive.
 */
#include "platform/services/Connectivity.h"

#include "platform/services/Services.h"

namespace Platform {

Probe::Probe() : answer_(Services::Get().connectivity.Send()) {}

Wait Probe::Completed() const {
    return Until([answer = answer_] { return answer->has_value(); });
}

std::shared_ptr<std::optional<bool>> Connectivity::Send() {
    return requests_.emplace_back(Request{network_(), std::make_shared<std::optional<bool>>()}).answer;
}

void Connectivity::Update() {
    for (const auto& [poll, answer] : requests_) {
        *answer = poll();
        // If two probes answer in one Update, the one sent later decides.
        if (answer->has_value()) offline_ = !answer->value();
    }
    std::erase_if(requests_, [](const Request& request) { return request.answer->has_value(); });
}

}  // namespace Platform
