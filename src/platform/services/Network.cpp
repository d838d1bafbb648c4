/*
 * Makes requests that tell whether a web address can be reached. The function from WebNetwork
 * starts a detached thread for each request and returns a poll, which looks at the thread's future
 * without blocking. When the deadline passes first, the poll answers false and the thread is left
 * to end by itself.
 */
#include "platform/services/Network.h"

#include <curl/curl.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace Platform {
namespace {

constexpr const char* kWellKnownAddress = "http://example.com/";

bool Reaches(const std::string& url, long milliseconds) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return false;
    curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request.get(), CURLOPT_NOBODY, 1L);
    // Requests run on threads other than the main one, where curl's signal-based timeouts must not
    // be used.
    curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request.get(), CURLOPT_TIMEOUT_MS, milliseconds);
    // An HTTP error such as 404 still counts as reached, since curl treats it as success unless
    // told otherwise.
    return curl_easy_perform(request.get()) == CURLE_OK;
}

}  // namespace

std::string ProbeAddress() {
    const char* chosen = std::getenv("CORVID_PROBE_URL");
    return chosen ? chosen : kWellKnownAddress;
}

Network WebNetwork(std::string url, float timeout) {
    using namespace std::chrono;
    // Done before the first request thread starts, since curl_easy_init would otherwise do it from
    // those threads.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    const milliseconds patience(static_cast<long>(timeout * 1000.0f));
    return [url = std::move(url), patience]() -> PendingRequest {
        // A name look-up can outlast curl's own timeout, so the thread is never waited for.
        std::packaged_task<bool()> task([url, patience] { return Reaches(url, patience.count()); });
        const std::shared_future<bool> answer = task.get_future();
        std::thread(std::move(task)).detach();
        return [answer, deadline = steady_clock::now() + patience]() -> std::optional<bool> {
            if (answer.wait_for(0s) == std::future_status::ready) return answer.get();
            return steady_clock::now() < deadline ? std::nullopt : std::optional(false);
        };
    };
}

}  // namespace Platform
