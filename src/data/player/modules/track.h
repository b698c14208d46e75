#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// Counters for analytics and the user labels.
struct ITrack : AbsDataModel {
    Field<int> OpenAppCount{this, "openAppCount", {Save, Remote}};
    Field<int> LastLoginDay{this, "lastLoginDay", {Save, Remote}};
    Field<int> PlayDays{this, "playDays", {Save, Remote}};
    Field<std::string> LoginTime{this, "loginTime", {Save, Remote}};
    Field<int> BuyNum{this, "buyNum", {Save, Remote}};
    Field<std::string> BuyInterval{this, "buyInterval", {Save, Remote}};
    Field<float> PayTotalMoney{this, "payTotalMoney", {Save, Remote}};
    Field<int> LastTaskID{this, "lastTaskID", {Save, Remote}, -1};
    Field<int> AfAdRewardAD{this, "afAdRewardAD", {Save, Remote}};
    Field<int> AfInsertionADs{this, "afInsertionADs", {Save, Remote}};
    Field<float> AdsRevenue{this, "adsRevenue", {Save, Remote}};
    Field<float> AdsRevenueMax{this, "adsRevenueMax", {Save, Remote}};
    Field<float> LifetimeRevenue{this, "lifetimeRevenue", {Save, Remote}};
    Field<int> ConsecutiveVictory{this, "consecutiveVictory", {Save, Remote}};
    Field<std::string> TeamPosition{this, "teamPosition", {Save, Remote}, "Player"};
    Field<int> TeamLifeReceive{this, "teamLifeReceive", {Save, Remote}};
    Field<float> FirebaseTotalAdsRevenue{this, "firebaseTotalAdsRevenue", {Save, Remote}};
    Field<int> AfPropHintUse{this, "afPropHintUse", {Save, Remote}};
    Field<int> AfRevival{this, "afRevival", {Save, Remote}};
    Field<int> AdsNumBanner{this, "adsNumBanner", {Save, Remote}};
    Field<std::int64_t> FristloginTimeTicks{this, "fristloginTimeTicks", {Save, Remote}};
    Field<float> AfInterEcpmALL{this, "afInterEcpmALL", {Save, Remote}};
    Field<float> AfRewardEcpmALL{this, "afRewardEcpmALL", {Save, Remote}};
    Field<int> GameTimes{this, "gameTimes", {Save, Remote}};
    MapField<std::string, int> LogKeys{this, "logKeys", {Save, Remote}};
};

/// Analytics counters and the first login.
class Track : public ITrack {
public:
    static constexpr double kFirstDaySeconds = 86'400.0;

    /// Stores now as the first login on the first call ever, and rebuilds `fristLoginTime`.
    void SetFristLoginTime();
    /// Whether no more than a day has passed since the first login.
    [[nodiscard]] bool IsIn24Hour() const;

    /// The first login, rebuilt from the stored ticks; not a table field.
    DateTime fristLoginTime;
};

}  // namespace zindora::player
