/*
 * Chooses the festival whose dates hold the present moment and answers which skin rows apply.
 * Initialize walks the festival table, keeps a copy of the chosen row and writes its type and the
 * switch to device storage. Until it has run, GetRealType falls back on the stored name, and
 * GetShow reads the stored switch as long as there is no player data. Changing the switch emits
 * UPDATE_FESTIVAL, on which the themed pieces redraw.
 */
#include "game/festival/festival_mgr.h"

#include <exception>

#include "data/design/data_cfg.h"
#include "data/design/small_consts.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "framework/resources/storage_mgr.h"

namespace zindora::festival {

// An unreadable start becomes the latest moment and an unreadable end the earliest, so a row with
// a broken date is not chosen as the current festival.
ActivitySpan::ActivitySpan(std::string_view start, std::string_view end)
    : startTime(ParseDateTime(start).value_or(DateTime::MaxValue())),
      endTime(ParseDateTime(end).value_or(DateTime::MinValue())) {}

void FestivalMgr::Initialize() {
    _currentFestivalType = std::string(EnumName(FestivalType::Ordinary));
    _currentFestival.reset();
    const DateTime now = DateTime::Now();
    if (DataCfg::cfgFestivals.empty()) DataCfg::cfgFestivals.Load();
    for (const cfgFestival& row : DataCfg::cfgFestivals) {
        // The try stands inside the loop, so a row that throws is logged and the next one still
        // gets its turn. With overlapping spans the earlier row in the table wins.
        try {
            if (!ActivitySpan(row.startTime, row.endTime).Contain(now)) continue;
            _currentFestival = row;
            _currentFestivalType = row.type;
            break;
        } catch (const std::exception& error) {
            Logs::Common().Warning("festival {0} skipped: {1}", row.id, error.what());
        }
    }
    UpdateLocalName(_currentFestivalType);
    UpdateLocalShow(GetShow());
}

// Without player data only the device's copy counts. With it, both the player's switch and the
// design constant must be on.
bool FestivalMgr::GetShow() const {
    if (DB::User.Get() == nullptr) return GetLocalFestivalShow();
    return DB::User->IsShowFestivalSkin && cf_festival_const::isOpen == 1;
}

void FestivalMgr::isShow(bool show) {
    if (DB::User.Get() != nullptr) DB::User->IsShowFestivalSkin = show;
    UpdateLocalShow(show);
    DispatcherMgr::Emit(UPDATE_FESTIVAL);
}

bool FestivalMgr::HasFestival() {
    const std::string& type = GetRealType();
    return !type.empty() && type != EnumName(FestivalType::Ordinary);
}

const std::string& FestivalMgr::GetRealType() {
    if (_currentFestivalType.empty()) _currentFestivalType = GetLocalFestivalName();
    return _currentFestivalType;
}

// The scan goes on after a match, because a second row with the same type and key makes the answer
// null. The pointer leads into the table, so copy the row if it must outlive a reload.
const cfgFestivalPointInformation* FestivalMgr::FindInfo(std::string_view type, std::string_view pointKey) {
    if (DataCfg::cfgFestivalPointInformations.empty()) DataCfg::cfgFestivalPointInformations.Load();
    const cfgFestivalPointInformation* found = nullptr;
    for (const auto& row : DataCfg::cfgFestivalPointInformations) {
        if (row.type != type || row.pointKey != pointKey) continue;
        if (found != nullptr) return nullptr;
        found = &row;
    }
    return found;
}

const cfgFestivalPointInformation* FestivalMgr::GetPointInfo(std::string_view pointKey) {
    return FindInfo(GetCurrentFestivalType(), pointKey);
}

const cfgFestivalPointInformation* FestivalMgr::GetFestivalInfo(std::string_view pointKey) {
    return FindInfo(GetRealType(), pointKey);
}

std::string FestivalMgr::GetFestivalNameKey() const {
    return _currentFestival ? _currentFestival->themeName : std::string();
}

void FestivalMgr::UpdateLocalShow(bool show) {
    StorageMgr::SetInt(LOADING_LOCALSAVE, show ? 1 : 0);
}

void FestivalMgr::UpdateLocalName(std::string_view name) {
    StorageMgr::SetString(LOADING_LOCALNAMESAVE, name);
}

bool FestivalMgr::GetLocalFestivalShow() {
    return StorageMgr::GetInt(LOADING_LOCALSAVE, 1) == 1;
}

std::string FestivalMgr::GetLocalFestivalName() {
    return StorageMgr::GetString(LOADING_LOCALNAMESAVE, "");
}

}  // namespace zindora::festival
