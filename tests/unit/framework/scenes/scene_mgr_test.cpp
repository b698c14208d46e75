/*
 * Drives scene switching, dialogs, the waiting overlay and the start-up components through a small
 * start-up scene built from templates. The fixture instantiates that scene and runs two frames, so
 * each test begins with "First" open under the main root. SceneMgr keeps its state in statics,
 * while the unload requests it sends over DispatcherMgr are collected in the fixture. Fades and
 * deferred destruction need frames to pass, so the tests alternate between checking right after a
 * call and checking after Frame or Run.
 */
#include "framework/scenes/scene_mgr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/group.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/init_manager.h"
#include "framework/scenes/unload_unused_assets.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

/// The scene's listener, which a switch drops, and a global one, which stays.
class Listener : public Component {
public:
    std::vector<std::string> heard;
    void Hear(std::string_view what) { heard.emplace_back(what); }
};

/// A waiting overlay that only records what it was asked.
class FakeOverlay : public Component, public IWaitingOverlay {
public:
    float destroyAfter = 0;
    float showAfter = 0;
    // Holds the callback of the latest Show, which replaces the one before it.
    Callback<> closing;
    bool storeLoading = false;
    float progress = -1;

    void Show(float fDestroyTime, float fShowTime, Callback<> callback, bool) override {
        destroyAfter = fDestroyTime;
        showAfter = fShowTime;
        closing = std::move(callback);
    }
    void ShowIAPLoading(float fDestroyTime, float fShowTime, Callback<> callback, bool destroy) override {
        storeLoading = true;
        Show(fDestroyTime, fShowTime, std::move(callback), destroy);
    }
    // Nothing to record: no test here looks at the store's success callback.
    void SetOnIAPLoadingSuc(Callback<>) override {}
    void Progress(float va) override { progress = va; }
    void Destroy_() override { GetNode().Destroy(); }
    /// What the real overlay does when its time is up.
    void TimeUp() {
        // Destroy only marks the node, so the component is still there to run its callback on the
        // next line.
        GetNode().Destroy();
        closing();
    }
};

ZINDORA_COMPONENT(FakeOverlay);

// The root attributes name nodes by their path under Canvas, and sLoadScene picks the scene that
// opens first. Both components sit on the start-up node itself, so they live as long as it does.
constexpr const char* kStartup = R"(<Node name="Startup">
  <InitManager tfMainRoot="#Canvas/Main" tfTopRoot="#Canvas/Top" tfSuperRoot="#Canvas/Super"
               tfMainRoot3D="#Canvas/Main3D" tfTopRoot3D="#Canvas/Top3D" sLoadScene="First"/>
  <UnloadUnusedAssets/>
  <Node name="Canvas">
    <Node name="Main"/><Node name="Main3D"/><Node name="Top"/><Node name="Top3D"/><Node name="Super"/>
  </Node>
</Node>)";

class SceneMgrTest : public EngineTest {
public:
    SceneMgrTest() {
        for (const char* name : {"First", "MainScene", "GameScene", "Other"})
            WriteAsset(std::string("_SceneTemplates/") + name + ".xml", "<Node name=\"Whatever\"/>");
        WriteAsset("_SceneTemplates/GameScene3D.xml", "<Node name=\"Table\"/>");
        WriteAsset("_SceneTemplates/Startup.xml", kStartup);
        WriteAsset("Templates/Tip.xml", "<Node name=\"Tip\"/>");
        WriteAsset("Template/WaitingDialog.xml", "<Node><FakeOverlay/></Node>");
        // Every asset must be written before this line, since the start-up scene opens "First" in
        // the frames that follow.
        GetEngine().Tree().Templates().Instantiate("_SceneTemplates/Startup", GetEngine().Tree().Root());
        // A global handler is used because a scene switch drops the ordinary ones, and the request
        // to unload is sent during a switch.
        DispatcherMgr::OnG("Unload_Unused_Assets",
                           Callback<bool>(&_global, [this](bool now) { unloads.push_back(now); }));
        Frame();
        Frame();
    }
    // The handler captures this fixture, so it must be gone before the fixture is.
    ~SceneMgrTest() override { DispatcherMgr::OffG("Unload_Unused_Assets"); }

