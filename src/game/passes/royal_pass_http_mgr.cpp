/*
 * Asks the game service for the pass's schedule and posts a purchase to the team board. Both
 * requests carry the player's token, and their replies come back to a method here that passes the
 * result to the pass's manager. The manager's state decides whether a post goes out at all.
 */
#include "game/passes/royal_pass_http_mgr.h"

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "services/http/server_data_root.h"

namespace zindora::passes {
namespace {

// The token is read anew for each request, so a renewed one is picked up. The content type is
// added only where a JSON body goes along.
std::vector<HttpHeader> Headers(bool json) {
    std::vector<HttpHeader> headers{{"Authorization", "Bearer " + DataManager::I().Token()}};
    if (json) headers.push_back({"Content-Type", "application/json"});
    return headers;
}

}  // namespace

void RoyalPassHttpMgr::GetActivity() {
    OwnHttpMgr::I().SendGet(RequestMgr::ServerUrl() + "/team/GetPassActivity", Headers(false),
                            OwnHttpMgr::Done(this, &RoyalPassHttpMgr::ActivityReplied), kGetActivityKey);
}

void RoyalPassHttpMgr::ActivityReplied(const HttpResult* resp) {
    const auto root = EnvelopeParse::Root<RoyalPassActivityInfo>(resp, kGetActivityKey);
    // A failed or empty reply ends here and leaves the manager's schedule as it was.
    if (root.code != 1 || !root.data) return;
    RoyalPassActivityMgr::I().ActivityData(&*root.data);
}

std::string RoyalPassHttpMgr::TeamRewardBody() {
    Json body = Json::object();
    body["UserName"] = DB::Account->GetName();
    body["Medal"] = DB::User->Medal.Get();
    body["Type"] = kPostType;
    body["Content"] = kPostContent;
    body["Extension"] = kPostExtension;
    return JsonText(body);
}

void RoyalPassHttpMgr::SendTeamReward() {
    RoyalPassActivityMgr& mgr = RoyalPassActivityMgr::I();
    using State = RoyalPassActivityMgr::State;
    // Needs a finished purchase and no earlier successful post, so calling this repeatedly is
    // harmless.
    if (!mgr.JudgeHasState(State::PaidSuccess) || mgr.JudgeHasState(State::SentRewards)) return;
    OwnHttpMgr::I().SendPost(RequestMgr::ServerUrl() + "/team/CreateTeamBoard", Headers(true),
                             TeamRewardBody(), OwnHttpMgr::Done(this, &RoyalPassHttpMgr::TeamRewardReplied),
                             kSendTeamRewardKey);
}

void RoyalPassHttpMgr::TeamRewardReplied(const HttpResult* resp) {
    // Only a post the service took counts as sent; any other answer leaves it for the next arrival.
    const auto root = EnvelopeParse::Base(resp, kSendTeamRewardKey);
    if (root.code == 1) {
        RoyalPassActivityMgr::I().SendReward();
    } else {
        RoyalPassActivityMgr::I().SentRewardFail();
    }
}

}  // namespace zindora::passes
