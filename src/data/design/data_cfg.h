#pragma once

#include <functional>
#include <vector>

#include "data/design/activity_rows.h"
#include "data/design/card_rows.h"
#include "data/design/design_table.h"
#include "data/design/level_rows.h"
#include "data/design/progress_rows.h"
#include "data/design/store_rows.h"
#include "engine/core/hook.h"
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
/// row only while it works with it. The tables are defined in data_cfg.cpp, in the order declared here.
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

    static DesignTable<RowsById<CardSystemCardBox>> CardSystemCardBoxs;
    static DesignTable<RowsById<CardSystemCardBoxGroups>> CardSystemCardBoxGroupss;
    static DesignTable<RowsById<CardSystemCards>> CardSystemCardss;
    static DesignTable<RowsById<CardSystemGroup>> CardSystemGroups;
    static DesignTable<Rows<design::FacebookAdValue>> FacebookAdValues;
    static DesignTable<Rows<VictoriesActivityReward>> VictoriesActivityRewards;
    static DesignTable<Rows<cfbt_Gift>> cfbt_Gifts;
    static DesignTable<Rows<cfbt_GiftStalls>> cfbt_GiftStallss;
    /// Runs after every load of the catalogue: where the store writes its known prices in again.
    static Hook<void()> storesLoaded;
    static DesignTable<Rows<cfbt_Stores>> cfbt_Storess;
    static DesignTable<Rows<cfgActivityEntranceInformation>> cfgActivityEntranceInformations;
    static DesignTable<RowsById<Rows<cfgBakingTovlarLevel>>> cfgBakingTovlarLevels;
    static DesignTable<Rows<cfgFestival>> cfgFestivals;
    static DesignTable<Rows<cfgFestivalPointInformation>> cfgFestivalPointInformations;
    static DesignTable<Rows<cfgLevelChest>> cfgLevelChests;
    static DesignTable<Rows<cfgLevelDifficulty>> cfgLevelDifficultys;
    static DesignTable<RowsById<cfgLevelFixed>> cfgLevelFixeds;
    static DesignTable<Rows<cfgLevelRandom>> cfgLevelRandoms;
    static DesignTable<Rows<cfgLevelUnlock>> cfgLevelUnlocks;
    static DesignTable<Rows<cfgLuckyPrize>> cfgLuckyPrizes;
    static DesignTable<Rows<cfgMail>> cfgMails;
    static DesignTable<Rows<cfgModelChest>> cfgModelChests;
    static DesignTable<Rows<cfgMonthRankingActivityReward>> cfgMonthRankingActivityRewards;
    static DesignTable<Rows<cfgPropIceBreakingGift>> cfgPropIceBreakingGifts;
    static DesignTable<Rows<cfgRecallReward>> cfgRecallRewards;
    static DesignTable<Rows<cfgRechargeActivityReward>> cfgRechargeActivityRewards;
    static DesignTable<RowsByKey<Rows<cfgRoadToRichesReward>>> cfgRoadToRichesRewards;
    static DesignTable<Rows<cfgRoyalPassActivityReward>> cfgRoyalPassActivityRewards;
    static DesignTable<Rows<cfgShortBattlePass>> cfgShortBattlePasss;
    static DesignTable<RowsById<Rows<cfgShortBattlePassReward>>> cfgShortBattlePassRewards;
    static DesignTable<Rows<cfgSignBoardReward>> cfgSignBoardRewards;
    static DesignTable<Rows<cfgSpecialBlockReward>> cfgSpecialBlockRewards;
    static DesignTable<RowsById<cfgSpecialModelFuntion>> cfgSpecialModelFuntions;
    static DesignTable<RowsByKey<Rows<cfgStarRankingActivityReward>>> cfgStarRankingActivityRewards;
    static DesignTable<RowsById<cfgSynthetic>> cfgSynthetics;
    static DesignTable<Rows<cfgTreasureHuntActivityRankingReward>> cfgTreasureHuntActivityRankingRewards;
    static DesignTable<Rows<cfgTreasureHuntActivityReward>> cfgTreasureHuntActivityRewards;
    static DesignTable<Rows<cfgUnlockNewItem>> cfgUnlockNewItems;
    static DesignTable<RowsById<cfgUserLevel>> cfgUserLevels;
    static DesignTable<Rows<cfg_TeamBadge>> cfg_TeamBadges;
    static DesignTable<Rows<cfg_achive>> cfg_achives;
    static DesignTable<Rows<cfg_achiveScore>> cfg_achiveScores;
    static DesignTable<Rows<cfg_medal>> cfg_medals;

    /// Loaded after the tables; every model's `id` is its key.
    static RowsById<cfgModel> cfgModels;
    /// The month-ranking rewards by group, each group in file order.
    static OrderedMap<int, Rows<cfgMonthRankingActivityReward>> cfgMonthRankingActivityRewardGroups;
};

}  // namespace zindora
