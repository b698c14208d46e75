/*
 * Runs the ad entry points against a fake phone platform, from the request through the gates to
 * the callback. The fixture installs the fake behind NativeInvoke, sets the intervals and unlock
 * level, and provides the dialogs' templates. A show request that passes its gates is recorded by
 * the fake, which sends back a close message, and the caller hears the result in later frames.
 * Cases therefore alternate asking, running frames or moving the clock, and counting recorded
 * calls. Constants, DB tables and managers are shared static state, so each case sets the values
 * it depends on.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "engine/scene/world.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/ad_break_box.h"
#include "framework/scenes/scene_mgr.h"
#include "game/ads/ad_manager.h"
#include "game/ads/advertising_mgr.h"
#include "game/ads/global_ads.h"
#include "game/ads/sdk_start.h"
#include "game/play/level_inter_ad.h"
#include "services/analytics/log_event.h"
#include "services/sdk/advertising_proxy.h"
#include "services/sdk/native_invoke.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

/// The phone's side, as the tests need it: every call written down as "method arg..." (events by
/// their name), an ad network whose readiness and close status the test sets, and which answers a
/// show with its close message.
class FakePlatform : public sdk::INativePlatform {
public:
    sdk::NativeResult Invoke(std::string_view className, bool /*onInstance*/, std::string_view method,
                             const std::vector<sdk::NativeArg>& args) override {
        // Only a first argument that is a string is added to the record; with any other kind the
        // method name stands alone.
        std::string call(method);
        if (!args.empty()) {
            if (const auto* text = std::get_if<std::string>(&args[0])) call += " " + *text;
        }
        calls.push_back(call);
        // Calls to other classes, such as event tracking, are recorded above and get an empty
        // result.
        if (className != sdk::AdvertisingProxy::kClass) return {};
        if (method == "isReadyRewardAd" || method == "isReadyInterstitial") return ready;
        if (method == "showRewardAds" || method == "showInterstitialAds") {
            // The status is read at the moment of the show, so a test has to set it before asking
            // for the ad. An interstitial and a rewarded video differ only in the message name
            // they are closed with.
            Json close = Json::object();
            close["Status"] = status;
            sdk::NativeInvoke::Send(std::string(sdk::AdvertisingProxy::kReceiver),
                                    method == "showRewardAds" ? "OnRewardAdClose" : "OnInterstitialAdClose",
                                    JsonText(close));
        }
        return {};
    }

    // Matches the whole recorded text, so "showRewardAds AdEnergy" does not count a show for
    // another place.
    [[nodiscard]] int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    bool ready = true;
    std::string status = "succ";
    std::vector<std::string> calls;
};

class AdGateTest : public DataTest {
public:
    AdGateTest() {
        // The fake goes in before AdManager is initialized below, so that native calls made from
        // then on reach it.
        sdk::NativeInvoke::SetPlatform(platform);
        WriteAsset("Template/WaitingDialog.xml", R"(<Node name="WaitingDialog"><WaitingDialog/></Node>)");
        WriteAsset("Templates/MsgBoxDialog.xml", R"(<Node name="MsgBoxDialog"><MsgBoxDialog/></Node>)");
        WriteAsset("Templates/AdBreakBox.xml", R"(<Node name="AdBreakBox"><AdBreakBox/></Node>)");
        SceneMgr::tfTopRoot = Ref<Node>(&World::Get().Root().AddChild("Top"));
        cf_const::interstitialIntervalTime = 60.0f;
        cf_const::nextInterstitialIntervalTime = 30.0f;
        cf_const::interstitialUnlockLv = 5;
        // With no break time an ad's answer arrives within the half second that Heard runs by
        // default. The notice test raises this to 3 seconds.
        cf_const::AdBreakTime = 0.0f;
        cf_const::unfocusTimeCD = 90;
        // As the game's wiring points it.
        AdBreakBox::SetBreakTimeSource([] { return cf_const::AdBreakTime; });
        ads::AdManager::I().Initialize();
        (void)Global::Interstitialcd();
    }
    // The platform and the break time source are static and would outlast the fixture, so both are
    // detached here.
    ~AdGateTest() override {
        ads::ResetAdsAndAnalytics();
        AdBreakBox::SetBreakTimeSource(nullptr);
        sdk::NativeInvoke::SetPlatform(nullptr);
        SceneMgr::Reset();
    }

    /// What the callback heard, after the frames that carry the network's answer.
    std::vector<std::string> Heard(const std::function<void(Callback<std::string>)>& ask,
                                   double seconds = 0.5) {
        // The callback refers to this local vector, so the answer has to arrive within `seconds`.
        // Every result is appended, which makes a callback that fires twice show up as two
        // entries.
        std::vector<std::string> heard;
        ask(Unowned([&heard](const std::string& result) { heard.push_back(result); }));
        Run(seconds);
        return heard;
    }

    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
};

