#pragma once

#include <functional>
#include <vector>

#include "data/design/activity_rows.h"
#include "data/design/card_rows.h"
#include "data/design/design_table.h"
#include "data/design/level_rows.h"
#include "data/design/progress_rows.h"
#include "data/design/store_rows.h"
#include "engine/core/ordered_map.h"

namespace zindora {

template <class Row>
using Rows = std::vector<Row>;
template <class Row>
using RowsById = OrderedMap<int, Row>;
template <class Row>
using RowsByKey = OrderedMap<std::string, Row>;

/// The game's design data, one container per table ("Json/" + the table name; the container is the
/// name with an "s"), loaded in this order with the constant sets in between. Every feature reads
/// them; nothing writes them after the load. A later `Init` replaces the rows, so a feature keeps a
/// row only while it works with it.
class DataCfg {
private:
    static void LoadFirstConstants();
    static void LoadSpecialBlockConstants();
    static void LoadUserLevelConstants();
    static void _init_ex();
    static void _clear_ex();

public:
    /// Clears and reloads every table and constant set through the player group's path mapping.
    /// Throws `Error` naming the file, row and field of design data that does not read.
    static void Init();
    static void Clear();
    /// Throws `Error` naming the row and field, or the constant, when `file` (a path below the
    /// tables' folder with its ".json", as a download names it) holds a table or constant set of the
    /// game, as itself or as the player's group reads it, and `document` does not read as that.
    /// Other files pass. Changes nothing in use.
    static void CheckTable(std::string_view file, const Json& document);

