/*
 * Checks that saved values survive restarts, kills, damage and a full disk, using real files in a
 * temporary folder. Each run of the game is an `Engine` in its own scope: values set through
 * `Store` are saved by `Frame`, and a later engine reads them back. An engine has to be gone
 * before the next one opens the same folder, since a second copy is refused.
 */
#include "platform/store/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/app/Engine.h"
#include "platform/base/Fatal.h"
#include "platform/store/ProfileFile.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Profile : public testing::Test {
protected:
    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        // A file that is missing or cannot be opened gives an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void SaveMoney(int money) {
        Engine engine(settings);
        Store::SetInt("money", money);
        engine.Frame();
    }

    int LoadMoney() {
        const Engine engine(settings);
        return Store::GetInt("money");
    }

    /// Pays for one round of ammunition in every frame, and reports each finished frame on `pipe`.
    [[noreturn]] void ShopForEver(int pipe) {
        Engine engine(settings);
        for (;;) {
            // Money and rounds change together, so money is -rounds after every whole frame. The
            // padding changes its length between 20000 and 20001, which makes each save a large
            // one.
            Store::SetInt("money", Store::GetInt("money") - 1);
            Store::SetString("padding", std::string(20000 + Store::GetInt("rounds") % 2, 'x'));
            Store::SetInt("rounds", Store::GetInt("rounds") + 1);
            engine.Frame();
            if (write(pipe, ".", 1) != 1) _exit(1);
        }
    }

    // Comes first, because the two members below are built from its path.
    TempFolder folder;
    EngineSettings settings{.dataDir = folder.Path()};
    std::string file = folder.Path() + "/" + ProfileFile::kName;
};

TEST_F(Profile, KeepsEachTypeAcrossRunsAndReadsAnotherTypeAsTheDefault) {
    {
        Engine engine(settings);
        Store::SetInt("money", -7);
        Store::SetFloat("stamina", 2.0f);
        Store::SetString("it's", "12");
        Store::SetInt("gone", 1);
        // Saves "gone" first, so that the delete has to remove it from the file and not just from
        // memory.
        engine.Frame();
        Store::Delete("gone");
        engine.Frame();
    }
    const Engine engine(settings);
    EXPECT_EQ(Store::GetInt("money"), -7);
    EXPECT_EQ(Store::GetFloat("stamina"), 2.0f);
    EXPECT_EQ(Store::GetString("it's"), "12");
    EXPECT_FALSE(Store::Has("gone"));
    // No value is converted: the whole number 2.0 is not read as an int, nor the string "12".
    EXPECT_EQ(Store::GetInt("stamina", 5), 5);
    EXPECT_EQ(Store::GetInt("it's", 5), 5);
    EXPECT_EQ(Store::GetFloat("money", 5.0f), 5.0f);
    EXPECT_TRUE(engine.notices.empty());
}

TEST_F(Profile, AKillLosesNoFinishedFrameAndNeverHalfOfOne) {
    int finished = 0;
    for (int round = 0; round < 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) ShopForEver(ends[1]);
        // The parent must give up its own writing end, or the last read below would wait for ever
        // instead of finding the end of the pipe.
        close(ends[1]);
        char dot = 0;
        for (int frame = 0; frame < round * 7; ++frame) finished += static_cast<int>(read(ends[0], &dot, 1));
        // Shifts the kill by up to 1.65 ms, so that it lands at different points of a frame.
        usleep(150 * round);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &dot, 1) == 1) ++finished;
        close(ends[0]);

        const Engine engine(settings);
        EXPECT_TRUE(engine.notices.empty());
        EXPECT_EQ(Store::GetInt("money"), -Store::GetInt("rounds"));
        // May be greater, as a kill can fall between the save and its dot. Both counts run on over
        // all rounds, because the file is kept.
        EXPECT_GE(Store::GetInt("rounds"), finished);
    }
}

TEST_F(Profile, ADamagedFileIsSetAsideUntouchedAndThePlayerIsTold) {
    SaveMoney(5);
    std::string scrambled = Contents(file);
    // Leaves the first half intact, so the file still begins like a good one. The other case, 300
    // times 'x', is wrong from its first byte.
    std::fill(scrambled.begin() + std::ssize(scrambled) / 2, scrambled.end(), '\x7F');

    int copies = 0;
    for (const std::string& damaged : {scrambled, std::string(300, 'x')}) {
        std::ofstream(file, std::ios::binary) << damaged;
        const std::string name = "damaged-" + std::to_string(++copies) + ".sqlite";
        {
            const Engine engine(settings);
            EXPECT_FALSE(Store::Has("money"));
            EXPECT_THAT(engine.notices, ElementsAre(HasSubstr(name)));
        }
        SaveMoney(9);
        EXPECT_EQ(LoadMoney(), 9);
        EXPECT_EQ(Contents(folder.Path() + "/" + name), damaged);
    }
}

TEST_F(Profile, OnAFullDiskPlayGoesOnThePlayerIsToldOnceAndTheWritesAreTriedAgain) {
    SaveMoney(5);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    // Going over the size limit raises this signal, which would end the process by default. When
    // it is ignored, the write just fails.
    std::signal(SIGXFSZ, SIG_IGN);
    {
        setrlimit(RLIMIT_FSIZE, &full);
        Engine engine(settings);
        for (int frame = 0; frame < 600; ++frame) {
            Store::SetInt("money", Store::GetInt("money") + 1);
            engine.Frame();
        }
        // The limit holds for the whole process, so it is lifted before anything is checked.
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_THAT(engine.notices, ElementsAre(HasSubstr("not being saved")));

        const auto written = [&] { return Contents(file + "-wal").size(); };
        EXPECT_EQ(written(), 0u);
        // Nothing is set in these frames, so what reaches the file can only be the earlier writes,
        // tried again. 600 payments on top of 5 make the 605 below.
        for (int frame = 0; frame < 180; ++frame) engine.Frame();
        EXPECT_GT(written(), 0u);
    }
    EXPECT_EQ(LoadMoney(), 605);
}

TEST_F(Profile, ASecondCopyOfTheGameIsRefused) {
    const ProfileFile first(folder.Path());
    EXPECT_THAT([&] { const Engine second(settings); }, testing::ThrowsMessage<Fatal>(HasSubstr("Another copy")));
}

}  // namespace
}  // namespace Platform