    Node& Listening() { return GetEngine().Tree().Root().AddChild("Listening"); }

    std::vector<bool> unloads;

private:
    // The object in whose name the unload handler is registered.
    Object _global;
};

TEST_F(SceneMgrTest, StartUpOpensTheFirstSceneUnderTheMainRoot) {
    ASSERT_TRUE(SceneMgr::objCurScene);
    EXPECT_EQ(SceneMgr::objCurScene->Name(), "First");
    // The scene file's own node is called "Whatever"; the open scene goes by its template's name.
    EXPECT_EQ(SceneMgr::objCurScene->Parent(), SceneMgr::tfMainRoot.Get());
    EXPECT_EQ(SceneMgr::sCurSceneName, "First");
    EXPECT_EQ(SceneMgr::sEnterIn, "First");
    // Nothing was there to fade out, so nothing was freed.
    EXPECT_TRUE(unloads.empty());
}

TEST_F(SceneMgrTest, TheOldSceneFadesOutOverTheNewOneAndTheCallbackRunsOnceItHasGone) {
    // A Ref is held because the old node is destroyed during the test, and a plain pointer could
    // not tell.
    const Ref<Node> old = SceneMgr::objCurScene;
    int calls = 0;
    Node* next = SceneMgr::LoadScene("MainScene", "GameScene", Unowned([&] {
                                         // By the time the callback runs, the old scene is already
                                         // marked for destruction and one unload request, not
                                         // urgent, has gone out.
                                         EXPECT_TRUE(old->IsMarkedForDestruction());
                                         EXPECT_EQ(unloads, std::vector<bool>{false});
                                         ++calls;
                                     }));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(SceneMgr::sCurSceneName, "MainScene");
    EXPECT_EQ(SceneMgr::sEnterIn, "GameScene");
    // The new scene stands behind the old one, fully drawn but out of play.
    EXPECT_EQ(next->SiblingIndex(), 0);
    // Alpha stays at 1 because only the old scene in front fades; interaction is what is held back
    // until the fade ends.
    EXPECT_EQ(next->GetComponent<Group>()->Alpha(), 1.0f);
    EXPECT_FALSE(next->GetComponent<Group>()->IsInteractable());
    EXPECT_FALSE(old->GetComponent<Group>()->BlocksTaps());
    Frame();
    EXPECT_LT(old->GetComponent<Group>()->Alpha(), 1.0f);
    // One frame has started the fade without finishing it, so the callback must still be waiting.
    EXPECT_EQ(calls, 0);
    Run(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(SceneMgr::objCurScene.Get(), next);
    EXPECT_TRUE(next->GetComponent<Group>()->IsInteractable());
    // Running well past the end shows that the callback is not repeated.
    Run(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneMgrTest, ADirectSwitchEndsInTheCallWithoutCallback) {
    const Ref<Node> old = SceneMgr::objCurScene;
    Node* next = SceneMgr::DirectLoadScene("Other");
    EXPECT_TRUE(old->IsMarkedForDestruction());
    EXPECT_EQ(unloads, std::vector<bool>{false});
    EXPECT_EQ(SceneMgr::objCurScene.Get(), next);
    // Without a second argument, the scene entered counts as its own entry point.
    EXPECT_EQ(SceneMgr::sEnterIn, "Other");
    // A direct switch has no fade, yet the scene still gets its Group.
    EXPECT_NE(next->GetComponent<Group>(), nullptr);
}

TEST_F(SceneMgrTest, ASwitchDropsTheSceneHandlersAndKeepsTheGlobalOnes) {
    auto& listener = Listening().AddComponent<Listener>();
    DispatcherMgr::On("Ping", &listener, &Listener::Hear);
    DispatcherMgr::OnG("Ping", Callback<std::string_view>(&listener, [&listener](std::string_view what) {
                           listener.Hear(std::string("global ") + std::string(what));
                       }));
    // The handlers are dropped inside this call, not at the end of the fade, so the ordinary
    // "Ping" handler misses the event sent right after it.
    SceneMgr::LoadScene("MainScene");
    DispatcherMgr::Emit("Ping", "during the fade");
    EXPECT_EQ(listener.heard, std::vector<std::string>{"global during the fade"});
    // The global handler captures the listener, which belongs to this test, so it is taken off by
    // hand.
    DispatcherMgr::OffG("Ping");
}

TEST_F(SceneMgrTest, TheThreeDHalfComesAtOnceAndGoesWithTheNextSwitch) {
    SceneMgr::LoadScene3D("GameScene");
    ASSERT_TRUE(SceneMgr::objCurScene3D);
    const Ref<Node> half = SceneMgr::objCurScene3D;
    EXPECT_EQ(half->Parent(), SceneMgr::tfMainRoot3D.Get());
    EXPECT_EQ(SceneMgr::sCurSceneName, "GameScene");
    // Lets the first switch finish before the next one begins.
    Run(0.5);
    SceneMgr::LoadScene("MainScene");
    EXPECT_TRUE(half->IsMarkedForDestruction());
    EXPECT_FALSE(SceneMgr::objCurScene3D);
}

TEST_F(SceneMgrTest, DialogsShowingLeaveTheListWhenRemovedDestroyedOrSwitchedAway) {
    Node& top = SceneMgr::AddNodeObject("Templates/Tip", SceneMgr::tfTopRoot.Get());
    Node& inScene = SceneMgr::AddNodeObject("Templates/Tip", SceneMgr::objCurScene.Get());
    Node& toast = SceneMgr::AddNodeObject("Templates/Tip", nullptr);
    // With no parent given, a dialog goes under the main root.
    EXPECT_EQ(toast.Parent(), SceneMgr::tfMainRoot.Get());
    EXPECT_EQ(SceneMgr::ShowingDialogs().size(), 3U);
    SceneMgr::RemoveDialog(top);
    // Removing the same dialog twice is harmless: the count drops by one, not two.
    SceneMgr::RemoveDialog(top);
    EXPECT_EQ(SceneMgr::ShowingDialogs().size(), 2U);
    // A toast that destroys itself without telling anyone no longer counts as showing.
    toast.Destroy();
    EXPECT_EQ(SceneMgr::ShowingDialogs().size(), 1U);
    const Ref<Node> topRef(top);
    const Ref<Node> sceneRef(inScene);
    SceneMgr::DirectLoadScene("Other");
    // One dialog is still alive under the top root here, but a switch empties the list whatever
    // the parent is.
    EXPECT_FALSE(SceneMgr::IsDialogShowing());
    Frame();
    // Leaving the list does not destroy a dialog. The one under the top root lives on, while the
    // one inside the old scene goes down with it.
    EXPECT_TRUE(topRef);
    EXPECT_FALSE(sceneRef);
}

TEST_F(SceneMgrTest, AMissingDialogTemplateOrComponentIsAnError) {
    EXPECT_THROW(SceneMgr::AddNodeObject("Templates/Nothing", nullptr), Error);
    // The template loads, but it holds no Listener, and that is an error too.
    EXPECT_THROW(SceneMgr::AddTopNode<Listener>("Templates/Tip"), Error);
}

TEST_F(SceneMgrTest, TheHandedOverValueIsReadOnce) {
    EXPECT_FALSE(SceneMgr::GetData());
    SceneMgr::SetData("OpenShop");
    SceneMgr::SetData("ClearAccount");
    // The second SetData overwrote the first: there is one slot, not a queue, and reading empties
    // it.
    EXPECT_EQ(SceneMgr::GetData(), "ClearAccount");
    EXPECT_FALSE(SceneMgr::GetData());
}

TEST_F(SceneMgrTest, TheWaitingOverlayIsMadeOnceAndItsCallbackRunsOnlyWhenItTimesOut) {
    int calls = 0;
    auto* overlay = dynamic_cast<FakeOverlay*>(SceneMgr::OpenWaiting(30, 0, Unowned([&] { ++calls; })));
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetNode().Parent(), SceneMgr::tfTopRoot.Get());
    // The overlay already open is handed back with the new times and callback. That is why TimeUp
    // below leaves calls at 10: the first callback, which would have made it 11, was replaced.
    EXPECT_EQ(SceneMgr::OpenWaiting(15, 1, Unowned([&] { calls += 10; })), overlay);
    EXPECT_EQ(overlay->destroyAfter, 15);
    SceneMgr::SetWaitingProgress(0.5f);
    EXPECT_EQ(overlay->progress, 0.5f);
    overlay->TimeUp();
    EXPECT_EQ(calls, 10);
    EXPECT_EQ(SceneMgr::pWaiting(), nullptr);

    auto* second = dynamic_cast<FakeOverlay*>(SceneMgr::OpenWaiting(30, 0, Unowned([&] { ++calls; })));
    // No frame has run since TimeUp, so the old overlay still holds its address and a new one must
    // differ.
    ASSERT_NE(second, overlay);
    SceneMgr::CloseWaiting();
    EXPECT_EQ(SceneMgr::pWaiting(), nullptr);
    // Closing and setting progress with no overlay open do nothing.
    SceneMgr::CloseWaiting();
    SceneMgr::SetWaitingProgress(1.0f);
    Frame();
    // Still 10, because CloseWaiting ends the overlay without running its callback.
    EXPECT_EQ(calls, 10);
}

TEST_F(SceneMgrTest, TheConstantsReloadForTheirFileWithOrWithoutItsExtension) {
    int reloads = 0;
    // The hook is static and captures a local, so it must be cleared before the test returns.
    InitManager::reloadConstants = [&] { ++reloads; };
    for (const char* file : {"Json/cf_const", "Json/cf_const.json", "Json2/cf_const", "Json2/cf_const.json"})
        DispatcherMgr::Emit("UpdateVersionData", file);
    for (const char* file : {"Json/cfgModel.json", "Json/cf_const.jsonx", "cf_const"})
        DispatcherMgr::Emit("UpdateVersionData", file);
    InitManager::reloadConstants = nullptr;
    // Four from the first list and none from the second: the folder, the name and the ending must
    // all fit, so neither "cf_const.jsonx" nor a bare "cf_const" counts.
    EXPECT_EQ(reloads, 4);
}

TEST_F(SceneMgrTest, UnusedResourcesGoAtTheNextPhysicsStepAfterASwitchOrAtOnceWhenAsked) {
    int releases = 0;
    UnloadUnusedAssets::release = [&] { ++releases; };
    SceneMgr::DirectLoadScene("Other");
    const TemplateLibrary& templates = GetEngine().Tree().Templates();
    ASSERT_GT(templates.HeldFiles(), 0U);
    // The direct switch has already sent the same request. Two waiting requests still lead to a
    // single release in the next frame.
    DispatcherMgr::Emit("Unload_Unused_Assets", false);
    EXPECT_EQ(releases, 0);
    Frame();
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(templates.HeldFiles(), 0U);
    DispatcherMgr::Emit("Unload_Unused_Assets", true);
    // With true the release happens inside Emit, and the frame after it adds nothing, so the count
    // stays at 2.
    EXPECT_EQ(releases, 2);
    Frame();
    UnloadUnusedAssets::release = nullptr;
    EXPECT_EQ(releases, 2);
}

TEST_F(SceneMgrTest, TheAdServiceHearsWhenTheGameLeavesAndReturns) {
    std::vector<bool> heard;
    InitManager::unfocusBackPlay = [&](bool away) { heard.push_back(away); };
    GetEngine().Background();
    GetEngine().Foreground();
    InitManager::unfocusBackPlay = nullptr;
    // True reports leaving and false reports coming back, once each and in that order.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(SceneMgrTest, TheEndOfTheStartUpSceneForgetsTheScenes) {
    GetEngine().Quit();
    // The roots and names are static, so unless they were cleared here the next game would start
    // with those of the last one.
    EXPECT_FALSE(SceneMgr::tfMainRoot);
    EXPECT_TRUE(SceneMgr::sCurSceneName.empty());
}

}  // namespace
}  // namespace zindora::test
