#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "game/notices/notice_info.h"
#include "services/http/own_http_mgr.h"

namespace zindora::notices {

/// The client of the notice service and the run's memory of its notices: the newest login notice and
/// every marquee notice received, each with its shown flag. It asks once the server clock is synced
/// and again at each level's set-up; nothing is kept past the run, so a new start shows the login
/// notice again. One instance, on a scene object of its own that outlives scene changes.
class NoticeHttpMgr : public HttpMgrBase {
public:
    static constexpr std::string_view GET_NOTICES = "Http_GetNotices";
    static constexpr std::string_view kPath = "/notice/api/v1/app/appGetNotice";

    [[nodiscard]] static NoticeHttpMgr& I();
    [[nodiscard]] static bool Exists() { return static_cast<bool>(_instance); }

    /// Marquee notices received in this run, newest first. Shown ones stay, so that a repeat in a
    /// later reply is known and not scrolled again.
    std::vector<NoticeInfo> ayGameLED;
    /// The login notice to pop up; `std::nullopt` until one arrives.
    std::optional<NoticeInfo> pNoticeInfo;

    /// Nothing until the server clock is synced, and nothing while a request is in flight.
    void RequestNotice();
    /// Takes a reply: the notice service's success is code 0.
    void SetNotices(const ServerDataListRoot<NoticeInfo>& envelope);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Completed(const HttpResult* resp);
    void TakeLogin(std::span<const NoticeInfo> notices);
    void TakeGameLED(std::span<const NoticeInfo> notices);

    static inline Ref<NoticeHttpMgr> _instance;
};

}  // namespace zindora::notices
