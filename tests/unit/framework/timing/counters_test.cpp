/*
 * Exercises two ways of running callbacks in order: latches that count outstanding work and
 * complete when it is done, and lists whose steps run one per call of Next. Both report through
 * the fixture's journal, so the tests compare what ran and in which order. Latches and named lists
 * are reached through static calls with string keys, so tests that leave one behind clear it
 * themselves.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/timing/counter_mgr.h"
#include "framework/timing/linear_trigger.h"

namespace zindora::test {
namespace {

using ::testing::ElementsAre;

class CountersTest : public testing::Test {
protected:
    // The callback is tied to owner, which lives as long as the fixture, so these steps and
    // latches count as owned throughout a test.
    Callback<> Note(std::string label) {
        return {&owner, [this, label] { journal.push_back(label); }};
    }

    Object owner;
    std::vector<std::string> journal;
};

TEST_F(CountersTest, ALatchCompletesOnceWhenDestroyedOnCompletion) {
    const std::string key = CounterMgr::Create(Note("done"), true);
    CounterMgr::Add(key);
    CounterMgr::Add();
    CounterMgr::Del(key);
    // Two Adds, one by key and one by empty key, bring the count to 2; one Del leaves 1, so
    // nothing has completed yet.
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(CounterMgr::Count(), 1);
    CounterMgr::Del();
    // The second Del reached 0, which ran the callback and removed the latch. Finish therefore
    // finds nothing to complete, and the count of the missing key reads 0.
    EXPECT_FALSE(CounterMgr::Finish(key));
    EXPECT_THAT(journal, ElementsAre("done"));
    EXPECT_EQ(CounterMgr::Count(key), 0);
}

TEST_F(CountersTest, ALatchWithNoWorkCompletesOnFinish) {
    CounterMgr::Create(Note("done"), true);
    EXPECT_TRUE(CounterMgr::Finish(""));
    EXPECT_FALSE(CounterMgr::Finish(""));
    EXPECT_THAT(journal, ElementsAre("done"));
}

TEST_F(CountersTest, AKeptLatchCompletesOnEachWay) {
    CounterMgr::Create(Note("done"), "kept", false);
    CounterMgr::Add("kept");
    CounterMgr::Del("kept");
    // The Del above completed the latch at 0 and kept it, so Finish can complete it a second time.
    EXPECT_TRUE(CounterMgr::Finish("kept"));
    CounterMgr::Del("kept");  // below 0 it never completes
    EXPECT_EQ(CounterMgr::Count("kept"), -1);
    CounterMgr::Init("kept");
    EXPECT_EQ(CounterMgr::Count("kept"), 0);
    CounterMgr::Clear("kept");
    EXPECT_FALSE(CounterMgr::Finish("kept"));
    EXPECT_THAT(journal, ElementsAre("done", "done"));
}

TEST_F(CountersTest, AnEmptyKeyNamesTheLastNumberedLatch) {
    const std::string first = CounterMgr::Create(Note("first"), true);
    const std::string second = CounterMgr::Create(Note("second"), true);
    // Keys made for unnamed latches are consecutive numbers in text form.
    EXPECT_EQ(std::stoi(second), std::stoi(first) + 1);
    CounterMgr::Add();
    EXPECT_EQ(CounterMgr::Count(second), 1);
    EXPECT_EQ(CounterMgr::Count(first), 0);
    CounterMgr::Clear(first);
    CounterMgr::Clear(second);
}

TEST_F(CountersTest, StepsRunOneAtATime) {
    LinearTriggerOne steps;
    steps.Push(Note("banner")).Push(Note("rewards")).Push(Note("progress"));
    steps.Prepend(Note("first"));
    // Five calls meet four steps, so the last call runs nothing. Init then rewinds without
    // dropping the steps, and "first" runs again.
    for (int i = 0; i < 5; ++i) steps.Next();
    EXPECT_TRUE(steps.IsComplete());
    steps.Init();
    steps.Next();
    EXPECT_THAT(journal, ElementsAre("first", "banner", "rewards", "progress", "first"));
}

TEST_F(CountersTest, AStepWhoseOwnerIsGoneIsPassedOver) {
    auto screen = std::make_unique<Object>();
    LinearTriggerOne steps;
    steps.Push({screen.get(), [this] { journal.push_back("gone"); }}).Push(Note("kept"));
    // The owner dies after its step was queued. Two calls of Next must get past that step and run
    // the other one exactly once.
    screen.reset();
    steps.Next();
    steps.Next();
    EXPECT_THAT(journal, ElementsAre("kept"));
}

TEST_F(CountersTest, NamedStepLists) {
    LinearTriggerOne& list = LinearTrigger::Create("Victory");
    LinearTrigger::Push(Note("one"), "Victory");
    LinearTrigger::Prepend(Note("zero"), "Victory");
    LinearTrigger::Next("Victory");
    LinearTrigger::Create("Victory");  // emptied again
    // Creating an existing name empties the list in place, so references to it stay valid, and
    // "one" is gone before its turn.
    EXPECT_EQ(&LinearTrigger::Create("Victory"), &list);
    LinearTrigger::Next("Victory");
    LinearTrigger::Clear(list);
    LinearTrigger::Next("Victory");
    EXPECT_THAT(journal, ElementsAre("zero"));
}

}  // namespace
}  // namespace zindora::test
