/*
 * Turns game happenings into analytics events and passes them to the ThinkingAnalytics, AppsFlyer,
 * Firebase and Facebook wrappers. An event is built in one shared object: Track names it and
 * empties the parameters, Add and its helpers fill them, and a Send or User method hands them
 * over. Because the object is shared, an event has to be sent before another method calls Track.
 * Counters, revenue totals and the keys of events already reported live in the player database. Ad
 * methods send their own event first, then move those counters and report the steps that were
 * reached.
 */
#include "services/analytics/log_event.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/platform/device_facts.h"
#include "framework/device/native_platform.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/timing/game_time_trigger_mono.h"
#include "services/sdk/advertising_proxy.h"
#include "services/sdk/analytics_sdks.h"

namespace zindora {
namespace {

// SendAF compares whole event names with this list. Level_Start therefore reaches
// ThinkingAnalytics and AppsFlyer but is held back from Firebase.
constexpr std::array<std::string_view, 1> kFirebaseAnalyticsExclusions{"Level_Start"};
// Steps must stay in rising order, because Ads_UnitRevenue searches from the back for the highest
// one reached.
constexpr std::array<float, 6> kUnitRevenueValue{0.01f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f};
// Paired by index with the values above, so both arrays must change together: index 2 is 0.1 and
// yields "ads_revenue_01".
constexpr std::array<std::string_view, 6> kUnitRevenueLabel{"001", "005", "01", "02", "03", "04"};
/// The revenue step after the last: every step has been reported.
constexpr float kRevenueStepsDone = 0.41f;

// Both ends are included and the extra values follow: Span(1, 20, {25, 40, 80}) gives 23 values.
std::vector<int> Span(int from, int to, std::initializer_list<int> more) {
    std::vector<int> values;
    for (int value = from; value <= to; ++value) values.push_back(value);
    values.insert(values.end(), more);
    return values;
}

// Built on the first call and kept until exit. TrackArrayAF looks for an exact match, so 20 and 25
// are milestones while 21 to 24 are not.
const std::vector<int>& LevelMilestones() {
    static const std::vector<int> values =
        Span(1, 20, {25,  30,  35,  40,  45,  50,  60,  70,   80,   90,   100,  130, 150,
                     180, 200, 250, 300, 400, 500, 800, 1000, 1200, 1500, 1800, 2100});
    return values;
}
const std::vector<int>& AdRewardMilestones() {
    static const std::vector<int> values = Span(1, 20, {25, 40, 80});
    return values;
}
const std::vector<int>& InsertionMilestones() {
    static const std::vector<int> values = Span(1, 20, {25, 30, 35, 40, 50, 80, 100, 150});
    return values;
}
// Shared by the hint and revival counters, which have no milestone below 10.
const std::vector<int>& UseMilestones() {
    static const std::vector<int> values{10, 15, 20, 25};
    return values;
}

/// The store rows whose purchase is a milestone: the big bundle, the ad removal and the piggy
/// bank, by their whole ids in the store table.
constexpr std::array<std::string_view, 3> kPurchaseProducts{"zindora_big_bundle|zindora.big.bundle",
                                                            "zindora_no_ads|zindora.no.ads",
                                                            "zindora_piggy_bank|zindora.piggy.bank"};

/// A country's tier events: after this many impressions, at this average eCPM.
struct Tier {
    // Lowest number of impressions that qualifies, the current one included.
    int count;
    // Lowest average that qualifies. The event name carries it rounded down, so 1.5 appears as 1.
    float ecpm;
};
struct CountryTiers {
    std::string_view country;
    // Measured against the reward counter AfAdRewardAD, while the list below is measured against
    // AfInsertionADs.
    std::vector<Tier> reward;
    std::vector<Tier> insertion;
};

// Tiers of one country that share a count must differ in the whole part of their eCPM. FB_TryLog
// sends a key once, so {11, 1.5} and {11, 1} would both become "_INS11_1" and the second would be
// dropped.
const std::vector<CountryTiers>& Tiers() {
    static const std::vector<CountryTiers> tiers{
        {"US", {{2, 7}, {2, 10}, {2, 15}}, {{12, 4}, {12, 6}, {12, 9}}},
        {"MX", {{2, 2}, {2, 3}}, {{11, 1.5f}, {11, 2}}},
        {"BR", {{3, 1.5f}, {3, 3}}, {{11, 1}, {11, 2}}},
    };
    return tiers;
}
// Minutes of total play time, which is stored with the player and adds up over sessions.
constexpr std::array<int, 3> kPlayMinutes{10, 20, 40};

// The pointer leads into the static table and stays valid until exit. The match is exact, so the
// region must be in capitals, and null means that the country has no tiers.
const CountryTiers* TiersOf(const std::string& region) {
    for (const auto& tiers : Tiers()) {
        if (tiers.country == region) return &tiers;
    }
    return nullptr;
}

// Changes ASCII letters and leaves other bytes as they are, so the result does not depend on the
// locale of the machine.
std::string Cased(std::string_view text, bool upper) {
    std::string cased(text);
    for (char& letter : cased) {
        if (upper && letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        if (!upper && letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return cased;
}

std::string SceneName() {
    return SceneMgr::sCurSceneName;
}

void AppEvent(const std::string& name) {
    sdk::FacebookSDK::LogAppEvent(name);
}

/// The design row of the region, or nothing with the log line naming the table's purpose.
const design::FacebookAdValue* CountryRow(bool adValue, const std::string& region) {
    for (const auto& row : DataCfg::FacebookAdValues) {
        if (row.country == region) return &row;
    }
    // The flag picks the word in this log line and nothing else; ad value and combined value share
    // one table.
    Log::Info("FacebookLog_AdConfig [{}] no find this country: {}", adValue ? "adValue" : "adIapValue",
              region);
    return nullptr;
}

}  // namespace

// The object is made on first use and then serves every static method here, which is why two
// events cannot be built side by side.
LogEvent& LogEvent::I() {
    static std::unique_ptr<LogEvent> instance;
    if (!instance) instance = std::make_unique<LogEvent>();
    return *instance;
}

// Also drops the region source, so GetRegion asks the platform again. The join time returns to its
// default, so UpdateJoinTime must run before TimeLogEvent can measure a real span.
void LogEvent::Reset() {
    I()._keySend.clear();
    I()._keyValuePairs.Root() = Json::object();
    I()._joinTime = DateTime();
    I()._region = nullptr;
}

// Parameters left from the event before are dropped here, not in Send. An empty key is used when
// the parameters are meant for UserSet, which does not look at the name.
LogEvent& LogEvent::Track(std::string_view key) {
    _keyValuePairs.Root() = Json::object();
    _keySend = std::string(key);
    return *this;
}

// The text is copied, so the caller's buffer may go afterwards. Adding the same key again replaces
// the earlier value, here and in the other overloads.
LogEvent& LogEvent::Add(std::string_view key, std::string_view value) {
    _keyValuePairs.Root()[std::string(key)] = std::string(value);
    return *this;
}
LogEvent& LogEvent::Add(std::string_view key, int value) {
    _keyValuePairs.Root()[std::string(key)] = value;
    return *this;
}
LogEvent& LogEvent::Add(std::string_view key, std::int64_t value) {
    _keyValuePairs.Root()[std::string(key)] = value;
    return *this;
}
LogEvent& LogEvent::Add(std::string_view key, float value) {
    _keyValuePairs.Root()[std::string(key)] = JsonFloat(value);
    return *this;
}
LogEvent& LogEvent::Add(std::string_view key, bool value) {
    _keyValuePairs.Root()[std::string(key)] = value;
    return *this;
}
// A missing value is sent as 0.0, so the key is present either way and cannot be told from a real
// zero.
LogEvent& LogEvent::Add(std::string_view key, std::optional<double> value) {
    _keyValuePairs.Root()[std::string(key)] = value.value_or(0.0);
    return *this;
}

// Stored levels count from zero and reported ones from one: a stored 4 is sent as 5. The flag
// chooses the highest level instead of the current one.
LogEvent& LogEvent::Level(bool b_max) {
    return Add("Level_ID", b_max ? DB::User->Maxlv + 1 : DB::User->Curlv + 1);
}

// True while the play day counter is exactly 1; a counter still at 0 gives false.
LogEvent& LogEvent::IsNew() {
    return Add("IsNew", DB::Track->PlayDays == 1);
}

LogEvent& LogEvent::CommonAttr(bool b_max) {
    return Level(b_max).IsNew();
}

// ThinkingAnalytics gets the event in any case, the other services when the flag is set. The name
// and parameters stay in place until the next Track.
void LogEvent::Send(bool b_apps_flyer_analytics) {
    sdk::ThinkingAnalyticsSDK::Track(_keySend, &_keyValuePairs.Root());
    if (b_apps_flyer_analytics) SendAF();
}

// Despite its name this feeds Firebase as well, unless the event is excluded. Callers that skip
// Send and use this directly keep the event out of ThinkingAnalytics.
void LogEvent::SendAF() {
    sdk::AppsflyerSDK::SendEvent(_keySend, _keyValuePairs.Root());
    if (std::find(kFirebaseAnalyticsExclusions.begin(), kFirebaseAnalyticsExclusions.end(), _keySend) ==
        kFirebaseAnalyticsExclusions.end())
        SendFireBase();
}

void LogEvent::SendFireBase() {
    sdk::FirebaseSDK::LogEvent(_keySend, _keyValuePairs.Root());
}

// Sends the parameters as properties of the user; the event name plays no part, here or in the two
// methods below.
void LogEvent::UserSet() {
    sdk::ThinkingAnalyticsSDK::UserSet(_keyValuePairs.Root());
}
void LogEvent::UserSetOnce() {
    sdk::ThinkingAnalyticsSDK::UserSetOnce(_keyValuePairs.Root());
}
void LogEvent::UserAdd() {
    sdk::ThinkingAnalyticsSDK::UserAdd(_keyValuePairs.Root());
}

// In ThinkingAnalytics this starts a timer whose duration is attached to the next event of that
// name. It leaves the event being built untouched.
void LogEvent::TimeEvent(std::string_view key) {
    sdk::ThinkingAnalyticsSDK::TimeEvent(std::string(key));
}

// Automatic tracking is switched on after the SDK has received its key, server and device id.
void LogEvent::Init(const std::string& appKey, const std::string& serverUrl, const std::string& deviceId) {
    sdk::ThinkingAnalyticsSDK::Initialize(appKey, serverUrl, deviceId);
    sdk::ThinkingAnalyticsSDK::EnableAutoTrack();
}

// Home, store and navigation.

void LogEvent::HomeButtonClick(std::string_view type) {
    I().Track("Home_Button_Click").Add("Type", type).CommonAttr(true).Send();
}
void LogEvent::HomeIconClick(std::string_view type) {
    I().Track("Home_Icon_Click").Add("Type", type).CommonAttr(true).Send();
}
void LogEvent::HomeFrameOpen(std::string_view name, std::string_view openType) {
    I().Track("Home_Frame_Open").Add("Name", name).Add("OpenType", openType).CommonAttr(true).Send();
}
void LogEvent::Ads_NoAdsOpen(std::string_view place) {
    I().Track("NoAds_Open").Add("Type", place).CommonAttr(true).Send();
}
void LogEvent::NoAds_Banner_Buy() {
    I().Track("NoAds_Banner_Buy").CommonAttr(false).Send();
}
// The value is reported as the energy left, so pass the balance after the deduction rather than
// the amount taken.
void LogEvent::Deduct_Energy(int value) {
    I().Track("Deduct_Energy").Add("Remaining_energy", value).CommonAttr(false).Send();
}
void LogEvent::LevelBox_Reward(std::string_view rewardType, int boxLevel, std::string_view item) {
    I().Track("LevelBox_Reward")
        .Add("RewardType", rewardType)
        .Add("BoxLevel", boxLevel)
        .Add("TaskItem", item)
        .CommonAttr(false)
        .Send();
}
void LogEvent::ModelBox_Reward(std::string_view rewardType, int boxModel, std::string_view item) {
    I().Track("ModelBox_Reward")
        .Add("RewardType", rewardType)
        .Add("BoxModel", boxModel)
        .Add("TaskItem", item)
        .CommonAttr(false)
        .Send();
}

// Levels.

void LogEvent::LevelParams(int type) {
    // Adds to the event being built, so callers place it between Track and Send.
    I().Add("DifficultyLevel", DB::User->DynamicDifficultyLevel.Get())
        .Add("WinStreak", DB::Track->ConsecutiveVictory.Get())
        .Add("IsCakeLevel", type == kBakingTovlarLevel);
}

// Like LevelParams, this extends the open event and does not send it.
void LogEvent::ItemCounts() {
    I().Add("ItemHint", DB::Bag->GetUseNum(PropID::Hint))
        .Add("ItemFreeze", DB::Bag->GetUseNum(PropID::Freeze))
        .Add("ItemBack", DB::Bag->GetUseNum(PropID::Back))
        .Add("ItemRefresh", DB::Bag->GetUseNum(PropID::Refresh));
}

void LogEvent::Level_Start(int type, bool isRepeat) {
    // The cake level is tested first, so a repeated cake level is still "Cakechallenge" and not
    // "Continue".
    I().Track("Level_Start")
        .Add("LevelType", type == kBakingTovlarLevel ? "Cakechallenge"
                          : isRepeat                 ? "Continue"
                                                     : "New");
    LevelParams(type);
    I().CommonAttr(false).Send(true);
    // Both timers start because the outcome is still open. Level_Fail has no timer and sends its
    // own duration instead.
    I().TimeEvent("Level_Quit");
    I().TimeEvent("Level_Victory");
}

void LogEvent::Level_Quit(int type) {
    I().Track("Level_Quit");
    LevelParams(type);
    I().CommonAttr(false).Send();
}

void LogEvent::Level_Victory(int type, int ModelNum, int ModelResidual) {
    // Read before the trigger is cleared below. The conversion to float keeps the fraction of the
    // mean: 100 seconds over 40 models gives 2.5. ModelNum must be above zero.
    const auto seconds = static_cast<float>(GameTimeTriggerMono::I().GetTime("Level"));
    I().Track("Level_Victory")
        .Add("ModelNum", ModelNum)
        .Add("ModelResidual", ModelResidual)
        .Add("MeanTime", seconds / static_cast<float>(ModelNum))
        .Add("StarNum", DB::User->SumStarLevel.Get());
    ItemCounts();
    LevelParams(type);
    I().CommonAttr(false).Send();
    // Level_Fail reads the same time but leaves it standing.
    GameTimeTriggerMono::I().Clear("Level");
    // Has to follow Send, since Track empties the shared parameters. MaxLevel is then the one
    // property in the user update.
    I().Track("").Add("MaxLevel", DB::User->Maxlv + 1).UserSet();
}

void LogEvent::Level_Fail(int type, int RemainTile, int ModelNum, int ModelResidual, bool isTimeOut) {
    const int seconds = GameTimeTriggerMono::I().GetTime("Level");
    I().Track("Level_Fail")
        .Add("Type", isTimeOut ? "Time" : "Box")
        .Add("duration", seconds)
        .Add("RemainTile", RemainTile)
        .Add("ModelNum", ModelNum)
        .Add("ModelResidual", ModelResidual);
    ItemCounts();
    LevelParams(type);
    I().CommonAttr(false).Send();
}

void LogEvent::Level_Revive() {
    I().Track("Level_Revive")
        .Add("DifficultyLevel", DB::User->DynamicDifficultyLevel.Get())
        .CommonAttr(false)
        .Send();
}
void LogEvent::Level_GamePause() {
    I().Track("Game_Pause").CommonAttr(false).Send();
}
void LogEvent::Level_GamePauseClose(std::string_view s_param) {
    I().Track("Game_Pause_Close").Add("Type", s_param).CommonAttr(false).Send();
}

// Mini-games.

std::string LogEvent::TargetText(const std::vector<TargetData>& targets, std::size_t from) {
    // Writes "id,count" pairs joined by bars: targets 3 with count 5 and 7 with count 2 give
    // "3,5|7,2", and from index 1 just "7,2". A start at or past the end gives an empty text.
    std::string text;
    for (std::size_t index = from; index < targets.size(); ++index) {
        if (!text.empty()) text += '|';
        text += std::to_string(targets[index].ModelId) + Format(",{0}", targets[index].Count);
    }
    return text;
}

// Opens the event and leaves it unsent; the caller adds its parameters and sends it.
void LogEvent::SmallGame(std::string_view event, std::string_view gameType) {
    I().Track(event).Add("GameType", gameType);
}

void LogEvent::SmallGames_Start_QuorbCube(int modelNum) {
    SmallGame("SmallGames_Start", "Quorb'sCube");
    // The cube game has no targets and the dots game no models, so each fills the other's field
    // with an empty text or 0. Both kinds of event keep the same set of parameters.
    I().Add("ModelNum", modelNum).Add("TargetNum", "").CommonAttr(false).Send();
}
void LogEvent::SmallGames_Start_LinkDots(const std::vector<TargetData>& targets) {
    SmallGame("SmallGames_Start", "LinkDots");
    I().Add("ModelNum", 0).Add("TargetNum", TargetText(targets)).CommonAttr(false).Send();
}
void LogEvent::SmallGameEnd(std::string_view event, std::string_view gameType, std::string_view type,
                            int modelNum, int modelResidual, const std::string& targetNum,
                            const std::string& targetResidual) {
    SmallGame(event, gameType);
    I().Add("Type", type)
        .Add("ModelNum", modelNum)
        .Add("ModelResidual", modelResidual)
        .Add("TargetNum", targetNum)
        .Add("TargetResidual", targetResidual)
        .CommonAttr(false)
        .Send();
}
void LogEvent::SmallGames_Quit_QuorbCube(int modelNum, int modelResidual, std::string_view type) {
    SmallGameEnd("SmallGames_Quit", "Quorb'sCube", type, modelNum, modelResidual, "", "");
}
void LogEvent::SmallGames_Fail_QuorbCube(int modelNum, int modelResidual, std::string_view type) {
    SmallGameEnd("SmallGames_Fail", "Quorb'sCube", type, modelNum, modelResidual, "", "");
}
void LogEvent::SmallGames_Quit_LinkDots(const std::vector<TargetData>& targets, int cur,
                                        std::string_view type) {
    // What is left runs from the current target to the end: with three targets and cur 1, the last
    // two. A negative cur is raised to 0, because the cast to an unsigned type would make it huge
    // and the list empty.
    SmallGameEnd("SmallGames_Quit", "LinkDots", type, 0, 0, TargetText(targets),
                 TargetText(targets, static_cast<std::size_t>(std::max(cur, 0))));
}
void LogEvent::SmallGames_Fail_LinkDots(const std::vector<TargetData>& targets, int cur,
                                        std::string_view type) {
    SmallGameEnd("SmallGames_Fail", "LinkDots", type, 0, 0, TargetText(targets),
                 TargetText(targets, static_cast<std::size_t>(std::max(cur, 0))));
}

// Teams and mail.

void LogEvent::TeamCreate(std::string_view teamId) {
    I().Track("Team_Create").Add("Team_ID", teamId).CommonAttr(true).Send();
}
void LogEvent::TeamIn(std::string_view teamId, std::string_view type) {
    I().Track("Team_In").Add("Team_ID", teamId).Add("Type", type).CommonAttr(true).Send();
}
void LogEvent::TeamLifeRequest(std::string_view teamId) {
    I().Track("Life_request")
        .Add("Team_ID", teamId)
        .Add("LifeNum", DB::Bag->GetProp(PropID::Energy))
        .CommonAttr(true)
        .Send();
}
void LogEvent::TeamLifeHelp(std::string_view teamId, int HelpNum) {
    I().Track("Life_Help")
        .Add("Team_ID", teamId)
        .Add("LifeNum", DB::Bag->GetProp(PropID::Energy))
        .Add("HelpNum", HelpNum)
        .CommonAttr(true)
        .Send();
}
void LogEvent::TeamLifeReceive(std::string_view teamId) {
    // Raised before the event is built, so ReceiveNum includes this life: a stored 4 is sent as 5.
    DB::Track->TeamLifeReceive = DB::Track->TeamLifeReceive + 1;
    I().Track("Life_Receive")
        .Add("Team_ID", teamId)
        .Add("LifeNum", DB::Bag->GetProp(PropID::Energy))
        .Add("ReceiveNum", DB::Track->TeamLifeReceive.Get())
        .CommonAttr(true)
        .Send();
}
void LogEvent::Mail_Click(std::string_view mailId) {
    I().Track("Mail_Click").Add("Mail_ID", mailId).Add("MailType", "ServerReward").CommonAttr(false).Send();
}
void LogEvent::Mail_Receive(std::string_view mailId, std::string_view rewardContent) {
    I().Track("Mail_Receive")
        .Add("Mail_ID", mailId)
        .Add("MailType", "ServerReward")
        .Add("EmailContent", rewardContent)
        .CommonAttr(false)
        .Send();
}
void LogEvent::SetTeamPosition(TeamPosition position) {
    // Without a position, both the stored one and the user property stay as they were.
    if (position == TeamPosition::None) return;
    const std::string name = EnumName(position);
    DB::Track->TeamPosition = name;
    I().Track("").Add("TeamStatus", name).UserSet();
}

// Ads.

void LogEvent::Ads_Click(std::string_view placement) {
    I().Track("Ads_Click").Add("AdsType", placement).Add("OpenUI", SceneName()).IsNew().Send();
}

void LogEvent::Ads_Return(std::string_view placement, std::string_view s_adv_name) {
    I().Track("Ads_Return")
        .Add("AdsContent", s_adv_name)
        .Add("AdsType", placement)
        .Add("OpenUI", SceneName())
        .IsNew()
        .Send();
    // Raises a running count on the user's profile by one, apart from the event just sent.
    sdk::ThinkingAnalyticsSDK::UserAdd("AdsNum", 1);
}

void LogEvent::Ads_Suc(const sdk::AdImpressionData& impression) {
    I().Track("Ads_Suc")
        .Add("AdsType", impression.Placement)
        .Add("adNetwork", impression.Mediation)
        .Add("precision", impression.Precision)
        .Add("value", impression.Value)
        .Add("currency", impression.CurrencyCode)
        .Level(false)
        .Add("OpenUi", SceneName())
        .Send(true);
    // These calls start events of their own in the shared object, so they must come after Send.
    // The first raises AfAdRewardAD, which AB_AdRewardAd later divides by.
    AF_AdRewardAD();
    Ads_UnitRevenue(impression);
}

void LogEvent::Ads_Interstitial(const sdk::AdImpressionData& impression) {
    // Raised first, so Times counts this impression. AF_InsertionADs below keeps a separate
    // counter, AfInsertionADs, for milestones and tiers.
    DB::Other->InterstitialSucNum = DB::Other->InterstitialSucNum + 1;
    I().Track("Ads_Interstitial")
        .Add("AdsType", impression.Placement)
        .Add("adNetwork", impression.Mediation)
        .Add("precision", impression.Precision)
        .Add("value", impression.Value)
        .Add("currency", impression.CurrencyCode)
        .Level(false)
        .Add("Times", DB::Other->InterstitialSucNum.Get())
        .Send(true);
    AF_InsertionADs();
    Ads_UnitRevenue(impression);
}

void LogEvent::Ads_Impression_ThinkingAnalytics(const sdk::AdImpressionData* impression) {
    if (impression == nullptr) return;
    I().Track("Admob_sdk_postbacks")
        .Add("ad_source", impression->Mediation)
        .Add("ad_unit_name", impression->AdUnit)
        .Add("ad_format", impression->AdsType)
        .Add("value", impression->Value)
        .Add("currency", CurrencyName)
        .Add("precision", impression->Precision)
        .Send();
}

void LogEvent::Ads_Impression_FireBase(const sdk::AdImpressionData* impression) {
    if (impression == nullptr) return;
    // Runs before the loop because it may build and send an event of its own.
    Ads_Total_Revenue_FireBase(*impression);
    // Two names carry the same parameters. Track empties the object, so they are filled in again
    // for each name.
    for (const std::string_view event : {"ad_impression_revenue", "ad_impression"}) {
        I().Track(event)
            .Add("ad_platform", AdPlatformName)
            .Add("ad_source", impression->Mediation)
            .Add("ad_unit_name", impression->AdUnit)
            .Add("ad_format", impression->AdsType)
            .Add("value", impression->Value)
            .Add("currency", CurrencyName)
            .Add("precision", impression->Precision)
            .SendFireBase();
    }
}

// Single impressions can be worth far less than a cent, so they are gathered until the sum reaches
// 0.01. Three of 0.004 make 0.012: the first two send nothing, the third sends the whole sum.
void LogEvent::Ads_Total_Revenue_FireBase(const sdk::AdImpressionData& impression) {
    DB::Track->FirebaseTotalAdsRevenue = DB::Track->FirebaseTotalAdsRevenue + impression.Value;
    const float total = DB::Track->FirebaseTotalAdsRevenue;
    if (total < 0.01f) return;
    I().Track("Total_Ads_Revenue_001").Add("value", total).Add("currency", CurrencyName).SendFireBase();
    // The full sum has been sent, not just one cent of it, so nothing is carried over.
    DB::Track->FirebaseTotalAdsRevenue = 0.0f;
}

// AdsRevenue is the lifetime total over both ad kinds, and AdsRevenueMax is the next step to
// reach. A jump over several steps reports the highest alone: from 0.04 to 0.12 sends
// "ads_revenue_01" with 0.1, skips 0.05 and waits for 0.2.
void LogEvent::Ads_UnitRevenue(const sdk::AdImpressionData& impression) {
    auto& track = *DB::Track;
    track.AdsRevenue = track.AdsRevenue + impression.Value;
    if (track.AdsRevenueMax == kRevenueStepsDone) return;
    // Zero means that no step has been set yet, so a new player starts at 0.01.
    if (track.AdsRevenueMax == 0.0f) track.AdsRevenueMax = kUnitRevenueValue.front();
    if (track.AdsRevenue < track.AdsRevenueMax) return;
    // Counts down to index 0; the test comes before the decrement, which keeps the unsigned index
    // from wrapping.
    for (std::size_t j = kUnitRevenueValue.size(); j-- > 0;) {
        if (track.AdsRevenue < kUnitRevenueValue[j]) continue;
        track.AdsRevenueMax = j + 1 < kUnitRevenueValue.size() ? kUnitRevenueValue[j + 1] : kRevenueStepsDone;
        I().Track("ads_revenue_" + std::string(kUnitRevenueLabel[j]))
            .Add("value", kUnitRevenueValue[j])
            .Add("currency", impression.CurrencyCode)
            .SendAF();
        return;
    }
}

// The value is the revenue of one impression, and times 1000 it becomes an eCPM. Two US
// impressions of 0.006 and 0.010 sum to 16 and average 8, which meets the tier of 7 but not that
// of 10: "US_AD2_7".
void LogEvent::AB_AdRewardAd(float value) {
    auto& track = *DB::Track;
    track.AfRewardEcpmALL = track.AfRewardEcpmALL + value * 1000.0f;
    // The counter is read here and raised in AF_AdRewardAD, so Ads_Suc must have counted this
    // impression first. Otherwise the average is off, or divides by zero for the first one.
    const int count = track.AfAdRewardAD;
    const float average = track.AfRewardEcpmALL / static_cast<float>(count);
    const std::string region = GetRegion();
    Log::Info("FacebookSDK AB_AdRewardAd country : {} value: {} avg:{} AfAdRewardAD: {}", region, value,
              average, count);
    const CountryTiers* tiers = TiersOf(region);
    if (tiers == nullptr) return;
    // There is no early exit, so one impression can meet several tiers; FB_TryLog drops those
    // already sent.
    for (const Tier& tier : tiers->reward) {
        if (count >= tier.count && average >= tier.ecpm)
            FB_TryLog(Format("{0}_AD{1}_{2}", region, tier.count, static_cast<int>(std::floor(tier.ecpm))));
    }
}

// Works as AB_AdRewardAd does, with the sum and counter of interstitials, which AF_InsertionADs
// raises. A twelfth US impression at an average of 6.5 meets two tiers: "US_INS12_4" and
// "US_INS12_6".
void LogEvent::AB_InsertionAd(float value) {
    auto& track = *DB::Track;
    track.AfInterEcpmALL = track.AfInterEcpmALL + value * 1000.0f;
    const int count = track.AfInsertionADs;
    const float average = track.AfInterEcpmALL / static_cast<float>(count);
    const std::string region = GetRegion();
    Log::Info("FacebookSDK AB_InsertionAd country : {} value: {} avg:{} AfInsertionADs:{}", region, value,
              average, count);
    const CountryTiers* tiers = TiersOf(region);
    if (tiers == nullptr) return;
    for (const Tier& tier : tiers->insertion) {
        if (count >= tier.count && average >= tier.ecpm)
            FB_TryLog(Format("{0}_INS{1}_{2}", region, tier.count, static_cast<int>(std::floor(tier.ecpm))));
    }
}

// Sends a key once per player: the key is stored in the database before the event goes out, and
// later calls stop at the check.
void LogEvent::FB_TryLog(const std::string& key) {
    Log::Info("FacebookSDK FB_TryLog: {}", key);
    if (DB::Track->LogKeys.Contains(key)) return;
    DB::Track->LogKeys.Set(key, 1);
    AppEvent(key);
    Log::Info("FacebookSDK FB_TryLog: {} succ", key);
}

void LogEvent::FaceBook_AdValueReport(const sdk::AdImpressionData* impression) {
    if (impression == nullptr) return;
    // Ad revenue counts twice, in the combined total of ads and purchases and in the ad total
    // below.
    Facebook_AdAndIapValueReport(impression->Value);
    const std::string region = GetRegion();
    const design::FacebookAdValue* row = CountryRow(true, region);
    if (row == nullptr) return;
    auto& values = *DB::FacebookAdValue;
    values.AdCurrentValue = values.AdCurrentValue + impression->Value;
    // Passed thresholds are skipped one by one rather than ending the loop, so the table needs no
    // order and a large value can report several at once.
    for (const float threshold : row->ad_values) {
        if (threshold > values.AdCurrentValue) continue;
        // The name is also the key that marks the threshold as reported. Region US and a threshold
        // written as 0.5 give "us_ad_revenue05".
        const std::string name = Cased(region, false) + "_ad_revenue" + GetValueString(threshold);
        if (values.CacheValue.Contains(name)) continue;
        values.CacheValue.Add(name);
        Log::Info("FacebookLog_AdValueReport: {} allValue: {} addValue: {}", name,
                  values.AdCurrentValue.Get(), impression->Value);
        AppEvent(name);
        // Goes straight to AppsFlyer with no parameters, past the shared object and so past
        // Firebase too.
        sdk::AppsflyerSDK::SendEvent(name, Json::object());
    }
}

void LogEvent::Facebook_AdAndIapValueReport(float value) {
    const std::string region = GetRegion();
    const design::FacebookAdValue* row = CountryRow(false, region);
    if (row == nullptr) return;
    auto& values = *DB::FacebookAdValue;
    // The total grows with each reported amount, and the thresholds are compared with the new sum.
    values.AdAndPuechaseCurrentValue = values.AdAndPuechaseCurrentValue + value;
    for (const float threshold : row->ad_iap_values) {
        if (threshold > values.AdAndPuechaseCurrentValue) continue;
        const std::string name = Cased(region, false) + "_iaa_iap_revenue" + GetValueString(threshold);
        // This cache also holds the names from FaceBook_AdValueReport; the differing middle part
        // keeps the two sets apart.
        if (values.CacheValue.Contains(name)) continue;
        values.CacheValue.Add(name);
        Log::Info("FacebookLog_AdAndIapValueReport: {}", name);
        AppEvent(name);
        sdk::AppsflyerSDK::SendEvent(name, Json::object());
    }
}

// Attribution milestones.

void LogEvent::TrackArrayAF(std::string_view key, int value, const std::vector<int>& milestones) {
    // A plain event goes out for any value, and a numbered one on top when the value is a
    // milestone. Level 25 sends af_Level, fb_Level, af_Level_25 and fb_Level_25, while level 26
    // sends the first two.
    const std::string name(key);
    I().Track("af_" + name).Add(name, value).SendAF();
    AppEvent("fb_" + name);
    // Equality is required, so a milestone that the value jumps over is not made up for later.
    if (std::find(milestones.begin(), milestones.end(), value) == milestones.end()) return;
    I().Track(Format("af_{0}_{1}", name, value)).Add(name, value).SendAF();
    AppEvent(Format("fb_{0}_{1}", name, value));
}

// The level comes from the caller; the hint, revival and ad methods below raise a stored counter
// first and report the new count.
void LogEvent::AF_Level(int value) {
    TrackArrayAF("Level", value, LevelMilestones());
}
void LogEvent::AF_LevelWin(int value) {
    TrackArrayAF("LevelWin", value, LevelMilestones());
}
void LogEvent::AF_PropHintUse() {
    DB::Track->AfPropHintUse = DB::Track->AfPropHintUse + 1;
    TrackArrayAF("hint", DB::Track->AfPropHintUse, UseMilestones());
}
void LogEvent::AF_Revival() {
    DB::Track->AfRevival = DB::Track->AfRevival + 1;
    TrackArrayAF("revival", DB::Track->AfRevival, UseMilestones());
}
void LogEvent::AF_AdRewardAD() {
    DB::Track->AfAdRewardAD = DB::Track->AfAdRewardAD + 1;
    TrackArrayAF("AdRewardAD", DB::Track->AfAdRewardAD, AdRewardMilestones());
}
void LogEvent::AF_InsertionADs() {
    DB::Track->AfInsertionADs = DB::Track->AfInsertionADs + 1;
    TrackArrayAF("InsertionADs", DB::Track->AfInsertionADs, InsertionMilestones());
    // Must stay after TrackArrayAF, which uses the shared object for its own events.
    I().Track("").Add("AdsInterstitialNum", DB::Track->AfInsertionADs.Get()).UserSet();
}
void LogEvent::AF_FirstLogin() {
    I().Track("af_First_Login").Add("First_Login", "").SendAF();
    AppEvent("fb_First_Login");
}

void LogEvent::AF_Purchase(std::string_view id, float usd) {
    // The whole id has to match, including the part after the bar; other products are ignored.
    if (std::find(kPurchaseProducts.begin(), kPurchaseProducts.end(), id) == kPurchaseProducts.end()) return;
    // The event name takes the part before the bar, such as "zindora_no_ads".
    const std::string product(id.substr(0, id.find('|')));
    const int cents = static_cast<int>(std::floor(usd * 100.0f));
    I().Track(Format("af_{0}_{1}", product, cents)).Add(product, cents).SendAF();
    AppEvent(Format("fb_{0}_{1}", product, cents));
}

// Starts a new span without adding the old one to the play time.
void LogEvent::UpdateJoinTime() {
    I()._joinTime = DateTime::Now();
}

// Adds the time since the last mark to the stored total, then checks the tiers. With 590 seconds
// stored and 25 more, 615 seconds make 10 full minutes, and a US player gets "US_time_10".
void LogEvent::TimeLogEvent() {
    const DateTime now = DateTime::Now();
    const int seconds = static_cast<int>((now - I()._joinTime).TotalSeconds());
    // Moving the mark to the same moment that was measured means the next call neither repeats nor
    // loses time.
    I()._joinTime = now;
    DB::Track->GameTimes = DB::Track->GameTimes + seconds;
    const std::string region = GetRegion();
    Log::Info("FacebookSDK country : {}", region);
    // The play time is already stored at this point, so it grows in countries without tiers as
    // well.
    if (TiersOf(region) == nullptr) return;
    const int minutes = DB::Track->GameTimes / 60;
    for (const int tier : kPlayMinutes) {
        if (minutes >= tier) FB_TryLog(Format("{0}_time_{1}", region, tier));
    }
}

std::string LogEvent::GetRegion() {
    // A source set through SetRegionSource takes the place of the platform's answer. If it returns
    // an empty text, the regional settings decide, not the platform.
    const std::string country = I()._region ? I()._region() : NativePlatform::Helper::GetCountryCode();
    // A device that tells no country (a desktop, a phone without a network country) still has
    // the region of its regional settings.
    return country.empty() ? LocaleRegion() : Cased(country, true);
}

// An empty function brings back the platform's country code.
void LogEvent::SetRegionSource(std::function<std::string()> source) {
    I()._region = std::move(source);
}

// Takes the decimal point out so that the number can be part of an event name: the text "1.5"
// becomes "15".
std::string LogEvent::GetValueString(float value) {
    std::string text = FloatText(value);
    std::erase(text, '.');
    return text;
}

}  // namespace zindora
