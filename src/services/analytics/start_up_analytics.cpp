/*
 * Turns the app's start, the bag's count changes and the install campaign into events and user
 * properties, all through the one pending event of `LogEvent`. The start-up path subscribes the
 * item reports first, then raises the counters in `DB::Track`, and only then sends, because the
 * later reports read those counters back. A chain with a name ends in a send; one with an empty
 * name carries user properties and ends in `UserSet` or `UserSetOnce`. Each chain must be finished
 * before the next `Track`, since they share the same builder.
 */
#include "services/analytics/start_up_analytics.h"

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/segments/user_label_manager.h"
#include "engine/core/date_text.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "framework/bus/dispatcher_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora {

// A second call in the same run would count another open: a stored count of 0 becomes 1 and marks
// the first start, and a repeat makes it 2.
void LogEventLogin::Init(const StartUpFacts& facts, const std::function<void()>& callbackFirstday) {
    LogEventItem::Init();
    auto& track = *DB::Track;
    track.OpenAppCount = track.OpenAppCount + 1;
    // Only the day of the year counts, so a start exactly a year later counts no new day.
    const int day = DateTime::UtcNow().DayOfYear();
    // Any difference counts, not just a later day, so 365 followed by 1 at the turn of the year is
    // a new day. `PlayDays` is raised before the event is built: a stored 4 is reported as day 5.
    if (day != track.LastLoginDay) {
        track.LastLoginDay = day;
        track.PlayDays = track.PlayDays + 1;
        track.GameTimes = 0;
        LogEvent::I().Track("LoginDaily_Firstday").Add("day", track.PlayDays.Get()).Send(true);
        if (callbackFirstday) callbackFirstday();
    }
    LogEvent::UpdateJoinTime();
    track.LoginTime = FormatDateTime(DateTime::Now(), "G");
    // The frame's end writes it all to the disk in one commit.
    track.SetFristLoginTime();

    // Read after the increment above, so the very first start compares 1 and not 0.
    const bool first = track.OpenAppCount == 1;
    LogEvent::I()
        .Track("Start_Login")
        .Add("LogType", LogEvent::LoginType)
        .Add("FirstBegin", first)
        .IsNew()
        .Send(true);
    LogEvent::I()
        .Track("User_Base_Information")
        .Add("Level_ID", DB::User->Maxlv + 1)
        .Add("AdFree", DB::User->AdFree.Get())
        .Add("UserId", DB::Account->Userid.Get())
        .Add("DeviceId", facts.deviceId)
        .Add("LoginPlatform", DB::Account->LoginPlatform.Get())
        .Add("GameVersion", facts.appVersion)
        .Add("OperatingSystem", facts.operatingSystem)
        .Add("DeviceModel", facts.deviceModel)
        .IsNew()
        .Send(false);
    LogEvent::I().Track("").Add("AccountID", DB::Account->Userid.Get()).UserSet();
    LogEvent::I()
        .Track("")
        .Add("LoginType", LogEvent::LoginType)
        .Add("OpenNum", track.OpenAppCount.Get())
        .Add("PlayDays", track.PlayDays.Get())
        .Add("NowVersion", facts.appVersion)
        .Add("MaxLevel", DB::User->Maxlv + 1)
        .UserSet();
    // Everything below belongs to the first start alone. `LoginTime` was written earlier in this
    // call, so the properties set once hold this start's time.
    if (!first) return;
    LogEvent::I().Track("custom_first_open").SendFireBase();
    LogEvent::I()
        .Track("")
        .Add("LoginTime", track.LoginTime.Get())
        .Add("GameVersion", facts.appVersion)
        .Add("PhoneModel", facts.deviceModel)
        .Add("OSVersion", facts.operatingSystem)
        .UserSetOnce();
}

void LogEventItem::Init() {
    DispatcherMgr::OnG("TrackUpdateItem",
                       Callback<PropID, int, int, std::string>(&LogEventItem::TrackUpdateItem));
}

// The property named after the prop takes the new count first, whatever the prop; the event then
// depends on the prop and the direction. Money going from 500 to 380 sets the property to 380 and
// sends `Coins_Use` with `CoinNum` 120 and `Current_Money` 500.
void LogEventItem::TrackUpdateItem(PropID id, int oldCount, int nowCount, const std::string& s_place) {
    // Without this an unchanged count would fall through to the gain branches and report a gain of
    // 0.
    if (oldCount == nowCount) return;
    const std::string name = EnumName(id);
    LogEvent::I().Track("").Add(name, nowCount).UserSet();
    if (id == PropID::Money) {
        LogEvent::I()
            .Track(nowCount < oldCount ? "Coins_Use" : "Coins_Get")
            .Add("CoinNum", nowCount < oldCount ? oldCount - nowCount : nowCount - oldCount)
            .Add("Type", s_place)
            .Add("Current_Money", oldCount)
            .CommonAttr(true)
            .Send();
        return;
    }
    // A drop in energy updates the property but sends no event here; the return keeps it from
    // being reported as `Item_Use`.
    if (id == PropID::Energy) {
        if (nowCount > oldCount)
            LogEvent::I().Track("Get_Energy").Add("Type", s_place).CommonAttr(false).Send();
        return;
    }
    if (nowCount < oldCount) {
        // `Itemnum` is the bag's total for this prop, not the size of this change, and the place
        // is not reported.
        LogEvent::I()
            .Track("Item_Use")
            .Add("Type", name)
            .Add("Itemnum", DB::Bag->GetTotalUseNum(id))
            .Add("Current_Money", oldCount)
            .Add("DifficultyLevel", DB::User->DynamicDifficultyLevel.Get())
            .CommonAttr(false)
            .Send(true);
        return;
    }
    // Only gains get here: 2 to 5 gives `ItemNum` 3, with the old count 2 as `Current_Money`.
    LogEvent::I()
        .Track("Item_Get")
        .Add("ItemNum", nowCount - oldCount)
        .Add("ItemType", name)
        .Add("Current_Money", oldCount)
        .Add("Type", s_place)
        .CommonAttr(false)
        .Send();
}

void SDKAppsFlyerDelegate::OnConversionDataSuccess(const std::string& conversionData) {
    if (conversionData.empty()) return;
    const auto data = TryParseJson(conversionData);
    if (!data || !data->is_object()) {
        Log::Error("AppsFlyer conversion data that is no JSON object: {}", conversionData);
        return;
    }
    // A campaign that is present but no string, null included, still sets an empty property and an
    // empty worth.
    if (const auto campaign = data->find("campaign"); campaign != data->end()) {
        const std::string worth = campaign->is_string() ? campaign->get<std::string>() : std::string();
        LogEvent::I().Track("").Add("AFWorth", worth).UserSet();
        std::string lower = worth;
        // Only the ASCII letters change, whatever the locale. The property sent above keeps its
        // case: "Summer_US" is reported as such, while the worth group gets "summer_us".
        for (char& letter : lower) {
            if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
        }
        WorthGroupMgr::I().SetWorth(lower);
    }
    const auto firstLaunch = data->find("is_first_launch");
    const auto mediaSource = data->find("media_source");
    // The type is tested before `get<bool>`, which throws on a value of another type; the text
    // "true" therefore counts as no first launch.
    if (firstLaunch != data->end() && mediaSource != data->end() && firstLaunch->is_boolean() &&
        firstLaunch->get<bool>()) {
        LogEvent::I()
            .Track("")
            .Add("Source", mediaSource->is_string() ? mediaSource->get<std::string>() : mediaSource->dump())
            .UserSet();
    }
}

}  // namespace zindora
