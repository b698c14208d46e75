#include "game/passes/road_to_riches_mgr.h"

#include <charconv>
#include <string>
#include <string_view>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "framework/extend/array_extend.h"
#include "framework/extend/date_time_extend.h"
#include "framework/extend/mmath.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_unify_dialog.h"
#include "services/analytics/log_event.h"

namespace zindora::passes {
namespace {

/// The text at `index` of the opening setting; a missing one reads as an unreadable one.
std::string_view OpenSetting(std::size_t index) {
    const auto& setting = cf_const::RoadToRichesOpenTime;
    return index < setting.size() ? std::string_view(setting[index]) : std::string_view();
}

/// A "yyyyMMdd" day on the local clock; `fallback` for an empty or unreadable text.
DateTime ReadDay(std::string_view text, const DateTime& fallback) {
    return DateTimeExtend::ParseDate(fallback, text, true);
}

const Rows<cfgRoadToRichesReward>* RewardRows(const char* key) {
    const auto& table = DataCfg::cfgRoadToRichesRewards;
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace

RoadToRichesMgr& RoadToRichesMgr::I() {
    static RoadToRichesMgr manager;
    return manager;
}

int RoadToRichesMgr::Period() {
    const std::string_view text = OpenSetting(1);
    int period = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), period);
    // A length of 0 or below has no cycle at all; it counts as the default like any other bad text.
    if (error != std::errc() || end != text.data() + text.size() || period <= 0) return kDefaultPeriod;
    return period;
}

void RoadToRichesMgr::Initialized() {
    _endTime.reset();
    if (DB::User->Maxlv.Get() < cf_const::RoadToRichesUnlockLv) return;
    const DateTime now = DateTime::Now();
    const DateTime saved = ReadDay(DB::Other->RoadToRichesEndTime.Get(), now);
    if (now < saved) {
        _endTime = saved;
        return;
    }
    const DateTime open = ReadDay(OpenSetting(0), now);
    // Not open yet: the saved cycle and its steps wait as they are.
    if (now < open) return;
    const int period = Period();
    const int days = (now - open.Date()).Days();
    const DateTime end = now.Date().AddDays(period - days % period);
    DB::Other->RoadToRichesEndTime = DateTimeExtend::ToStringDate(end);
    DB::Other->RoadToRichesCount = 0;
    _endTime = end;
}

int RoadToRichesMgr::RemainingSeconds() const {
    if (!_endTime) return 0;
    const double left = (*_endTime - DateTime::Now()).TotalSeconds();
    return left > 0 ? static_cast<int>(left) : 0;
}

IntGrid RoadToRichesMgr::GetReward() const {
    const int claim = DB::Other->RoadToRichesCount.Get() / kGroupSteps;
    if (const auto* fixed = RewardRows("fixed");
        fixed != nullptr && claim >= 0 && static_cast<std::size_t>(claim) < fixed->size())
        return (*fixed)[static_cast<std::size_t>(claim)].reward;
    const auto* random = RewardRows("random");
    if (random == nullptr || random->empty()) return {};
    return (*random)[static_cast<std::size_t>(MMath::Random(static_cast<int>(random->size())))].reward;
}

void RoadToRichesMgr::ClaimReward(Callback<> callback) {
    IntGrid reward = GetReward();
    // A table without a row to pay shows no empty dialog; the victory screen goes on.
    if (reward.empty()) {
        callback();
        return;
    }
    const std::string text = ArrayExtend::ToStr(reward, '|', ',');
    auto& dialog = Global::CreateReward(reward, RewardType::None, REWARD_PLACE::None, kPlace, false);
    dialog.SetComplete(Unowned([callback](bool) mutable { callback(); }));
    LogEvent::I()
        .Track("Road_To_Wealth_Receive")
        .Add("Road_ID", DB::Other->RoadToRichesCount.Get())
        .Add("Reward", text)
        .CommonAttr(true)
        .Send();
}

}  // namespace zindora::passes
