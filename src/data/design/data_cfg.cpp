#include "data/design/data_cfg.h"

#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/design/small_consts.h"
#include "framework/resources/load_mgr.h"

namespace zindora {

void DataCfg::Init() {
    Clear();
    for (DesignTableBase* table : DesignTableBase::All()) table->Load();
    _init_ex();
}

void DataCfg::Clear() {
    for (DesignTableBase* table : DesignTableBase::All()) table->Clear();
    _clear_ex();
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
    constexpr const char* kModels = "Json/cfgModel";
    if (const auto text = LoadMgr::LoadText(kModels, ".json")) {
        JsonError error;
        const auto document = TryParseJson(*text, &error);
        if (!document) throw Error("{}.json is no JSON: {}", kModels, error.Describe());
        try {
            ReadTable(*document, cfgModels);
        } catch (const Error& failure) {
            throw Error("{}.json, {}", kModels, failure.what());
        }
        for (auto entry = cfgModels.begin(); entry != cfgModels.end(); ++entry)
            entry.value().id = entry->first;
    }
    for (const auto& row : cfgMonthRankingActivityRewards)
        cfgMonthRankingActivityRewardGroups[row.group].push_back(row);
}

void DataCfg::_clear_ex() {
    cfgModels.clear();
    cfgMonthRankingActivityRewardGroups.clear();
}

}  // namespace zindora
