#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/design/json_io.h"
#include "data/player/prop_id.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"

namespace zindora {

namespace sdk {
struct AdImpressionData;
}  // namespace sdk

/// The one way the game reports analytics. An event is built one at a time, a name, then named
/// parameters with their types, then the common attributes, and sent; the facade decides which of
/// the four services get a copy (product analytics always; attribution and Firebase with
/// `Send(true)`; the app-events service for milestones and tiers). Every counter and once-only mark
/// lives in the player's tables, so a milestone fires once per player, across restarts too.
/// Nothing waits for an answer. Main thread only: one pending event is shared by all.
///
///     LogEvent::I().Track("Home_Button_Click").Add("Type", type).CommonAttr(true).Send();
class LogEvent {
public:
    static constexpr std::string_view AdPlatformName = "AdMob";
    static constexpr std::string_view CurrencyName = "USD";
    static constexpr std::string_view LoginType = "app";
    /// The level kinds' values as the play scene numbers them; level events take the number.
    static constexpr int kOrdinaryLevel = 0;
    static constexpr int kBakingTovlarLevel = 1;

    ZINDORA_NESTED_ENUM(TeamPosition, None = 0, Leader = 1, Member = 2, Player = 3);

    /// A target of a brush-stroke mini-game: which model and how many.
    struct TargetData {
        int ModelId = 0;
        int Count = 0;
    };

    [[nodiscard]] static LogEvent& I();

    // The builder.
    LogEvent& Track(std::string_view key);
    LogEvent& Add(std::string_view key, std::string_view value);
    LogEvent& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
    LogEvent& Add(std::string_view key, int value);
    LogEvent& Add(std::string_view key, std::int64_t value);
    LogEvent& Add(std::string_view key, float value);
    LogEvent& Add(std::string_view key, bool value);
    /// A missing number counts as 0.
    LogEvent& Add(std::string_view key, std::optional<double> value);
    LogEvent& CommonAttr(bool b_max);
    LogEvent& Level(bool b_max);
    LogEvent& IsNew();

    // Sending the pending event as it stands.
    void Send(bool b_apps_flyer_analytics = false);
    void SendAF();
    void SendFireBase();
    void UserSet();
    void UserSetOnce();
    void UserAdd();
    void TimeEvent(std::string_view key);
    /// Starts the product analytics service; its key and address are settings of the build.
    static void Init(const std::string& appKey = {}, const std::string& serverUrl = {},
                     const std::string& deviceId = {});

    [[nodiscard]] const std::string& PendingName() const { return _keySend; }
    [[nodiscard]] const Json& PendingParameters() const { return _keyValuePairs.Root(); }

    // Home, store and navigation.
    static void HomeButtonClick(std::string_view type);
    static void HomeIconClick(std::string_view type);
    static void HomeFrameOpen(std::string_view name, std::string_view openType);
    static void Ads_NoAdsOpen(std::string_view place);
    static void NoAds_Banner_Buy();
    static void Deduct_Energy(int value);
    static void LevelBox_Reward(std::string_view rewardType, int boxLevel, std::string_view item);
    static void ModelBox_Reward(std::string_view rewardType, int boxModel, std::string_view item);

    // Levels.
    static void Level_Start(int type, bool isRepeat);
    static void Level_Quit(int type);
    static void Level_Victory(int type, int ModelNum, int ModelResidual);
    static void Level_Fail(int type, int RemainTile, int ModelNum, int ModelResidual, bool isTimeOut);
    static void Level_Revive();
    static void Level_GamePause();
    static void Level_GamePauseClose(std::string_view s_param);

