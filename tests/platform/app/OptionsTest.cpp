/*
 * Checks how command lines and the environment become Options, and which addresses reach the
 * platform's opener. An unset exitCode means that the game should run; a set one ends it with a
 * message, and zero marks an answered question rather than a mistake.
 */
#include "platform/app/Options.h"

#include <gmock/gmock.h>

#include "platform/app/Application.h"
#include "platform/app/Engine.h"

namespace Platform {
namespace {

using testing::HasSubstr;

Options Parse(std::vector<const char*> arguments) {
    // The first argument is by convention the program's own name, so the ones under test start at
    // index 1. It is inserted before size and data are taken.
    arguments.insert(arguments.begin(), "game");
    return Options::Parse({"Game", "game", "1.2"}, static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, AreRead) {
    const Options options = Parse({"--size", "800x600", "--touch", "--fullscreen", "--data-dir", "/saves"});
    EXPECT_FALSE(options.exitCode);
    EXPECT_TRUE(options.size == (Vec2{800, 600}) && options.touch && options.fullScreen);
    EXPECT_EQ(options.dataDir, "/saves");
}

TEST(Options, ProgressGoesToTheUsersDataFolder) {
    setenv("HOME", "/home/kim", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Parse({}).dataDir, "/data/game");
    // A relative XDG_DATA_HOME is ignored, and the folder falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Parse({}).dataDir, "/home/kim/.local/share/game");
}

TEST(Options, QuestionsAndMistakesEndTheProgramWithAnAnswer) {
    // The sizes fail for a missing height, a zero width and a third number; the last case lacks
    // its value.
    const struct {
        const char* argument;
        bool fails;
        const char* says;
    } cases[] = {{"--help", false, "Usage"},    {"--version", false, "Game 1.2"}, {"--nonsense", true, "Usage"},
                 {"--size=800", true, "Usage"}, {"--size=0x600", true, "Usage"},  {"--size=800x600x2", true, "Usage"},
                 {"--data-dir", true, "Usage"}};
    for (const auto& c : cases) {
        const Options options = Parse({c.argument});
        // Must hold before exitCode is dereferenced below.
        ASSERT_TRUE(options.exitCode) << c.argument;
        EXPECT_EQ(*options.exitCode != 0, c.fails) << c.argument;
        EXPECT_THAT(options.message, HasSubstr(c.says));
    }
}

TEST(Addresses, OnlyThoseOnTheWebAreOpened) {
    std::vector<std::string> opened;
    // OpenUrl is not called on this object but still reaches its hook, so the engine has to live
    // through the loop.
    const Engine engine({.openUrl = [&](const std::string& url) { opened.push_back(url); }});
    for (const char* url : {"https://example.org/a?b=c", "file:///etc/passwd", "-http://x", "http://x y", ""}) {
        Application::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a?b=c"));
}

}  // namespace
}  // namespace Platform
