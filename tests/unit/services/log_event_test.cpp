/*
 * Checks which analytics events and user properties each service hears for a given game action.
 * LogEvent and its helpers run for real, while a Recorder installed as the native platform turns
 * their calls into short strings that the tests compare. Much of the state is static or kept in
 * the player's tables, such as thresholds, totals and the region source, so the fixture resets
 * what it touched. Several tests call the same function repeatedly, because earlier calls decide
 * what later ones report. The last test covers the file sink by itself, with no recorder.
 */
#include "services/analytics/log_event.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/files.h"
#include "services/analytics/analytics_sink.h"
#include "services/analytics/start_up_analytics.h"
#include "services/sdk/advertising_proxy.h"
#include "services/sdk/analytics_sdks.h"
#include "services/sdk/native_invoke.h"
#include "unit/data/data_fixture.h"
#include "unit/scratch_folder.h"

namespace zindora::test {
namespace {

/// Each event the services hear, as "service event": T the product analytics, A the attribution,
/// F Firebase, B the app events.
class Recorder : public sdk::INativePlatform {
public:
    // Turns a native call into a record: the class name picks the letter and the method decides
    // what is kept. Calls that are neither a user property nor an event are dropped, and each call
    // gets an empty result.
    sdk::NativeResult Invoke(std::string_view className, bool /*onInstance*/, std::string_view method,
                             const std::vector<sdk::NativeArg>& args) override {
        const char* service = className == sdk::ThinkingAnalyticsSDK::kClass ? "T"
                              : className == sdk::AppsflyerSDK::kClass       ? "A"
                              : className == sdk::FirebaseSDK::kClass        ? "F"
                              : className == sdk::FacebookSDK::kClass        ? "B"
                                                                             : "?";
        // A property is recorded with its whole JSON, as in T userSet {"Money":300}, so tests can
        // compare the value without looking at parameters.
        if (method == "userSet" || method == "userSetOnce") {
            const auto& object = std::get<sdk::NativeObject>(args.at(0));
            events.push_back(std::string(service) + " " + std::string(method) + " " +
                             object.json.value_or("null"));
            return {};
        }
        const bool isEvent =
            method == "track" || method == "sendEvent" || method == "logEvent" || method == "logAppEvent";
        if (!isEvent || args.empty()) return {};
        events.push_back(std::string(service) + " " + std::get<std::string>(args[0]));
        // Parameters are kept only when the last argument is an object holding JSON. An event
        // without one adds nothing here, so the indexes of events and parameters need not match.
        if (args.size() > 1) {
            if (const auto* object = std::get_if<sdk::NativeObject>(&args.back()); object && object->json)
                parameters.push_back(ParseJson(*object->json));
        }
        return {};
    }

    // Hands over the events and leaves the list empty for the next step. The parameters stay, so a
    // test clears them or reads the last one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::vector<Json> parameters;
};

class LogEventTest : public DataTest {
public:
    LogEventTest() { sdk::NativeInvoke::SetPlatform(recorder); }
    // The LogEvent state, the tier rows and the platform pointer are static and would otherwise
    // leak into the next test.
    ~LogEventTest() override {
        LogEvent::Reset();
        DataCfg::FacebookAdValues.clear();
        sdk::NativeInvoke::SetPlatform(nullptr);
    }

    static sdk::AdImpressionData Impression(float value) {
        sdk::AdImpressionData impression;
        impression.AdsType = "Rewarded";
        impression.Mediation = "Admob";
        impression.Value = value;
        impression.Placement = "AdEnergy";
        impression.CurrencyCode = "USD";
        return impression;
    }

