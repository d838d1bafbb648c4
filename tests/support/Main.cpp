#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace {

/// The frame loop logs a slip and goes on. In a test it is a failure, unless the test takes it with Log::TakeErrors.
class FailOnLoggedErrors : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const auto& error : Platform::Log::TakeErrors()) ADD_FAILURE() << "Logged: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedErrors);
    return RUN_ALL_TESTS();
}
