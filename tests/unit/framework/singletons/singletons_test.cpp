/*
 * Checks the three ways the framework shares one instance: a plain singleton, one that is a
 * component in the scene tree, and a service that may be reached from several threads. Small
 * managers defined here count their set-ups, so the tests can tell a reused instance from a new
 * one. The last test covers helpers for persistent nodes and number lists. Instances are static,
 * so tests release what they made where it would otherwise carry over.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/singletons/g_singleton.h"
#include "framework/singletons/g_utils.h"
#include "framework/singletons/singleton.h"
#include "framework/singletons/singleton_mono.h"
#include "unit/framework/engine_fixture.h"

namespace zindora {

class PlainManager : public Singleton<PlainManager> {
public:
    int value = 0;
};

class SceneManager : public SingletonMono<SceneManager> {
public:
    // Counts Init calls; a duplicate that is turned away must stay at 0.
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

/// Uses its own instance while it sets itself up, as the frame timer's users may.
class SelfUsingService : public GSingleton<SelfUsingService> {
public:
    void Setup() override {
        ++setups;
        // Calls ins() from within the creation of that very instance. This works only if the
        // instance is published before Setup runs; otherwise it would wait for itself or make
        // another.
        sawItself = &ins() == this;
    }
    // Shared by all instances and atomic, because any of the racing threads may be the one that
    // runs Setup.
    static inline std::atomic<int> setups = 0;
    bool sawItself = false;
};

namespace test {
namespace {

using ::testing::ElementsAre;

class SingletonTest : public EngineTest {};

TEST(Singleton, IsMadeOnFirstUseAndForgottenByDestroy) {
    PlainManager::I().value = 5;
    EXPECT_EQ(PlainManager::I().value, 5);
    PlainManager::I().Destroy();
    EXPECT_FALSE(PlainManager::Exists());
    // The 0 shows a newly made instance, since the old one held 5.
    EXPECT_EQ(PlainManager::I().value, 0);
    // One made by hand is not the shared one, and cannot make the game forget it.
    PlainManager loose;
    loose.Destroy();
    EXPECT_TRUE(PlainManager::Exists());
}

TEST_F(SingletonTest, TheFirstSceneManagerRegistersUnderTheRoot) {
    std::vector<std::string> errors;
    const int listener = Log::Listen([&](LogSeverity severity, std::string_view line) {
        if (severity == LogSeverity::Error) errors.emplace_back(line);
    });
    SceneManager& first = SceneManager::Instance();
    EXPECT_EQ(first.GetNode().Path(), "SingletonMonoRoot/SceneManager");
    EXPECT_TRUE(GetEngine().Tree().PersistentRoot().IsAncestorOf(first.GetNode()));
    EXPECT_EQ(&SceneManager::Instance(), &first);

    Node& elsewhere = GetEngine().Tree().Root().AddChild("Elsewhere");
    // The component is still added, but it logs an error, gets no Init and does not take over as
    // the shared instance.
    SceneManager& second = elsewhere.AddComponent<SceneManager>();
    Log::Unlisten(listener);
    EXPECT_THAT(errors, ElementsAre("Singleton duplicated class:SceneManager"));
    EXPECT_EQ(&SceneManager::Instance(), &first);
    EXPECT_EQ(second.inits, 0);
    EXPECT_EQ(first.inits, 1);
    elsewhere.Destroy();
    Frame();
    EXPECT_EQ(&SceneManager::Instance(), &first);  // the duplicate's end leaves the registered one

    first.Dispose();
    // Disposal takes effect once a frame has passed.
    Frame();
    EXPECT_FALSE(SceneManager::Exists());
    EXPECT_NE(&SceneManager::Instance(), &second);
}

TEST_F(SingletonTest, GSingletonPublishesBeforeSetupAndMakesOneAcrossThreads) {
    std::vector<std::thread> threads;
    // Each thread writes to a slot of its own, so the four results can be compared after the
    // joins.
    std::atomic<SelfUsingService*> seen[4] = {};
    for (auto& slot : seen) threads.emplace_back([&slot] { slot = &SelfUsingService::ins(); });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(SelfUsingService::setups, 1);
    EXPECT_TRUE(SelfUsingService::ins().sawItself);
    for (auto& slot : seen) EXPECT_EQ(slot.load(), &SelfUsingService::ins());
    SelfUsingService::Release();
}

TEST_F(SingletonTest, PersistentNodesAndNumberLists) {
    Node& made = GUtils::GetDontDestroyObject("Keeper");
    EXPECT_EQ(&GUtils::GetDontDestroyObject("Keeper"), &made);
    Node& inScene = GetEngine().Tree().Root().AddChild("Mover");
    // A node of that name already in the scene is reused and moved under the persistent root, not
    // created afresh.
    EXPECT_EQ(&GUtils::GetDontDestroyObject("Mover"), &inScene);
    EXPECT_TRUE(GetEngine().Tree().PersistentRoot().IsAncestorOf(inScene));

    EXPECT_THAT(GUtils::strSplit2Int("1,-2,3", ','), ElementsAre(1, -2, 3));
    Log::SetConsoleEnabled(false);
    // Reading stops at the first bad part, but the list keeps its full length. In "4,,5" the 5 is
    // never reached, so the result is 4, 0, 0.
    EXPECT_THAT(GUtils::strSplit2Int("4,,5", ','), ElementsAre(4, 0, 0));
    EXPECT_THAT(GUtils::strSplit2Int("4,x,5", ','), ElementsAre(4, 0, 0));
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace test
}  // namespace zindora
