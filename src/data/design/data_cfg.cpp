#include "data/design/data_cfg.h"

#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/design/constant_loader.h"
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

namespace {

constexpr const char* kModelsPath = "Json/cfgModel";

/// Whether the download `file` is read for the table or constant set at `path`.
bool ReadsAs(std::string_view file, std::string_view path) {
    const auto named = [file](const std::string& candidate) { return file == candidate + ".json"; };
    return named(std::string(path)) || named(LoadMgr::MappedPath(path));
}

template <class Constants>
void CheckConstants(std::string_view file, const Json& document) {
    if (ReadsAs(file, Constants::kPath)) ConstantLoader::Check<Constants>(document);
}

}  // namespace

void DataCfg::CheckTable(std::string_view file, const Json& document) {
    for (const DesignTableBase* table : DesignTableBase::All()) {
        if (ReadsAs(file, table->Path())) table->Check(document);
    }
    if (ReadsAs(file, kModelsPath)) {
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