TEST_F(AdGateTest, ARewardedVideoPassesItsResultOnAndOnlyAShownOneRestartsTheCooldown) {
    struct Case {
        bool ready;
        const char* status;
        const char* heard;
        // Whether Interstitialcd is expected to change. A skipped video restarts the cooldown just
        // as a finished one does, because it was shown; a video that was not ready leaves it
        // alone.
        bool cooled;
    };
    for (const Case& c : {Case{true, "succ", "succ", true}, Case{true, "skip", "skip", true},
                          Case{false, "succ", "fail", false}}) {
        platform->ready = c.ready;
        platform->status = c.status;
        platform->calls.clear();
        // Moves the clock on from the previous case, so a restarted cooldown gets a stamp that
        // differs from `before`.
        Sleep(5.0);
        const DateTime before = Global::Interstitialcd();
        const auto heard = Heard(
            [](Callback<std::string> done) { Global::ShowRewardedVideo(done, REWARD_PLACE::AdEnergy); });
        EXPECT_EQ(heard, std::vector<std::string>{c.heard}) << c.status;
        EXPECT_EQ(Global::Interstitialcd() != before, c.cooled) << c.status;
        EXPECT_EQ(platform->Count("track Ads_Click"), 1);
        // The click is tracked in all three cases, even with no video ready, but the return only
        // for "succ".
        EXPECT_EQ(platform->Count("track Ads_Return"), std::string(c.heard) == "succ" ? 1 : 0) << c.status;
        EXPECT_EQ(platform->Count("showRewardAds AdEnergy"), c.ready ? 1 : 0);
        EXPECT_FALSE(ads::AdvertisingMgr::I().IsWaiting()) << "house videos may play again after any result";
        EXPECT_EQ(SceneMgr::pWaiting(), nullptr) << "taps are let through again";
    }
    // Looked at after the loop because the case with no video ready runs last.
    EXPECT_TRUE(SceneMgr::IsDialogShowing()) << "no video ready: the player is told";
}

TEST_F(AdGateTest, GatedInterstitialsWaitTheIntervalAndTheLevelAndSkipAdFreePlayers) {
    DB::User->Curlv = 10;
    auto level = [] {
        return
            [](Callback<std::string> done) { Global::ShowLvInterstitial(done, INTER_PLACE::AdInterstitial); };
    };
    EXPECT_EQ(Heard(level()), std::vector<std::string>{"fail"}) << "right after start-up";
    Sleep(59.0);
    EXPECT_EQ(Heard(level()), std::vector<std::string>{"fail"});
    Sleep(0.5);
    EXPECT_EQ(Heard(level()), std::vector<std::string>{"succ"}) << "the interval has passed";
    EXPECT_EQ(platform->Count("showInterstitialAds AdInterstitial"), 1);
    EXPECT_EQ(Heard(level()), std::vector<std::string>{"fail"}) << "the cool-down restarted";

    // Waits out the cooldown restarted by the shown ad, so each refusal below comes from the one
    // condition being tested. A refused request shows nothing and does not restart the cooldown.
    Sleep(61.0);
    DB::User->AdFree = true;
    EXPECT_EQ(Heard(level()), std::vector<std::string>{"fail"}) << "ads removed";
    DB::User->AdFree = false;
    platform->ready = false;
    EXPECT_EQ(Heard(level()), std::vector<std::string>{"fail"}) << "none ready";
    platform->ready = true;
    EXPECT_EQ(Heard([](Callback<std::string> done) {
                  Global::ShowNextInterstitial(done, 4, INTER_PLACE::AdInterstitial);
              }),
              std::vector<std::string>{"fail"})
        << "the level given counts, not the current one";
    // One below the unlock level of 5. In the request before this the current level was still 10,
    // so that refusal came from the 4 passed in.
    DB::User->Curlv = 4;
    EXPECT_EQ(Heard(level()), std::vector<std::string>{"fail"}) << "below the unlock level";
    // Still the single show from the first part: none of the later refusals reached the network.
    EXPECT_EQ(platform->Count("showInterstitialAds AdInterstitial"), 1);
}

TEST_F(AdGateTest, TheAdBreakNoticeComesFirstAndTheAdIsAskedForWhenItEnds) {
    cf_const::AdBreakTime = 3.0f;
    std::vector<std::string> heard;
    Global::ShowInterstitial(Unowned([&heard](const std::string& result) { heard.push_back(result); }),
                             INTER_PLACE::AdInterstitial);
    // The notice lasts 3 seconds: at 2.8 nothing has been asked for, and at 3.3 the request is
    // out. The further second leaves time for the answer.
    Run(2.8);
    EXPECT_EQ(platform->Count("showInterstitialAds AdInterstitial"), 0);
    EXPECT_TRUE(SceneMgr::IsDialogShowing());
    Run(0.5);
    EXPECT_EQ(platform->Count("showInterstitialAds AdInterstitial"), 1);
    Run(1.0);
    EXPECT_EQ(heard, std::vector<std::string>{"succ"});
    EXPECT_FALSE(SceneMgr::IsDialogShowing()) << "the result closes the notice";
}

