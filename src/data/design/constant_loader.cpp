/*
 * Reads a constant set's file into a JSON object and gives each set its `Init`. Each `Init`
 * instantiates `ConstantLoader::Load` for its class, which calls `Read` here and then copies the
 * members over by name.
 */
#include "data/design/constant_loader.h"

#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/design/small_consts.h"
#include "framework/resources/load_mgr.h"

namespace zindora {

std::optional<JsonDoc> ConstantLoader::Read(std::string_view path) {
    const auto text = LoadMgr::LoadText(path, ".json");
    if (!text) return std::nullopt;
    JsonError error;
    auto document = TryParseJson(*text, &error);
    if (!document) throw Error("{}.json is no JSON: {}", path, error.Describe());
    // An array or a bare number parses as JSON too, but has no members to find by name.
    if (!document->is_object()) throw Error("{}.json must hold one JSON object", path);
    return JsonDoc(*document);
}

void cf_const::Init() {
    ConstantLoader::Load<cf_const>();
}
void cf_festival_const::Init() {
    ConstantLoader::Load<cf_festival_const>();
}
void cf_propIceBreakingGift_const::Init() {
    ConstantLoader::Load<cf_propIceBreakingGift_const>();
}
void cfgSpecialBlockReward_const::Init() {
    ConstantLoader::Load<cfgSpecialBlockReward_const>();
}
void cfgUserLevel_const::Init() {
    ConstantLoader::Load<cfgUserLevel_const>();
}

}  // namespace zindora
