/*
 * Asks the notice service for notices and sorts each reply into two stores, a single login notice
 * and a list of marquee notices. RequestNotice sends, Completed parses the answer, and SetNotices
 * passes the same notices to TakeLogin and TakeGameLED. Both compare ids with what is already
 * held, so the shown flag of a known notice survives a repeated reply.
 */
#include "game/notices/notice_http_mgr.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/scene/node.h"
#include "framework/singletons/g_utils.h"
#include "services/clock/server_date_time_mgr.h"
#include "services/server_config.h"

namespace zindora::notices {
namespace {

constexpr const char* kObjectName = "NoticeHttpMgr";
constexpr std::string_view kLogin = "Login";
constexpr std::string_view kGameLED = "GameLED";

/// Whole seconds from 1970 to the local server time, which carries the zone's standard offset.
std::int64_t LocalServerSeconds() {
    const DateTime local = ServerDateTimeMgr::I().NetTime();
    return (local.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

}  // namespace

NoticeHttpMgr& NoticeHttpMgr::I() {
    if (NoticeHttpMgr* made = _instance.Get()) return *made;
    return GUtils::GetDontDestroyObject(kObjectName).GetOrAddComponent<NoticeHttpMgr>();
}

void NoticeHttpMgr::Created() {
    _instance = Ref<NoticeHttpMgr>(this);
}

void NoticeHttpMgr::Destroyed() {
    // Only the registered instance clears the reference; another one going away leaves it in
    // place.
    if (_instance.Get() == this) _instance = nullptr;
}

void NoticeHttpMgr::RequestNotice() {
    if (!ServerDateTimeMgr::I().IsServerTimeSynced) return;
    const ServerConfig& config = ServerConfig::Get();
    // The list outlives the call, so without clearing it each request would add both headers
    // again.
    headers.clear();
    headers.push_back({"Authorization", config.noticeToken});
    headers.push_back({"Content-Type", "application/json"});
    Json body = Json::object();
    body["fromTime"] = LocalServerSeconds();
    body["system"] = "android";
    body["ver"] = config.appVersion;
    OwnHttpMgr::I().SendPost(RequestMgr::ServerUrl() + std::string(kPath), headers, JsonText(body),
                             OwnHttpMgr::Done(this, &NoticeHttpMgr::Completed), GET_NOTICES);
}

void NoticeHttpMgr::Completed(const HttpResult* resp) {
    SetNotices(SendListInfo<NoticeInfo>(GET_NOTICES, resp));
}

void NoticeHttpMgr::SetNotices(const ServerDataListRoot<NoticeInfo>& envelope) {
    if (envelope.code != 0 || envelope.data.empty()) return;
    TakeLogin(envelope.data);
    TakeGameLED(envelope.data);
}

void NoticeHttpMgr::TakeLogin(std::span<const NoticeInfo> notices) {
    const NoticeInfo* newest = nullptr;
    for (const NoticeInfo& notice : notices) {
        if (notice.category != kLogin) continue;
        // With id 7 held, a reply of 5, 7 and 9 passes over 5 and 7 and takes 9.
        if (pNoticeInfo && notice.id <= pNoticeInfo->id) continue;
        if (newest == nullptr || notice.id > newest->id) newest = &notice;
    }
    if (newest != nullptr) pNoticeInfo = *newest;
}

void NoticeHttpMgr::TakeGameLED(std::span<const NoticeInfo> notices) {
    bool added = false;
    for (const NoticeInfo& notice : notices) {
        if (notice.category != kGameLED) continue;
        // The search runs over the growing list, so an id repeated within one reply is also added
        // once.
        const bool known =
            std::ranges::any_of(ayGameLED, [&](const NoticeInfo& had) { return had.id == notice.id; });
        if (known) continue;
        ayGameLED.push_back(notice);
        added = true;
    }
    // Sorting moves the elements, so pointers into the list do not stay valid across a reply.
    if (added) std::ranges::stable_sort(ayGameLED, std::ranges::greater{}, &NoticeInfo::id);
}

}  // namespace zindora::notices
