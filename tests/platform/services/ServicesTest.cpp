/*
 * Tests the online check against a real socket on this machine, and the bound on the analytics log
 * in a temporary folder. `Listener` leaves its callers waiting until `Answer` is called, so a test
 * decides whether a request is answered, refused or left to time out. `Outcome` then polls the
 * request until it has a result.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/services/AnalyticsLog.h"
#include "platform/services/Network.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

/// A port on loopback that takes connections, and says nothing until it is told to.
class Listener {
public:
    Listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof(address);
        auto* any = reinterpret_cast<sockaddr*>(&address);
        // The port is left at 0, so the system picks a free one, and `getsockname` writes it into
        // `address` for the url. After `listen`, connections are made even before anyone accepts
        // them.
        EXPECT_TRUE(bind(socket_, any, size) == 0 && listen(socket_, 1) == 0 && getsockname(socket_, any, &size) == 0);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
        setenv("no_proxy", "127.0.0.1", 1);
    }
    ~Listener() { close(socket_); }

    /// Gives the request.
    std::string Answer() const {
        const int client = accept(socket_, nullptr, nullptr);
        std::string request(1024, '\0');
        // A failed read gives -1, which becomes an empty request.
        request.resize(std::max<ssize_t>(read(client, request.data(), request.size()), 0));
        constexpr std::string_view kReply = "HTTP/1.1 204 No Content\r\n\r\n";
        EXPECT_GT(write(client, kReply.data(), kReply.size()), 0);
        close(client);
        return request;
    }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

bool Outcome(const PendingRequest& request) {
    while (!request()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *request();
}

TEST(WebProbe, IsOnlineWhenAnsweredAndDoesNotWaitForThat) {
    const Listener site;
    setenv("CORVID_PROBE_URL", site.url.c_str(), 1);
    // The long timeout keeps the request from ending by itself before it is answered.
    const PendingRequest request = WebNetwork(ProbeAddress(), 60.0f)();
    EXPECT_EQ(request(), std::nullopt);
    EXPECT_TRUE(site.Answer().starts_with("HEAD / "));
    EXPECT_TRUE(Outcome(request));
}

TEST(WebProbe, IsOfflineWhenRefusedOrLeftWaiting) {
    // The listener is closed at the end of this line, so nobody listens on its port any more.
    const std::string nobody = Listener().url;
    EXPECT_FALSE(Outcome(WebNetwork(nobody)()));
    const Listener silent;
    EXPECT_FALSE(Outcome(WebNetwork(silent.url, 0.05f)()));
}

TEST(AnalyticsLog, KeepsTheLatestEventsOnDiskWithinItsBound) {
    const TempFolder folder;
    constexpr int kSent = 2 * AnalyticsLog::kMostEvents + 500;
    {
        // The block ends the first log before another one opens the same folder.
        AnalyticsLog log(folder.Path());
        for (int i = 1; i <= kSent; ++i) log.Append(std::to_string(i));
    }
    EXPECT_EQ(AnalyticsLog(folder.Path()).Events().back(), std::to_string(kSent));
    // Allows five bytes for each of `kMostEvents`, although more than twice as many were appended.
    EXPECT_LE(std::filesystem::file_size(folder.Path() + "/analytics.log"), 5 * AnalyticsLog::kMostEvents);
}

}  // namespace
}  // namespace Platform
