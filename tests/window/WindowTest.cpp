/*
 * Runs the built game as a separate process on a virtual X display and plays it with real mouse
 * and key events. `Rehearse` first plays the same screens inside the test, to fill a profile and
 * learn where the buttons are. The game then runs on that folder, and the two sides meet only
 * through files, clicks and the exit status. Once it has quit, the test opens the profile again to
 * see what was kept.
 */
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "content/scenes/Scenes.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/LoadingManager.h"
#include "core/weapons/Weapon.h"
#include "platform/store/Store.h"
#include "support/Fingers.h"
#include "support/TempFolder.h"

namespace Corvid {
namespace {

constexpr Vec2 kWindow{960.0f, 540.0f};

/// A shell command that runs beside the test, and ends with it at the latest.
class Process {
public:
    explicit Process(const std::string& command) : id_(fork()) {
        // `exec` makes the command take the shell's place, so `id_` is the program itself and the
        // signal reaches it. Should `execl` fail, `_exit` ends the child without running the
        // test's own cleanup in it.
        if (id_ == 0) _exit(execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr));
    }
    ~Process() {
        // Once its status has been collected the id may belong to another process, so it must not
        // be signalled.
        if (status_ || kill(id_, SIGTERM) != 0) return;
        waitpid(id_, nullptr, 0);
    }

    /// As waitpid gives it, once it has ended.
    std::optional<int> Status() {
        // A process can be waited for only once, so the status is kept for later calls.
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return status_;
    }

private:
    pid_t id_;
    std::optional<int> status_;
};

bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// Gives a line only once its newline is there, so a number that is still being written counts as
// empty.
std::string FirstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    return std::getline(file, line) && !file.eof() ? line : "";
}

/// Window points, from the top left.
struct Buttons {
    Vec2 shop, buy, exit;
};

/// Leaves a profile with the price of a pistol in `folder`, and finds out where the buttons are.
Buttons Rehearse(const std::string& folder) {
    Engine engine({.dataDir = folder, .screenSize = kWindow});
    Content::RegisterScenes();
    Store::SetInt(Keys::kPrivacyAnswered, 1);
    Store::SetInt(Keys::kMoney, 750);
    Scenes::Load(SceneIndex::kSplash);
    for (int i = 0; i < 1000 && Scenes::ActiveIndex() != SceneIndex::kMainMenu; ++i) engine.Frame();

    // Near a button's right end, where a repeated click on the shop's finds nothing to press in the shop.
    const auto pointOn = [](const char* name) {
        const Rect bounds = Ref(Fingers::Reachable(name))->ScreenBounds();
        // Screen bounds count from the bottom and window points from the top. A button from x =
        // 100 to 300 with its centre at y = 140 gives (260, 400).
        return Vec2{Lerp(bounds.min.x, bounds.max.x, 0.8f), kWindow.y - bounds.Centre().y};
    };
    Buttons buttons{.shop = pointOn("Shop"), .exit = pointOn("Exit")};
    Fingers::Tap("Shop");
    // Can be looked up only now, with the shop open.
    buttons.buy = pointOn("Buy");
    return buttons;
}

TEST(TheRealProgram, SellsAPistolToRealClicksLeavesTheShopByKeyAndQuits) {
    const TempFolder folder;
    const Buttons buttons = Rehearse(folder.Path());

    const std::string displayFile = folder.Path() + "/display";
    // Xvfb picks a free display and writes its number to the file. Declared before `game`, the
    // server is also destroyed after it.
    const Process server(
        fmt::format("Xvfb -displayfd 1 -nolisten tcp -screen 0 {}x{}x24 >'{}'", kWindow.x, kWindow.y, displayFile));
    ASSERT_TRUE(Eventually([&] { return !FirstLine(displayFile).empty(); })) << "Xvfb did not start";
    const std::string onDisplay = "env DISPLAY=:" + FirstLine(displayFile);
    const auto xdotool = [&](const std::string& orders) {
        EXPECT_EQ(std::system(fmt::format("{} xdotool {}", onDisplay, orders).c_str()), 0);
    };
    const auto click = [&](Vec2 point) { xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y)); };

    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("corvid");
    Process game(
        fmt::format("{} SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null CORVID_PROBE_URL=http://127.0.0.1:1/ "
                    "'{}' --data-dir '{}' --size {}x{}",
                    onDisplay, program.string(), folder.Path(), kWindow.x, kWindow.y));
    // Nothing tells when the window is ready for input, so both clicks are repeated until the sale
    // is logged or the game has ended; the next check tells these apart.
    ASSERT_TRUE(Eventually([&] {
        click(buttons.shop);
        click(buttons.buy);
        return game.Status() || FirstLine(folder.Path() + "/analytics.log") == "pistol";
    }));
    ASSERT_FALSE(game.Status()) << "it has ended by itself";

    // Without a window manager nothing hands out the keyboard.
    xdotool("search --name 'Corvid City' windowfocus --sync");
    xdotool("key Escape");
    ASSERT_TRUE(Eventually([&] {
        click(buttons.exit);
        return game.Status().has_value();
    }));
    // This is the raw wait status: zero means a normal exit with code 0, and death by a signal
    // would not be zero.
    EXPECT_EQ(game.Status(), 0);

    const Engine afterwards({.dataDir = folder.Path()});
    EXPECT_EQ(Store::GetInt(Keys::Weap(WeaponId::kPistol)), 1);
    EXPECT_EQ(Store::GetInt(Keys::kMoney), 0);
}

}  // namespace
}  // namespace Corvid
