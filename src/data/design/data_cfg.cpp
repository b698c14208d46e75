/*
 * Defines the design tables and drives their loading, clearing and checking. Each table registers
 * itself when it is constructed, and `Init`, `Clear` and `CheckTable` walk that register instead
 * of naming the tables. Constant sets are not tables, so their loading is attached to three of the
 * tables as an extra function. The models and the month-ranking groups stand outside the register
 * too: `_init_ex` fills them after the tables, `_clear_ex` empties them, and `CheckTable` handles
 * the models by hand.
 */
#include "data/design/data_cfg.h"

#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/design/constant_loader.h"
#include "data/design/small_consts.h"
#include "framework/resources/load_mgr.h"

namespace zindora {

// Defined here alone, so that only this file builds the tables' code; they register in this order,
// which is the order of the load.
DesignTable<RowsById<CardSystemCardBox>> DataCfg::CardSystemCardBoxs{"CardSystemCardBox"};
DesignTable<RowsById<CardSystemCardBoxGroups>> DataCfg::CardSystemCardBoxGroupss{"CardSystemCardBoxGroups"};
DesignTable<RowsById<CardSystemCards>> DataCfg::CardSystemCardss{"CardSystemCards"};
DesignTable<RowsById<CardSystemGroup>> DataCfg::CardSystemGroups{"CardSystemGroup"};
DesignTable<Rows<design::FacebookAdValue>> DataCfg::FacebookAdValues{"FacebookAdValue"};
// The second argument ties the first three constant sets to this table's turn, the sixth in the
// order. Moving the definition moves their loading with it.
DesignTable<Rows<VictoriesActivityReward>> DataCfg::VictoriesActivityRewards{"VictoriesActivityReward",
                                                                             LoadFirstConstants};
DesignTable<Rows<cfbt_Gift>> DataCfg::cfbt_Gifts{"cfbt_Gift"};
DesignTable<Rows<cfbt_GiftStalls>> DataCfg::cfbt_GiftStallss{"cfbt_GiftStalls"};
Hook<void()> DataCfg::storesLoaded{"DataCfg::storesLoaded"};
// The hook is looked up when the table loads, not when it is constructed, so a function attached
// later still runs. The test lets the catalogue load with nothing attached.
DesignTable<Rows<cfbt_Stores>> DataCfg::cfbt_Storess{"cfbt_Stores", [] {
                                                         if (storesLoaded) storesLoaded();
                                                     }};
DesignTable<Rows<cfgActivityEntranceInformation>> DataCfg::cfgActivityEntranceInformations{
    "cfgActivityEntranceInformation"};
// Several rows share one id here, so each key holds a list of rows rather than a single row.
DesignTable<RowsById<Rows<cfgBakingTovlarLevel>>> DataCfg::cfgBakingTovlarLevels{"cfgBakingTovlarLevel"};
DesignTable<Rows<cfgFestival>> DataCfg::cfgFestivals{"cfgFestival"};
DesignTable<Rows<cfgFestivalPointInformation>> DataCfg::cfgFestivalPointInformations{
    "cfgFestivalPointInformation"};
DesignTable<Rows<cfgLevelChest>> DataCfg::cfgLevelChests{"cfgLevelChest"};
DesignTable<Rows<cfgLevelDifficulty>> DataCfg::cfgLevelDifficultys{"cfgLevelDifficulty"};
DesignTable<RowsById<cfgLevelFixed>> DataCfg::cfgLevelFixeds{"cfgLevelFixed"};
DesignTable<Rows<cfgLevelRandom>> DataCfg::cfgLevelRandoms{"cfgLevelRandom"};
DesignTable<Rows<cfgLevelUnlock>> DataCfg::cfgLevelUnlocks{"cfgLevelUnlock"};
DesignTable<Rows<cfgLuckyPrize>> DataCfg::cfgLuckyPrizes{"cfgLuckyPrize"};
DesignTable<Rows<cfgMail>> DataCfg::cfgMails{"cfgMail"};
DesignTable<Rows<cfgModelChest>> DataCfg::cfgModelChests{"cfgModelChest"};
DesignTable<Rows<cfgMonthRankingActivityReward>> DataCfg::cfgMonthRankingActivityRewards{
    "cfgMonthRankingActivityReward"};
DesignTable<Rows<cfgPropIceBreakingGift>> DataCfg::cfgPropIceBreakingGifts{"cfgPropIceBreakingGift"};
DesignTable<Rows<cfgRecallReward>> DataCfg::cfgRecallRewards{"cfgRecallReward"};
DesignTable<Rows<cfgRechargeActivityReward>> DataCfg::cfgRechargeActivityRewards{"cfgRechargeActivityReward"};
DesignTable<RowsByKey<Rows<cfgRoadToRichesReward>>> DataCfg::cfgRoadToRichesRewards{"cfgRoadToRichesReward"};
DesignTable<Rows<cfgRoyalPassActivityReward>> DataCfg::cfgRoyalPassActivityRewards{
    "cfgRoyalPassActivityReward"};
DesignTable<Rows<cfgShortBattlePass>> DataCfg::cfgShortBattlePasss{"cfgShortBattlePass"};
DesignTable<RowsById<Rows<cfgShortBattlePassReward>>> DataCfg::cfgShortBattlePassRewards{
    "cfgShortBattlePassReward"};
DesignTable<Rows<cfgSignBoardReward>> DataCfg::cfgSignBoardRewards{"cfgSignBoardReward"};
DesignTable<Rows<cfgSpecialBlockReward>> DataCfg::cfgSpecialBlockRewards{"cfgSpecialBlockReward",
                                                                         LoadSpecialBlockConstants};
DesignTable<RowsById<cfgSpecialModelFuntion>> DataCfg::cfgSpecialModelFuntions{"cfgSpecialModelFuntion"};
DesignTable<RowsByKey<Rows<cfgStarRankingActivityReward>>> DataCfg::cfgStarRankingActivityRewards{
    "cfgStarRankingActivityReward"};
DesignTable<RowsById<cfgSynthetic>> DataCfg::cfgSynthetics{"cfgSynthetic"};
DesignTable<Rows<cfgTreasureHuntActivityRankingReward>> DataCfg::cfgTreasureHuntActivityRankingRewards{
    "cfgTreasureHuntActivityRankingReward"};
DesignTable<Rows<cfgTreasureHuntActivityReward>> DataCfg::cfgTreasureHuntActivityRewards{
    "cfgTreasureHuntActivityReward"};
DesignTable<Rows<cfgUnlockNewItem>> DataCfg::cfgUnlockNewItems{"cfgUnlockNewItem"};
DesignTable<RowsById<cfgUserLevel>> DataCfg::cfgUserLevels{"cfgUserLevel", LoadUserLevelConstants};
DesignTable<Rows<cfg_TeamBadge>> DataCfg::cfg_TeamBadges{"cfg_TeamBadge"};
DesignTable<Rows<cfg_achive>> DataCfg::cfg_achives{"cfg_achive"};
DesignTable<Rows<cfg_achiveScore>> DataCfg::cfg_achiveScores{"cfg_achiveScore"};
DesignTable<Rows<cfg_medal>> DataCfg::cfg_medals{"cfg_medal"};
RowsById<cfgModel> DataCfg::cfgModels;
OrderedMap<int, Rows<cfgMonthRankingActivityReward>> DataCfg::cfgMonthRankingActivityRewardGroups;

// Everything is emptied first because the month-ranking groups are appended to: a second `Init`
// without the clearing would list each reward twice. An error thrown by a table leaves the loop at
// once, so the tables after it stay empty, and so do the models and groups.
void DataCfg::Init() {
    Clear();
    for (DesignTableBase* table : DesignTableBase::All()) table->Load();
    // Has to follow the loop, since the groups are built from the loaded
    // `cfgMonthRankingActivityRewards`.
    _init_ex();
}

void DataCfg::Clear() {
    for (DesignTableBase* table : DesignTableBase::All()) table->Clear();
    _clear_ex();
}

namespace {

constexpr const char* kModelsPath = "Json/cfgModel";

/// Whether the download `file` is read for the table or constant set at `path`.
bool ReadsAs(std::string_view file, std::string_view path) {
    // The table paths carry no extension while downloads do: "Json/cfgModel" matches the file
    // "Json/cfgModel.json".
    const auto named = [file](const std::string& candidate) { return file == candidate + ".json"; };
    return named(std::string(path)) || named(LoadMgr::MappedPath(path));
}

template <class Constants>
void CheckConstants(std::string_view file, const Json& document) {
    if (ReadsAs(file, Constants::kPath)) ConstantLoader::Check<Constants>(document);
}

}  // namespace

// The tests do not stop at the first match, because a mapped path can make one file serve more
// than one table or constant set, and the document must then read as each of them.
void DataCfg::CheckTable(std::string_view file, const Json& document) {
    for (const DesignTableBase* table : DesignTableBase::All()) {
        if (ReadsAs(file, table->Path())) table->Check(document);
    }
    if (ReadsAs(file, kModelsPath)) {
        // A throwaway container of the same type as the real one, so the rows are read by the same
        // rules while the models in use stay untouched.
        decltype(cfgModels) models;
        ReadTable(document, models);
    }
    CheckConstants<cf_const>(file, document);
    CheckConstants<cf_festival_const>(file, document);
    CheckConstants<cf_propIceBreakingGift_const>(file, document);
    CheckConstants<cfgSpecialBlockReward_const>(file, document);
    CheckConstants<cfgUserLevel_const>(file, document);
}

void DataCfg::LoadFirstConstants() {
    cf_const::Init();
    cf_festival_const::Init();
    cf_propIceBreakingGift_const::Init();
}

void DataCfg::LoadSpecialBlockConstants() {
    cfgSpecialBlockReward_const::Init();
}

void DataCfg::LoadUserLevelConstants() {
    cfgUserLevel_const::Init();
}

void DataCfg::_init_ex() {
    constexpr const char* kModels = kModelsPath;
    // Without a models file the models stay empty and the groups below are still built.
    if (const auto text = LoadMgr::LoadText(kModels, ".json")) {
        JsonError error;
        const auto document = TryParseJson(*text, &error);
        if (!document) throw Error("{}.json is no JSON: {}", kModels, error.Describe());
        try {
            ReadTable(*document, cfgModels);
        } catch (const Error& failure) {
            throw Error("{}.json, {}", kModels, failure.what());
        }
        // The key wins over any id inside the row: the model stored under 12 ends up with `id` 12.
        // It runs after the whole table has been read, when all keys are known.
        for (auto entry = cfgModels.begin(); entry != cfgModels.end(); ++entry)
            entry.value().id = entry->first;
    }
    // Indexing creates a group at its first row, and the rows are copied in. Rows with groups 1,
    // 2, 1 give group 1 the first and third row, and group 2 the second.
    for (const auto& row : cfgMonthRankingActivityRewards)
        cfgMonthRankingActivityRewardGroups[row.group].push_back(row);
}

// The loop in `Clear` does not reach these two containers, so one more container filled in
// `_init_ex` needs its clearing here.
void DataCfg::_clear_ex() {
    cfgModels.clear();
    cfgMonthRankingActivityRewardGroups.clear();
}

}  // namespace zindora