TEST_F(AdGateTest, TheBannerNeedsAStartedLevelAndAdsNotRemoved) {
    DB::User->Curlv = 0;
    Global::ShowBanner();
    EXPECT_EQ(platform->Count("showBanner"), 0);
    DB::User->Curlv = 3;
    DB::User->AdFree = true;
    Global::ShowBanner();
    EXPECT_EQ(platform->Count("showBanner"), 0);
    EXPECT_FALSE(ads::AdManager::I().bFlagBannerShow);
    DB::User->AdFree = false;
    Global::ShowBanner();
    EXPECT_EQ(platform->Count("showBanner"), 1);
    EXPECT_TRUE(ads::AdManager::I().bFlagBannerShow);
    // Hiding is not gated as showing is: with ads removed while a banner is up, the hide call
    // still goes out and the flag is cleared.
    DB::User->AdFree = true;
    Global::HideBanner();
    EXPECT_EQ(platform->Count("hideBanner"), 1);
    EXPECT_FALSE(ads::AdManager::I().bFlagBannerShow);
}

TEST_F(AdGateTest, TheDailyAllowancesRefillOnceADay) {
    cf_const::reviveAdNum = 3;
    cf_const::magnetAdNum = 2;
    DB::SpecialBlockData->AvailableDailyCount = 4;
    Global::ResetAdNum();
    EXPECT_EQ(DB::User->SurReviveAdNum.Get(), 3) << "an empty refill time refills at once";
    EXPECT_EQ(DB::User->SurMagnetAdNum.Get(), 2);
    // This count goes back to 0, while the two allowances above are filled to their configured 3
    // and 2.
    EXPECT_EQ(DB::SpecialBlockData->AvailableDailyCount.Get(), 0);
    EXPECT_EQ(ParseDateTime(DB::User->AdNumResetTime.Get()), DateTime::Today() + TimeSpan::FromDays(1));

    // Spends the allowance so that a refill can be seen. One hour later the next midnight has not
    // been reached and it stays 0; a further 24 hours pass it and it returns to 3.
    DB::User->SurReviveAdNum = 0;
    Sleep(3600.0);
    Global::ResetAdNum();
    EXPECT_EQ(DB::User->SurReviveAdNum.Get(), 0) << "once a day";
    Sleep(86'400.0);
    Global::ResetAdNum();
    EXPECT_EQ(DB::User->SurReviveAdNum.Get(), 3);
}

// Goes through the states in order: not armed, refused for an ad-free player, armed without a
// ready ad, and shown. ShowPrepare arms and TryShow uses that up only when an ad can be shown.
TEST_F(AdGateTest, TheInLevelInterstitialWaitsArmedForAReadyAdAndEndsOnce) {
    std::vector<std::string> heard;
    DispatcherMgr::On("InGame_Interstitial_Start",
                      Callback<>(Unowned([&heard] { heard.emplace_back("start"); })));
    DispatcherMgr::On("InGame_Interstitial_End",
                      Callback<>(Unowned([&heard] { heard.emplace_back("end"); })));
    LevelInterAd::OnPlaySuc = Unowned([&heard] { heard.emplace_back("after"); });
    LevelInterAd::Reset();
    LevelInterAd::TryShow();
    EXPECT_TRUE(heard.empty()) << "not armed";

    DB::User->AdFree = true;
    LevelInterAd::ShowPrepare();
    EXPECT_FALSE(LevelInterAd::IsArmed()) << "ads removed";
    DB::User->AdFree = false;
    LevelInterAd::ShowPrepare();
    platform->ready = false;
    LevelInterAd::TryShow();
    Run(0.5);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(LevelInterAd::IsArmed()) << "kept for the next fuse";

    platform->ready = true;
    platform->status = "skip";
    // Two calls with no frame between them must give one show and one start and end pair.
    LevelInterAd::TryShow();
    LevelInterAd::TryShow();
    Run(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "after", "end"})) << "a skipped ad ends it too";
    EXPECT_EQ(platform->Count("showInterstitialAds AdGameInterstitial"), 1);
    EXPECT_FALSE(LevelInterAd::IsArmed());
    // The static hook and both dispatcher handlers refer to the local `heard`, so they have to be
    // removed before the test returns.
    LevelInterAd::OnPlaySuc = nullptr;
    DispatcherMgr::Off("InGame_Interstitial_Start");
    DispatcherMgr::Off("InGame_Interstitial_End");
}

}  // namespace
}  // namespace zindora::test
