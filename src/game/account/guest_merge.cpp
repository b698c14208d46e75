/*
 * Merges cloud tables into the live ones by a few small rules: take the cloud's value, take the
 * larger one, take a flag once set, or take the larger entries of a map. `MergeGuest` runs
 * progress, user, activities and offers in turn, and a table for which the lookup returns null is
 * skipped. The cloud copies are only read; the writes land in the `DB` tables.
 */
#include "game/account/guest_merge.h"

#include <algorithm>
#include <string>

#include "data/player/db.h"

namespace zindora::account {
namespace {

// The cast gives null both for a null candidate and for a table of another type, so callers need
// just one check.
template <class T>
const T* CloudOf(const CloudCandidates& cloud, std::string_view table) {
    return dynamic_cast<const T*>(cloud(table));
}

// Overwrites without comparing: a local 5 becomes 3 when the cloud holds 3.
template <class F>
void TakeCloud(F& live, const F& cloud) {
    live = cloud.Get();
}

// The comparison is strict, so a tie assigns nothing and does not reach the field's setter.
template <class F>
void TakeLarger(F& live, const F& cloud) {
    if (cloud.Get() > live.Get()) live = cloud.Get();
}

// Can only turn a flag on: a false cloud value leaves a local true alone, and a flag already true
// is not written again.
template <class F>
void TakeEither(F& live, const F& cloud) {
    if (cloud.Get() && !live.Get()) live = true;
}

/// Each key of the cloud's map whose local value is missing or smaller takes the cloud's value.
template <class F, class Setter>
void TakeLargerEntries(const F& live, const F& cloud, Setter set) {
    // The loop walks the cloud's map, so keys that only the device has stay untouched. Local Back
    // 2 and Hint 5 against cloud Back 4, Hint 1 and Freeze 3 end as Back 4, Hint 5 and Freeze 3.
    for (const auto& [key, value] : cloud.Get()) {
        const auto* local = live.Find(key);
        if (local == nullptr || *local < value) set(key, value);
    }
}

void MergeProgress(const CloudCandidates& cloud) {
    if (const auto* special = CloudOf<player::SpecialBlockData>(cloud, "SpecialBlockData")) {
        TakeCloud(DB::SpecialBlockData->RewardCount, special->RewardCount);
        TakeCloud(DB::SpecialBlockData->AvailableDailyCount, special->AvailableDailyCount);
    }
    if (const auto* level = CloudOf<player::UserLevelReward>(cloud, "UserLevelReward")) {
        TakeCloud(DB::UserLevelReward->UserLevel, level->UserLevel);
        TakeCloud(DB::UserLevelReward->NextLevelId, level->NextLevelId);
    }
    if (const auto* bag = CloudOf<player::Bag>(cloud, "Bag")) {
        // Counts are compared, not added: 3 on the device and 5 in the cloud give 5, so merging
        // the same copy again cannot make props grow.
        TakeLargerEntries(DB::Bag->Prop, bag->Prop,
                          [](const std::string& name, int count) { DB::Bag->SetProp(name, count); });
    }
    if (const auto* account = CloudOf<player::Account>(cloud, "Account")) {
        // An account that never chose a name has an empty one here, which would wipe the name
        // chosen on this device.
        if (!account->Name.Get().empty()) TakeCloud(DB::Account->Name, account->Name);
    }
    if (const auto* chest = CloudOf<player::Chest>(cloud, "Chest")) {
        TakeLarger(DB::Chest->Id, chest->Id);
        TakeLarger(DB::Chest->Num, chest->Num);
        TakeLarger(DB::Chest->IdLv, chest->IdLv);
    }
}

// Each field is compared on its own, so the result can combine both saves: local Maxlv 40 and
// SumStar 90 against cloud 35 and 100 end as 40 and 100.
void MergeUser(const player::User& cloud) {
    player::User& live = *DB::User;
    TakeLarger(live.Curlv, cloud.Curlv);
    TakeLarger(live.Maxlv, cloud.Maxlv);
    TakeLarger(live.Newlv, cloud.Newlv);
    TakeLarger(live.Lastlv, cloud.Lastlv);
    TakeEither(live.AdFree, cloud.AdFree);
    TakeEither(live.IsPayingUsers, cloud.IsPayingUsers);
    TakeLarger(live.FirstConsumeLv, cloud.FirstConsumeLv);
    TakeLarger(live.SumStar, cloud.SumStar);
    TakeLarger(live.TotalConsume, cloud.TotalConsume);
    TakeLarger(live.LvMedal, cloud.LvMedal);
    TakeLarger(live.DynamicDifficultyLevel, cloud.DynamicDifficultyLevel);
    TakeLarger(live.DynamicDifficultyPoints, cloud.DynamicDifficultyPoints);
    TakeLargerEntries(
        live.MonthIssueSumStar_, cloud.MonthIssueSumStar_,
        [&live](const std::string& issue, int stars) { live.MonthIssueSumStar_.Set(issue, stars); });
}

void MergeActivities(const CloudCandidates& cloud) {
    // The fields come from the cloud as a set, without comparing, so that the issue, its times,
    // its state and its scores describe the same run. Keeping the larger of each could pair one
    // issue's scores with another's dates.
    if (const auto* hunt = CloudOf<player::TreasureHuntActivity>(cloud, "TreasureHuntActivity")) {
        player::TreasureHuntActivity& live = *DB::TreasureHuntActivity;
        TakeCloud(live.Issue, hunt->Issue);
        TakeCloud(live.StartTime, hunt->StartTime);
        TakeCloud(live.EndTime, hunt->EndTime);
        TakeCloud(live.ActivityRewardGroupId, hunt->ActivityRewardGroupId);
        TakeCloud(live.ActivityRankingRewardGroupId, hunt->ActivityRankingRewardGroupId);
        live.IsReceivedActivityReward.Set(hunt->IsReceivedActivityReward.Get());
        TakeCloud(live.ActivityState, hunt->ActivityState);
        TakeCloud(live.TeamId, hunt->TeamId);
        live.SetAllScores(hunt->AllScores.Get());
    }
    if (const auto* pass = CloudOf<player::RoyalPassActivity>(cloud, "RoyalPassActivity")) {
        player::RoyalPassActivity& live = *DB::RoyalPassActivity;
        TakeCloud(live.Issue, pass->Issue);
        TakeCloud(live.StartTime, pass->StartTime);
        TakeCloud(live.EndTime, pass->EndTime);
        TakeCloud(live.ActivityState, pass->ActivityState);
        live.RewardsState.Set(pass->RewardsState.Get());
        live.Scores = pass->Scores.Get();
    }
    if (const auto* shortPass = CloudOf<player::ShortBattlePass>(cloud, "ShortBattlePass"))
        TakeCloud(DB::ShortBattlePass->Data, shortPass->Data);
    if (const auto* baking = CloudOf<player::BakingTovlarActivity>(cloud, "BakingTovlarActivity"))
        TakeCloud(DB::BakingTovlarActivity->Data, baking->Data);
}

void MergeOffers(const CloudCandidates& cloud) {
    if (const auto* other = CloudOf<player::Other>(cloud, "Other")) {
        player::Other& live = *DB::Other;
        TakeCloud(live.LuckyPrizeRefreshTime, other->LuckyPrizeRefreshTime);
        TakeCloud(live.LuckyPrizeRewardIndex, other->LuckyPrizeRewardIndex);
        TakeCloud(live.RoadToRichesCount, other->RoadToRichesCount);
        TakeCloud(live.RoadToRichesEndTime, other->RoadToRichesEndTime);
    }
    if (const auto* mail = CloudOf<player::Mail>(cloud, "Mail")) {
        for (const auto& [id, record] : mail->Mails.Get()) {
            // An id already on the device keeps its local record even where the cloud's differs;
            // only unknown ids are saved.
            if (!DB::Mail->Mails.Contains(id)) DB::Mail->Save(id, record);
        }
    }
    if (const auto* gift = CloudOf<player::PropIceBreakingGift>(cloud, "PropIceBreakingGift")) {
        player::PropIceBreakingGift& live = *DB::PropIceBreakingGift;
        TakeCloud(live.LastShowTime, gift->LastShowTime);
        TakeCloud(live.AfterShowPassLevelCount, gift->AfterShowPassLevelCount);
        TakeCloud(live.PaidGiftType, gift->PaidGiftType);
        TakeCloud(live.PaidGiftBuyCount, gift->PaidGiftBuyCount);
        TakeCloud(live.CoinGiftBuyCount, gift->CoinGiftBuyCount);
    }
    if (const auto* other = CloudOf<player::Other>(cloud, "Other")) {
        player::Other& live = *DB::Other;
        live.ParkTickets = other->ParkTickets.Get();
        TakeCloud(live.PigBankGold, other->PigBankGold);
    }
}

}  // namespace

void MergeGuest(const CloudCandidates& cloud) {
    MergeProgress(cloud);
    // The null check sits here because `MergeUser` takes a reference and so needs a table that
    // exists.
    if (const auto* user = CloudOf<player::User>(cloud, "User")) MergeUser(*user);
    MergeActivities(cloud);
    MergeOffers(cloud);
}

}  // namespace zindora::account