    // Initialised before the constructor body runs, so SetPlatform receives a live recorder.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

using Events = std::vector<std::string>;

TEST_F(LogEventTest, MilestonesAddTheirOwnPairOnlyAtAMilestone) {
    LogEvent::AF_Level(26);
    EXPECT_EQ(recorder->Take(), (Events{"A af_Level", "F af_Level", "B fb_Level"}));
    // 25 is a milestone and 26 is not: the plain trio goes out both times, and the numbered trio
    // follows it only here.
    LogEvent::AF_Level(25);
    EXPECT_EQ(recorder->Take(), (Events{"A af_Level", "F af_Level", "B fb_Level", "A af_Level_25",
                                        "F af_Level_25", "B fb_Level_25"}));
    LogEvent::Level_Start(LogEvent::kOrdinaryLevel, false);
    EXPECT_EQ(recorder->Take(), (Events{"T Level_Start", "A Level_Start"})) << "never Firebase";
    // Cents are floored from the float, as the attribution's campaigns have always counted them.
    LogEvent::AF_Purchase("zindora_no_ads|zindora.no.ads", 4.99f);
    // 4.99f is stored slightly below 4.99, so 100 times it floors to 498, not 499. The event name
    // uses the part of the product id before the bar.
    EXPECT_EQ(recorder->Take(),
              (Events{"A af_zindora_no_ads_498", "F af_zindora_no_ads_498", "B fb_zindora_no_ads_498"}));
    LogEvent::AF_Purchase("zindora_coins_500|zindora.coins.500", 0.99f);
    EXPECT_TRUE(recorder->Take().empty());
}

TEST_F(LogEventTest, ParametersKeepTheirTypes) {
    DB::User->Maxlv = 6;
    LogEvent::I()
        .Track("Any")
        .Add("Text", "x")
        .Add("Whole", 3)
        .Add("Part", 0.25f)
        .Add("Yes", true)
        .CommonAttr(true);
    // Adds to the event begun above, which goes out only at Send. The empty optional is written as
    // 0.0 instead of being left out, and Level_ID is one above Maxlv.
    LogEvent::I().Add("Missing", std::optional<double>()).Send();
    ASSERT_EQ(recorder->parameters.size(), 1U);
    EXPECT_EQ(JsonText(recorder->parameters[0]),
              R"({"Text":"x","Whole":3,"Part":0.25,"Yes":true,"Level_ID":7,"IsNew":false,"Missing":0.0})");
}

TEST_F(LogEventTest, OnlyTheHighestRevenueStepReachedIsReportedAndTheLastEndsThem) {
    LogEvent::Ads_Suc(Impression(0.07f));
    Events events = recorder->Take();
    // 0.07 passes both the 0.01 and the 0.05 step, but only the higher is reported. AdsRevenueMax
    // then holds 0.1, the next mark to reach. Counting single names ignores whatever else the call
    // sends.
    EXPECT_EQ(std::count(events.begin(), events.end(), "A ads_revenue_005"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "A ads_revenue_001"), 0);
    EXPECT_FLOAT_EQ(DB::Track->AdsRevenueMax, 0.1f);
    LogEvent::Ads_Suc(Impression(0.4f));
    events = recorder->Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "A ads_revenue_04"), 1);
    // The mark now lies above the 0.4 step, so even an impression of 1.0 reports no further step.
    EXPECT_EQ(DB::Track->AdsRevenueMax.Get(), 0.41f);
    LogEvent::Ads_Suc(Impression(1.0f));
    events = recorder->Take();
    EXPECT_EQ(std::count_if(
                  events.begin(), events.end(),
                  [](const std::string& event) { return event.find("ads_revenue") != std::string::npos; }),
              0);
}

TEST_F(LogEventTest, TheFirebaseRevenueTotalGoesOutOnceItReachesACent) {
    // A null impression is accepted and sends nothing: the four events below come from the two
    // real calls.
    LogEvent::Ads_Impression_FireBase(nullptr);
    const auto small = Impression(0.004f);
    LogEvent::Ads_Impression_FireBase(&small);
    LogEvent::Ads_Impression_FireBase(&small);
    EXPECT_EQ(recorder->Take(), (Events{"F ad_impression_revenue", "F ad_impression",
                                        "F ad_impression_revenue", "F ad_impression"}));
    // Take leaves the parameters in place, so they are cleared to make the front one belong to the
    // total event. Three times 0.004 is 0.012, which reaches 0.01; the total is sent with that
    // value and starts again from zero.
    recorder->parameters.clear();
    LogEvent::Ads_Impression_FireBase(&small);
    EXPECT_EQ(recorder->Take().front(), "F Total_Ads_Revenue_001");
    EXPECT_FLOAT_EQ(recorder->parameters.front()["value"].get<float>(), 0.012f);
    EXPECT_EQ(DB::Track->FirebaseTotalAdsRevenue.Get(), 0.0f);
}

TEST_F(LogEventTest, CountryTiersFireOncePerPlayer) {
    LogEvent::SetRegionSource([] { return std::string("us"); });
    // With two ads counted, the first 0.012 averages 0.006, an eCPM of 6 and below the lowest
    // tier. The second brings 0.024 / 2 * 1000 = 12, which passes tiers 7 and 10 together. The
    // region is given in lower case, yet the events carry US.
    DB::Track->AfAdRewardAD = 2;
    LogEvent::AB_AdRewardAd(0.012f);
    LogEvent::AB_AdRewardAd(0.012f);
    EXPECT_EQ(recorder->Take(), (Events{"B US_AD2_7", "B US_AD2_10"})) << "an average eCPM of 12";
    LogEvent::AB_AdRewardAd(0.0f);
    EXPECT_TRUE(recorder->Take().empty()) << "the average is still 12";

    LogEvent::SetRegionSource([] { return std::string("FR"); });
    DB::Track->AfAdRewardAD = 20;
    LogEvent::AB_AdRewardAd(1.0f);
    EXPECT_TRUE(recorder->Take().empty()) << "a country without tiers";
}

// A desktop, or a phone without a network country, tells no country: the regional settings do.
TEST_F(LogEventTest, ARegionWithoutThePlatformsCountryIsTheRegionalSettings) {
    const char* before = std::getenv("LC_ALL");
    // Copied at once, because the setenv below may invalidate the pointer from getenv. The checks
    // are EXPECTs, so a failed one still reaches the restore at the end.
    const std::string saved = before != nullptr ? before : "";
    setenv("LC_ALL", "pt_BR.UTF-8", 1);
    LogEvent::SetRegionSource([] { return std::string(); });
    EXPECT_EQ(LogEvent::GetRegion(), "BR");
    LogEvent::SetRegionSource([] { return std::string("mx"); });
    EXPECT_EQ(LogEvent::GetRegion(), "MX") << "the platform's country comes first";
    if (before != nullptr) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
}

TEST_F(LogEventTest, ValueTiersNeedTheCountrysRowAndFireOnce) {
    design::FacebookAdValue row;
    row.country = "MX";
    // Ad revenue has tiers at 0.5 and 1.0, and ads plus purchases have one at 2.5. Event names
    // drop the decimal point, so 0.5 becomes 05.
    row.ad_values = {0.5f, 1.0f};
    row.ad_iap_values = {2.5f};
    DataCfg::FacebookAdValues.push_back(row);
    const auto impression = Impression(0.6f);
    LogEvent::SetRegionSource([] { return std::string("BR"); });
    LogEvent::FaceBook_AdValueReport(&impression);
    EXPECT_TRUE(recorder->Take().empty());
    EXPECT_EQ(DB::FacebookAdValue->AdCurrentValue.Get(), 0.0f) << "no row, no sum";

    LogEvent::SetRegionSource([] { return std::string("MX"); });
    LogEvent::FaceBook_AdValueReport(&impression);
    EXPECT_EQ(recorder->Take(), (Events{"B mx_ad_revenue05", "A mx_ad_revenue05"}));
    // The ad revenue of 0.6 counts here too: 0.6 + 1.99 = 2.59, which passes 2.5.
    LogEvent::Facebook_AdAndIapValueReport(1.99f);
    EXPECT_EQ(recorder->Take(), (Events{"B mx_iaa_iap_revenue25", "A mx_iaa_iap_revenue25"}));
    // Ad revenue is now 1.2 and passes 1.0. The 0.5 tier was already reported and stays silent.
    LogEvent::FaceBook_AdValueReport(&impression);
    EXPECT_EQ(recorder->Take(), (Events{"B mx_ad_revenue1", "A mx_ad_revenue1"}));
}

TEST_F(LogEventTest, PlayTimeTiersCountWholeMinutesOfTheDay) {
    LogEvent::SetRegionSource([] { return std::string("US"); });
    LogEvent::UpdateJoinTime();
    Sleep(59.0);
    LogEvent::TimeLogEvent();
    EXPECT_EQ(DB::Track->GameTimes.Get(), 59);
    EXPECT_TRUE(recorder->Take().empty());
    // 59 + 541 makes 600 seconds, exactly ten minutes, while the 59 before were not yet one whole
    // minute.
    Sleep(541.0);
    LogEvent::TimeLogEvent();
    EXPECT_EQ(recorder->Take(), (Events{"B US_time_10"}));
}

TEST_F(LogEventTest, TheInstallCampaignAndAFirstLaunchsSourceBecomeUserProperties) {
    // The media source is ignored here because this is not a first launch; only the campaign
    // becomes a property.
    SDKAppsFlyerDelegate::OnConversionDataSuccess(
        R"({"campaign":"VIP_A","is_first_launch":false,"media_source":"ads_net"})");
    EXPECT_EQ(recorder->Take(), (Events{R"(T userSet {"AFWorth":"VIP_A"})"}));
    SDKAppsFlyerDelegate::OnConversionDataSuccess(R"({"is_first_launch":true,"media_source":"ads_net"})");
    EXPECT_EQ(recorder->Take(), (Events{R"(T userSet {"Source":"ads_net"})"}));
    // Text that does not parse, or is empty, is dropped without an event or an exception.
    SDKAppsFlyerDelegate::OnConversionDataSuccess("not json");
    SDKAppsFlyerDelegate::OnConversionDataSuccess("");
    EXPECT_TRUE(recorder->Take().empty());
}

TEST_F(LogEventTest, BagChangesAreReportedByKindAndTheListenerIsHeldOnce) {
    LogEventItem::Init();
    LogEventItem::Init();
    DB::Bag->Modify(PropID::Money, 500, true, "Start");
    recorder->Take();
    // CoinNum is the amount without its sign, and Current_Money is the balance before the
    // spending, 500, while the user property already shows the new 300.
    DB::Bag->Modify(PropID::Money, -200, true, "P");
    EXPECT_EQ(recorder->Take(), (Events{R"(T userSet {"Money":300})", "T Coins_Use"}));
    EXPECT_EQ(JsonText(recorder->parameters.back()),
              R"({"CoinNum":200,"Type":"P","Current_Money":500,"Level_ID":1,"IsNew":false})");
    DB::Bag->ModifyEnergy(-1, true, "Level");
    const Events spent = recorder->Take();
    EXPECT_EQ(std::count(spent.begin(), spent.end(), "T Get_Energy"), 0) << "a life spent is no life got";
    DB::Bag->Modify(PropID::Hint, 2, true, "Shop");
    const Events got = recorder->Take();
    ASSERT_EQ(got.size(), 2U) << "the property and one event, though the listener was added twice";
    EXPECT_EQ(got[1], "T Item_Get");
    EXPECT_EQ(recorder->parameters.back()["ItemNum"], 2);
}

TEST(AnalyticsSinkTest, WritesLinesMasksSecretsAndStaysBounded) {
    const test::ScratchFolder scratch("sink");
    const std::filesystem::path& folder = scratch.Path();
    AnalyticsSink sink(folder, 400);
    // Marked before the write, since masking is expected in the line that reaches the file, both
    // at the top level and inside params.
    sink.MarkSecret("device-1234");
    Json entry = Json::object();
    entry["id"] = "device-1234";
    entry["params"] = Json::object();
    entry["params"]["DeviceId"] = "device-1234";
    entry["params"]["n"] = 2;
    sink.Write(entry);
    const auto text = ReadFile(folder / AnalyticsSink::kFile);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("device-1234"), std::string::npos);
    EXPECT_NE(text->find(AnalyticsSink::Masked("device-1234")), std::string::npos);
    EXPECT_NE(text->find(R"("n":2)"), std::string::npos);
    // Taking the recent entries empties them, so the second call finds none.
    EXPECT_EQ(sink.TakeRecent().size(), 1U);
    EXPECT_TRUE(sink.TakeRecent().empty());
    // Fifty entries overflow the 400 byte limit, so lines move to the old file and earlier ones
    // are lost. Both files have to exist, as this form of file_size throws when one is absent.
    for (int index = 0; index < 50; ++index) sink.Write(entry);
    EXPECT_LE(std::filesystem::file_size(folder / AnalyticsSink::kFile), 400U);
    EXPECT_LE(std::filesystem::file_size(folder / AnalyticsSink::kOldFile), 400U);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zindora::test