    static inline DesignTable<RowsById<CardSystemCardBox>> CardSystemCardBoxs{"CardSystemCardBox"};
    static inline DesignTable<RowsById<CardSystemCardBoxGroups>> CardSystemCardBoxGroupss{
        "CardSystemCardBoxGroups"};
    static inline DesignTable<RowsById<CardSystemCards>> CardSystemCardss{"CardSystemCards"};
    static inline DesignTable<RowsById<CardSystemGroup>> CardSystemGroups{"CardSystemGroup"};
    static inline DesignTable<Rows<design::FacebookAdValue>> FacebookAdValues{"FacebookAdValue"};
    static inline DesignTable<Rows<VictoriesActivityReward>> VictoriesActivityRewards{
        "VictoriesActivityReward", LoadFirstConstants};
    static inline DesignTable<Rows<cfbt_Gift>> cfbt_Gifts{"cfbt_Gift"};
    static inline DesignTable<Rows<cfbt_GiftStalls>> cfbt_GiftStallss{"cfbt_GiftStalls"};
    /// Runs after every load of the catalogue: where the store writes its known prices in again.
    static inline std::function<void()> storesLoaded;
    static inline DesignTable<Rows<cfbt_Stores>> cfbt_Storess{"cfbt_Stores", [] {
                                                                  if (storesLoaded) storesLoaded();
                                                              }};
    static inline DesignTable<Rows<cfgActivityEntranceInformation>> cfgActivityEntranceInformations{
        "cfgActivityEntranceInformation"};
    static inline DesignTable<RowsById<Rows<cfgBakingTovlarLevel>>> cfgBakingTovlarLevels{
        "cfgBakingTovlarLevel"};
    static inline DesignTable<Rows<cfgFestival>> cfgFestivals{"cfgFestival"};
    static inline DesignTable<Rows<cfgFestivalPointInformation>> cfgFestivalPointInformations{
        "cfgFestivalPointInformation"};
    static inline DesignTable<Rows<cfgLevelChest>> cfgLevelChests{"cfgLevelChest"};
    static inline DesignTable<Rows<cfgLevelDifficulty>> cfgLevelDifficultys{"cfgLevelDifficulty"};
    static inline DesignTable<RowsById<cfgLevelFixed>> cfgLevelFixeds{"cfgLevelFixed"};
    static inline DesignTable<Rows<cfgLevelRandom>> cfgLevelRandoms{"cfgLevelRandom"};
    static inline DesignTable<Rows<cfgLevelUnlock>> cfgLevelUnlocks{"cfgLevelUnlock"};
    static inline DesignTable<Rows<cfgLuckyPrize>> cfgLuckyPrizes{"cfgLuckyPrize"};
    static inline DesignTable<Rows<cfgMail>> cfgMails{"cfgMail"};
    static inline DesignTable<Rows<cfgModelChest>> cfgModelChests{"cfgModelChest"};
    static inline DesignTable<Rows<cfgMonthRankingActivityReward>> cfgMonthRankingActivityRewards{
        "cfgMonthRankingActivityReward"};
    static inline DesignTable<Rows<cfgPropIceBreakingGift>> cfgPropIceBreakingGifts{"cfgPropIceBreakingGift"};
    static inline DesignTable<Rows<cfgRecallReward>> cfgRecallRewards{"cfgRecallReward"};
    static inline DesignTable<Rows<cfgRechargeActivityReward>> cfgRechargeActivityRewards{
        "cfgRechargeActivityReward"};
    static inline DesignTable<RowsByKey<Rows<cfgRoadToRichesReward>>> cfgRoadToRichesRewards{
        "cfgRoadToRichesReward"};
    static inline DesignTable<Rows<cfgRoyalPassActivityReward>> cfgRoyalPassActivityRewards{
        "cfgRoyalPassActivityReward"};
    static inline DesignTable<Rows<cfgShortBattlePass>> cfgShortBattlePasss{"cfgShortBattlePass"};
    static inline DesignTable<RowsById<Rows<cfgShortBattlePassReward>>> cfgShortBattlePassRewards{
        "cfgShortBattlePassReward"};
    static inline DesignTable<Rows<cfgSignBoardReward>> cfgSignBoardRewards{"cfgSignBoardReward"};
    static inline DesignTable<Rows<cfgSpecialBlockReward>> cfgSpecialBlockRewards{"cfgSpecialBlockReward",
                                                                                  LoadSpecialBlockConstants};
    static inline DesignTable<RowsById<cfgSpecialModelFuntion>> cfgSpecialModelFuntions{
        "cfgSpecialModelFuntion"};
    static inline DesignTable<RowsByKey<Rows<cfgStarRankingActivityReward>>> cfgStarRankingActivityRewards{
        "cfgStarRankingActivityReward"};
    static inline DesignTable<RowsById<cfgSynthetic>> cfgSynthetics{"cfgSynthetic"};
    static inline DesignTable<Rows<cfgTreasureHuntActivityRankingReward>>
        cfgTreasureHuntActivityRankingRewards{"cfgTreasureHuntActivityRankingReward"};
    static inline DesignTable<Rows<cfgTreasureHuntActivityReward>> cfgTreasureHuntActivityRewards{
        "cfgTreasureHuntActivityReward"};
    static inline DesignTable<Rows<cfgUnlockNewItem>> cfgUnlockNewItems{"cfgUnlockNewItem"};
    static inline DesignTable<RowsById<cfgUserLevel>> cfgUserLevels{"cfgUserLevel", LoadUserLevelConstants};
    static inline DesignTable<Rows<cfg_TeamBadge>> cfg_TeamBadges{"cfg_TeamBadge"};
    static inline DesignTable<Rows<cfg_achive>> cfg_achives{"cfg_achive"};
    static inline DesignTable<Rows<cfg_achiveScore>> cfg_achiveScores{"cfg_achiveScore"};
    static inline DesignTable<Rows<cfg_medal>> cfg_medals{"cfg_medal"};

    /// Loaded after the tables; every model's `id` is its key.
    static inline RowsById<cfgModel> cfgModels;
    /// The month-ranking rewards by group, each group in file order.
    static inline OrderedMap<int, Rows<cfgMonthRankingActivityReward>> cfgMonthRankingActivityRewardGroups;
};

}  // namespace zindora
