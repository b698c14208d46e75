/*
 * Saves the level in play to storage and decides whether it can be resumed. The record has two
 * parts under two keys: Fixed, what the level was built from, and Data, where its board stood.
 * LoadStart validates both through JudgeHasRecord and raises IsLoading, which blocks SaveFixed and
 * SaveData until LoadEnd, so a level still being rebuilt does not overwrite its own record. Levels
 * of the BakingTovlar type are neither saved nor cleared here.
 */
#include "game/play/record_mgr.h"

#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "framework/logging/logs.h"
#include "framework/resources/storage_mgr.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/level_data.h"
#include "game/play/place_point.h"
#include "game/play/platform_mgr.h"
#include "game/play/time_control.h"
#include "services/server_config.h"

namespace zindora {
namespace {

Json VectorJson(Vec3 value) {
    return Json{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

// A missing or mistyped coordinate throws; DataFromJson catches it and rejects the whole record.
Vec3 VectorOf(const Json& json) {
    return Vec3{json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>()};
}

// Null stands for an empty list, which also covers the null that Member returns for an absent key.
// Any other value that is not a list of numbers throws.
std::vector<int> Ids(const Json& json) {
    return json.is_null() ? std::vector<int>{} : json.get<std::vector<int>>();
}

// Returns a reference, so an absent key needs a null that outlives the call, hence the static. A
// found member is valid only as long as the json passed in.
const Json& Member(const Json& json, const char* name) {
    static const Json none;
    const auto found = json.find(name);
    return found == json.end() ? none : *found;
}

}  // namespace

// The key names are the stored format and must stay the same as those FixedFromJson reads; a
// renamed key would silently read back as its default.
Json RecordMgr::ToJson(const RecordFixed& fixed) {
    return Json{{"Version", fixed.Version},
                {"Lv", fixed.Lv},
                {"Time", fixed.Time},
                {"LevelType", fixed.LevelType},
                {"OrdinaryLevelType", fixed.OrdinaryLevelType},
                {"Models", fixed.Models},
                {"Wave", fixed.Wave},
                {"RemainingModels", fixed.RemainingModels}};
}

Json RecordMgr::ToJson(const RecordData& data) {
    Json displayed = Json::array();
    for (const RecordElement& element : data.DisplayedData) {
        displayed.push_back(Json{{"Id", element.Id},
                                 {"IsPlaced", element.IsPlaced},
                                 {"Position", VectorJson(element.Position)},
                                 {"Angle", VectorJson(element.Angle)}});
    }
    return Json{{"StarNumber", data.StarNumber},
                {"ResidueTime", data.ResidueTime},
                {"ElementTotalNumber", data.ElementTotalNumber},
                {"PlatformData", data.PlatformData},
                {"WaveData", data.WaveData},
                {"DisplayedData", std::move(displayed)}};
}

// Absent fields take defaults, while a field of the wrong type throws and yields no record. An
// absent Lv becomes 0, which JudgeHasRecord then turns down by its level check.
std::optional<RecordFixed> RecordMgr::FixedFromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    try {
        RecordFixed fixed;
        fixed.Version = json.value("Version", std::string());
        fixed.Lv = json.value("Lv", 0);
        fixed.Time = json.value("Time", 0);
        fixed.LevelType = json.value("LevelType", 0);
        fixed.OrdinaryLevelType = json.value("OrdinaryLevelType", 0);
        fixed.Models = Ids(Member(json, "Models"));
        fixed.Wave = Ids(Member(json, "Wave"));
        fixed.RemainingModels = Ids(Member(json, "RemainingModels"));
        return fixed;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::optional<RecordData> RecordMgr::DataFromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    try {
        RecordData data;
        data.StarNumber = json.value("StarNumber", 0);
        data.ResidueTime = json.value("ResidueTime", 0);
        data.ElementTotalNumber = json.value("ElementTotalNumber", 0);
        data.PlatformData = Ids(Member(json, "PlatformData"));
        const Json& waves = Member(json, "WaveData");
        if (!waves.is_null()) data.WaveData = waves.get<std::vector<std::vector<int>>>();
        const Json& displayed = Member(json, "DisplayedData");
        if (!displayed.is_null()) {
            // Pieces have no defaults: one without an id, position or angle throws and drops the
            // entire record, rather than resuming a board with a piece missing.
            for (const Json& item : displayed) {
                data.DisplayedData.push_back(RecordElement{.Id = item.at("Id").get<int>(),
                                                           .IsPlaced = item.at("IsPlaced").get<int>(),
                                                           .Position = VectorOf(item.at("Position")),
                                                           .Angle = VectorOf(item.at("Angle"))});
            }
        }
        return data;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

bool RecordMgr::IsBakingLevel() {
    return LevelMgr::Data != nullptr && LevelMgr::Data->Type == LevelType::BakingTovlar;
}

void RecordMgr::LoadStart(int lv) {
    // Raised before the check and lowered again on each path that does not replay. A replay leaves
    // it up, so the caller must end it with LoadEnd, or no later save is written.
    IsLoading = true;
    if (!JudgeHasRecord()) {
        Clear();
        IsLoading = false;
        return;
    }
    // An earlier level played again is built afresh, not from the board of another level; its own
    // fixed part then takes the place of the record.
    if (Fixed->Lv != lv) IsLoading = false;
}

// Fills Fixed and Data as it checks, and they can still hold a rejected record after a false
// result, so rely on them only after true.
bool RecordMgr::JudgeHasRecord() {
    if (!cf_const::IsOpenLevelRecord) return false;
    const int maxLv = DB::User->Maxlv;
    // With no level passed yet there is nothing to resume, so the very first level always starts
    // afresh.
    if (maxLv == 0) return false;
    try {
        Fixed = FixedFromJson(StorageMgr::GetObject(KeyFixedDataKey));
        if (!Fixed) return false;
        // Only the level after the highest one passed qualifies: with Maxlv at 11 the record must
        // be of level 12.
        if (Fixed->Lv != maxLv + 1) return false;
        // A record from another app version is refused, since its ids and enum numbers may mean
        // something else now.
        if (Fixed->Version != ServerConfig::Get().appVersion) return false;
        Data = DataFromJson(StorageMgr::GetObject(KeyLevelDataKey));
    } catch (const std::exception& error) {
        // A damaged record is no record: the level is built afresh, and the next build replaces it.
        Logs::Common().Error("the level record cannot be read: {0}", error.what());
        Data.reset();
        return false;
    }
    if (!Data) return false;
    // A tray holds no more pieces than it has slots; such a record was not written by this game.
    return Data->PlatformData.size() <= kTraySlots;
}

// Stored and in-memory parts go together, so that a fixed part is not left paired with the board
// of another level.
void RecordMgr::Clear() {
    if (IsBakingLevel()) return;
    StorageMgr::DelKey(KeyFixedDataKey);
    StorageMgr::DelKey(KeyLevelDataKey);
    Fixed.reset();
    Data.reset();
}

void RecordMgr::SaveFixed() {
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr || IsBakingLevel() || IsLoading) return;
    if (!Fixed) Fixed.emplace();
    Fixed->Version = ServerConfig::Get().appVersion;
    Fixed->Lv = level->Lv;
    Fixed->Time = level->Time;
    // Enums are stored as plain numbers, so their values must not be reordered without a new app
    // version to retire old records.
    Fixed->LevelType = static_cast<int>(level->Type);
    Fixed->OrdinaryLevelType = static_cast<int>(level->OrdLevelType);
    Fixed->Models = level->Models;
    Fixed->Wave = level->Wave;
    Fixed->RemainingModels = level->RemainingModels;
    StorageMgr::SetObject(KeyFixedDataKey, ToJson(*Fixed));
}

void RecordMgr::SaveData() {
    if (IsBakingLevel() || IsLoading) return;
    const GameMgr* game = GameMgr::I();
    const ElementsMgr* elements = ElementsMgr::I();
    const PlatformMgr* tray = PlatformMgr::I();
    if (game == nullptr || elements == nullptr || tray == nullptr) return;
    // While the pieces are still being made the board is not the level yet, and a decided level
    // has nothing to resume: saving either would bring back an empty board or a lost one.
    if (!elements->IsShown()) return;
    if (game->Status() == GameStatus::Victory || game->Status() == GameStatus::Failure) return;
    if (!Data) Data.emplace();
    Data->ResidueTime = game->timeControl ? game->timeControl->ResidueTime() : 0;
    Data->StarNumber = DB::User->SumStarLevel;
    const ElementsData& data = elements->Data();
    Data->ElementTotalNumber = data.TotalNumber;
    // Data is reused from save to save, so each list is emptied before it is refilled; otherwise
    // pieces would pile up with every save.
    Data->DisplayedData.clear();
    for (const auto& [id, list] : data.DisplayedElementsId) {
        for (const Element* element : list) {
            // A piece without a node has no position or angle to store.
            if (!element->Self) continue;
            Data->DisplayedData.push_back(RecordElement{.Id = element->Id(),
                                                        .IsPlaced = element->IsPlaced ? 1 : 0,
                                                        .Position = element->Self->Position(),
                                                        .Angle = AnglesOf(element->Self->LocalRotation())});
        }
    }
    Data->WaveData.clear();
    for (const auto& wave : data.WaveElements) {
        // Added even when the wave is empty, so the waves keep their count and order. The groups
        // by kind are flattened to one id per piece: two pieces of kind 4 and one of kind 9 become
        // three entries.
        std::vector<int>& ids = Data->WaveData.emplace_back();
        for (const auto& [id, list] : wave) {
            for (const Element* element : list) ids.push_back(element->Id());
        }
    }
    Data->PlatformData.clear();
    // Free slots are skipped, so the list is packed: kind 3, a free slot and kind 5 are stored as
    // 3, 5. JudgeHasRecord checks the length of this list against kTraySlots.
    for (const auto& point : tray->points) {
        if (point && !point->IsFree && point->PlacedElement != nullptr)
            Data->PlatformData.push_back(point->PlacedElement->Id());
    }
    StorageMgr::SetObject(KeyLevelDataKey, ToJson(*Data));
    // Used for the log line only: waves of 6 and 9 pieces give 15.
    std::size_t toDrop = 0;
    for (const auto& wave : Data->WaveData) toDrop += wave.size();
    Logs::Common().Info("level {0} saved: {1} pieces shown, {2} in the tray, {3} still to drop",
                        LevelMgr::Data ? LevelMgr::Data->Lv : 0, Data->DisplayedData.size(),
                        Data->PlatformData.size(), toDrop);
}

}  // namespace zindora