    // Mini-games.
    static void SmallGames_Start_QuorbCube(int modelNum);
    static void SmallGames_Start_LinkDots(const std::vector<TargetData>& targets);
    static void SmallGames_Quit_QuorbCube(int modelNum, int modelResidual, std::string_view type);
    static void SmallGames_Fail_QuorbCube(int modelNum, int modelResidual, std::string_view type);
    static void SmallGames_Quit_LinkDots(const std::vector<TargetData>& targets, int cur,
                                         std::string_view type);
    static void SmallGames_Fail_LinkDots(const std::vector<TargetData>& targets, int cur,
                                         std::string_view type);
    /// "12,3|7,2": each target's model and count, from index `from` on.
    [[nodiscard]] static std::string TargetText(const std::vector<TargetData>& targets, std::size_t from = 0);

    // Teams and mail.
    static void TeamCreate(std::string_view teamId);
    static void TeamIn(std::string_view teamId, std::string_view type);
    static void TeamLifeRequest(std::string_view teamId);
    static void TeamLifeHelp(std::string_view teamId, int HelpNum);
    static void TeamLifeReceive(std::string_view teamId);
    static void Mail_Click(std::string_view mailId);
    static void Mail_Receive(std::string_view mailId, std::string_view rewardContent);
    static void SetTeamPosition(TeamPosition position);

    // Ads; placements are the names of the rewarded and interstitial placements.
    static void Ads_Click(std::string_view placement);
    static void Ads_Return(std::string_view placement, std::string_view s_adv_name);
    static void Ads_Suc([[maybe_unused]] std::string_view placement) {}
    static void Ads_Interstitial([[maybe_unused]] std::string_view place) {}
    static void Ads_Suc(const sdk::AdImpressionData& impression);
    static void Ads_Interstitial(const sdk::AdImpressionData& impression);
    static void Ads_Impression_ThinkingAnalytics(const sdk::AdImpressionData* impression);
    static void Ads_Impression_FireBase(const sdk::AdImpressionData* impression);
    static void AB_AdRewardAd(float value);
    static void AB_InsertionAd(float value);
    static void FaceBook_AdValueReport(const sdk::AdImpressionData* impression);

    // Attribution milestones and purchases.
    static void AF_Level(int value);
    static void AF_LevelWin(int value);
    static void AF_PropHintUse();
    static void AF_Revival();
    static void AF_AdRewardAD();
    static void AF_InsertionADs();
    static void AF_FirstLogin();
    /// `id` is the store row's whole id (the platforms' product ids joined by "|").
    static void AF_Purchase(std::string_view id, float usd);
    static void Facebook_AdAndIapValueReport(float value);
    static void Firebase_Purchase([[maybe_unused]] float usd) {}
    static void UpdateJoinTime();
    static void TimeLogEvent();

    /// The device's country, upper-cased: the platform's, else the regional settings'.
    [[nodiscard]] static std::string GetRegion();
    /// Where the country comes from instead of the platform (tests; an empty source restores it).
    static void SetRegionSource(std::function<std::string()> source);
    /// A threshold's text in tier names: its shortest form without points (0.5 gives 05).
    [[nodiscard]] static std::string GetValueString(float value);

    /// Forgets the pending event and the play-time clock: a new game.
    static void Reset();

private:
    /// "af_KEY" and "fb_KEY", and the milestone's own pair when `value` is one.
    static void TrackArrayAF(std::string_view key, int value, const std::vector<int>& milestones);
    static void Ads_UnitRevenue(const sdk::AdImpressionData& impression);
    static void Ads_Total_Revenue_FireBase(const sdk::AdImpressionData& impression);
    /// The app event once per player.
    static void FB_TryLog(const std::string& key);
    static void LevelParams(int type);
    static void ItemCounts();
    static void SmallGame(std::string_view event, std::string_view gameType);
    /// A mini-game's quit or fail: the pieces or the targets it had and those left.
    static void SmallGameEnd(std::string_view event, std::string_view gameType, std::string_view type,
                             int modelNum, int modelResidual, const std::string& targetNum,
                             const std::string& targetResidual);

    std::string _keySend;
    JsonDoc _keyValuePairs;
    DateTime _joinTime;
    std::function<std::string()> _region;
};

}  // namespace zindora
