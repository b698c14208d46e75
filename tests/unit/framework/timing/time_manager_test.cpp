/*
 * Tests callbacks scheduled by a delay in real time. They wait in order of their due stamps and
 * run from a later frame, not from the call that adds them. Each one has a numeric handle for
 * cancelling it.
 */
#include "framework/timing/time_manager.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

using nuvok::TimeManager;
using ::testing::ElementsAre;

class TimeManagerTest : public EngineTest {
protected:
    Callback<> Note(std::string label) {
        return {&owner, [this, label] { journal.push_back(label); }};
    }

    Object owner;
    std::vector<std::string> journal;
};

TEST_F(TimeManagerTest, NothingRunsInsideTheCallThatSchedulesIt) {
    Frame();
    // Even a delay of 0 waits for the next frame, so a caller can finish its own work first.
    TimeManager::SetupInvoke(0.0f, Note("f"));
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_THAT(journal, ElementsAre("f"));
}

TEST_F(TimeManagerTest, OfEqualStampsTheLaterAddedRunsFirst) {
    Frame();
    TimeManager::SetupInvoke(0.5f, Note("first"));
    // Both are added in the same frame with the same delay and so share a stamp; the newer one
    // goes in front.
    TimeManager::SetupInvoke(0.5f, Note("second"));
    TimeManager::SetupInvoke(0.2f, Note("soon"));
    Run(1.0);
    EXPECT_THAT(journal, ElementsAre("soon", "second", "first"));
}

TEST_F(TimeManagerTest, CancellingTouchesOnlyAWaitingCallback) {
    Frame();
    const auto ran = TimeManager::SetupInvoke(0.1f, Note("ran"));
    const auto cancelled = TimeManager::SetupInvoke(0.5f, Note("cancelled"));
    TimeManager::SetupInvoke(0.5f, Note("kept"));
    Run(0.3);
    TimeManager::CancelInvoke(ran);
    TimeManager::CancelInvoke(cancelled);
    // Neither a handle that has already run nor 0 matches a waiting callback, so "kept" must
    // survive all three calls.
    TimeManager::CancelInvoke(0);
    const auto next = TimeManager::SetupInvoke(0.1f, Note("next"));
    Run(1.0);
    EXPECT_THAT(journal, ElementsAre("ran", "next", "kept"));
    // Handles count up from 1 and are not reused after a run or a cancel: three were given before
    // this one.
    EXPECT_EQ(next, 4);
}

TEST_F(TimeManagerTest, RealTimeRunsOnWhileGameTimeStands) {
    Frame();
    GetEngine().Time().SetScale(0.0f);
    TimeManager::SetupInvoke(2.0f, Note("f"));
    // The run ends 0.1 s short of the delay, and the next one passes it.
    Run(1.9);
    EXPECT_TRUE(journal.empty());
    Run(0.2);
    EXPECT_THAT(journal, ElementsAre("f"));
}

}  // namespace
}  // namespace zindora::test
