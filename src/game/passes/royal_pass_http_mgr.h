#pragma once

#include <string>

#include "engine/net/http_result.h"
#include "framework/singletons/singleton_mono.h"
#include "services/http/own_http_mgr.h"

namespace zindora::passes {

/// The main pass's client of the game service: it asks for the season's schedule, which the pass's
/// manager applies, and posts the purchase to the player's team board, where each mate claims a
/// coin share once. It lives for the whole run, so a reply that comes after the home page has gone
/// still counts.
class RoyalPassHttpMgr : public SingletonMono<RoyalPassHttpMgr> {
public:
    static constexpr const char* kGetActivityKey = "RoyalPassHttp_GetActivity";
    static constexpr const char* kSendTeamRewardKey = "RoyalPassHttp_SendTeamReward";
    static constexpr const char* kPostType = "RoyalPassActivity";
    static constexpr const char* kPostContent = "I got the Tovlar Pass!";
    static constexpr const char* kPostExtension = "{'1':'RoyalPassActivity_Send_Team_Reward'}";

    [[nodiscard]] static RoyalPassHttpMgr& I() { return Instance(); }

    void GetActivity();
    /// Posts the purchase once the pass is bought and no post has gone through yet; the request's key
    /// keeps a second one from going out while the first is under way.
    void SendTeamReward();

    /// The post's body, its keys in the order the service reads them.
    [[nodiscard]] static std::string TeamRewardBody();

private:
    void ActivityReplied(const HttpResult* resp);
    void TeamRewardReplied(const HttpResult* resp);
};

}  // namespace zindora::passes
