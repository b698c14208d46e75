#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "engine/net/http_result.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "services/http/own_http_mgr.h"

namespace zindora::teams {

/// Asks the team service every ten seconds whether the board holds entries the player has not
/// seen, and tells the home tab bar, which lights the Team tab's red dot. While the Team tab is
/// open the board polls itself, so this poll pauses there and goes on where it stood afterwards.
class RedDotHttpMgr : public HttpMgrBase {
public:
    static void Declare(Declaration<RedDotHttpMgr>& declare);

    static constexpr const char* CheckNewTeamBoardKey = "CHECK_NEW_TEAMBOARD";
    static constexpr float kPollSeconds = 10.0f;
    static constexpr int kTeamTab = 4;

    static inline Ref<RedDotHttpMgr> I;

    Sequence delaySeq;
    /// The request in flight; unset once its reply came.
    HttpRequestId checkRedRequest{};
    bool bIsStopRefresh = false;

    [[nodiscard]] static std::string urlCheckNewTeamBoard();

    void CheckNewTeamBoard();
    /// The tab bar reports each tab chosen.
    void CheckChangeState(int tag);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void Replied(const HttpResult* resp);
};

}  // namespace zindora::teams
