/*
 * Checks the adverts that AdsStandin plays and the answers of the desktop platform. The fixture
 * writes the card's template, gives the scene manager a root and subscribes to the advert
 * messages. Show begins an advert, and the frames of Run carry it on: messages collect in heard,
 * changes of focus in watch. Mode, platform and scene root are static, so the destructor puts them
 * back for the next test.
 */
#include "standins/ads/ads_standin.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "framework/scenes/scene_mgr.h"
#include "services/sdk/advertising_proxy.h"
#include "services/sdk/device_bridges.h"
#include "services/sdk/native_invoke.h"
#include "standins/ads/ad_card.h"
#include "standins/native/desktop_platform.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

/// Writes down every change of the game's focus.
class FocusWatch : public Component {
public:
    static void Declare(Declaration<FocusWatch>& /*declare*/) {}
    void FocusChanged(bool focused) override { changes.push_back(focused); }
    std::vector<bool> changes;
};

ZINDORA_COMPONENT(FocusWatch);

class AdsStandinTest : public EngineTest {
public:
    AdsStandinTest() {
        WriteAsset("Templates/Standins/AdCard.xml", R"(<Node name="AdCard"><AdCard/></Node>)");
        WriteAsset("Templates/Standins/AdBanner.xml", R"(<Node name="AdBanner"/>)");
        // Has to be set before an advert is shown, and is static, which is why the destructor
        // resets SceneMgr.
        SceneMgr::tfSuperRoot = Ref<Node>(&World::Get().Root().AddChild("Super"));
        // The node owns the component; the fixture only keeps a pointer to it.
        watch = &World::Get().Root().AddChild("Watch").AddComponent<FocusWatch>();
        auto& receiver = sdk::NativeReceiver::Ensure(sdk::AdvertisingProxy::kReceiver);
        for (const char* message : {"OnRewardAdClose", "OnInterstitialAdClose", "OnRewardAdImpression",
                                    "OnInterstitialAdImpression", "OnBannerImpression", "OnRewardAdShow"}) {
            // The pointer is captured by value, because the loop variable is gone when the handler
            // runs; the literal it points to stays.
            receiver.On(message, [this, message](const std::string&) { heard.emplace_back(message); });
        }
    }
    ~AdsStandinTest() override {
        // The mode is put back by a call of its own, besides Reset.
        standins::AdsStandin::SetMode(standins::AdsMode::ready);
        standins::AdsStandin::Reset();
        sdk::NativeInvoke::Reset();
        SceneMgr::Reset();
    }

    [[nodiscard]] static bool CardShowing() { return World::Get().Find("AdCard") != nullptr; }

    FocusWatch* watch = nullptr;
    std::vector<std::string> heard;
};

TEST_F(AdsStandinTest, AnAdvertStopsTheGameAndAnswersOnceOnALaterFrame) {
    const double start = GetEngine().Time().GameTime();
    standins::AdsStandin::Show(true, "AdEnergy");
    EXPECT_TRUE(heard.empty()) << "nothing is answered within the call";
    // The focus goes within the call itself, while the messages wait for a later frame.
    EXPECT_EQ(watch->changes, std::vector<bool>{false});
    Run(1.0);
    EXPECT_TRUE(CardShowing());
    // After one second the advert is still up: it has been shown and counted, but no close has
    // come.
    EXPECT_EQ(heard, (std::vector<std::string>{"OnRewardAdShow", "OnRewardAdImpression"}));
    EXPECT_EQ(GetEngine().Time().GameTime(), start) << "game time stands still under the advert";
    // Enough for the card to end by itself and for game time to move again, which the last checks
    // need.
    Run(3.0);
    EXPECT_FALSE(CardShowing());
    EXPECT_EQ(heard.back(), "OnRewardAdClose");
    // The last message alone would not show a close that was sent twice.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "OnRewardAdClose"), 1);
    EXPECT_EQ(watch->changes, (std::vector<bool>{false, true}));
    EXPECT_GT(GetEngine().Time().GameTime(), start);
    EXPECT_TRUE(standins::AdsStandin::IsReady()) << "ready again after each advert";
}

TEST_F(AdsStandinTest, ASkippedOrRemovedCardStillClosesExactlyOnce) {
    // In this mode no card appears, yet the close comes and the focus goes and returns as for a
    // full advert.
    standins::AdsStandin::SetMode(standins::AdsMode::skip);
    standins::AdsStandin::Show(false, "AdInterstitial");
    Run(0.5);
    EXPECT_FALSE(CardShowing());
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "OnInterstitialAdClose"), 1);

    standins::AdsStandin::SetMode(standins::AdsMode::ready);
    standins::AdsStandin::Show(true, "AdRevive");
    Run(0.5);
    // Takes the card away from outside while it is playing. The close must come all the same, and
    // the five seconds after it leave time for a wrong second one.
    World::Get().Find("AdCard")->Destroy();
    Run(5.0);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "OnRewardAdClose"), 1);
    // A card that goes early must not leave time stopped.
    EXPECT_EQ(GetEngine().Time().Scale(), 1.0f);
    // One pair for the skipped advert and one for the removed card.
    EXPECT_EQ(watch->changes, (std::vector<bool>{false, true, false, true}));

    standins::AdsStandin::SetMode(standins::AdsMode::none);
    EXPECT_FALSE(standins::AdsStandin::IsReady());
    standins::AdsStandin::Show(true, "AdRevive");
    Run(0.5);
    EXPECT_FALSE(CardShowing());
    // One close from the removed card and one from this call, which had no advert to show.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "OnRewardAdClose"), 2) << "asked anyway: a failed close";
}

TEST_F(AdsStandinTest, TheDesktopGivesConsentOnALaterFrameAndItsOwnUptime) {
    sdk::NativeInvoke::SetPlatform(std::make_shared<standins::DesktopPlatform>(DataFolder()));
    std::vector<bool> consent;
    sdk::MorlapUtils::CheckUmp([&consent](bool given) { consent.push_back(given); });
    EXPECT_TRUE(consent.empty());
    Run(0.3);
    // The answer comes once and on a later frame, so a caller must not count on it when CheckUmp
    // returns.
    EXPECT_EQ(consent, std::vector<bool>{true});
    // The uptime is cut to whole seconds, so 12.7 would read as 12.
    EXPECT_EQ(sdk::SuperTimer::GetDeviceRunTime(), static_cast<std::int64_t>(std::floor(device.uptime)));
    sdk::NativeInvoke::SetPlatform(nullptr);
}

}  // namespace
}  // namespace zindora::test
