/*
 * Polls the service with an authorized GET, once at the start and then after each interval of a
 * looping sequence, and passes a successful answer to the dispatcher under CheckNewTeamBoardKey.
 * Tab changes pause and resume only the sequence, so the reply to a request already sent is still
 * delivered.
 */
#include "game/teams/red_dot_http_mgr.h"

#include "data/sync/data_manager.h"
#include "engine/tween/tweens.h"
#include "framework/bus/dispatcher_mgr.h"

namespace zindora::teams {
namespace {

constexpr const char* kDelayId = "CheckNewTeamBoard_Delay";

}  // namespace

ZINDORA_COMPONENT(RedDotHttpMgr);

void RedDotHttpMgr::Declare(Declaration<RedDotHttpMgr>& /*declare*/) {}

std::string RedDotHttpMgr::urlCheckNewTeamBoard() {
    return RequestMgr::ServerUrl() + "/team/CheckNewTeamBoard";
}

void RedDotHttpMgr::Created() {
    I = this;
}

void RedDotHttpMgr::Start() {
    CheckNewTeamBoard();
    delaySeq = Tweens::Get()
                   .NewSequence(Id())
                   .AppendInterval(kPollSeconds)
                   .AppendCallback({this, &RedDotHttpMgr::CheckNewTeamBoard})
                   .SetLoops(kForever);
    delaySeq.SetId(kDelayId);
    // A tab change may come before Start, when there is no sequence to pause yet; the flag carries
    // that pause over.
    if (bIsStopRefresh) delaySeq.Pause();
}

void RedDotHttpMgr::Destroyed() {
    delaySeq.Kill();
    if (I == this) I = nullptr;
}

void RedDotHttpMgr::CheckNewTeamBoard() {
    headers.clear();
    headers.push_back({"Authorization", "Bearer " + DataManager::I().Token()});
    const HttpRequestId sent =
        OwnHttpMgr::I().SendGet(urlCheckNewTeamBoard(), headers,
                                OwnHttpMgr::Done(this, &RedDotHttpMgr::Replied), CheckNewTeamBoardKey);
    if (sent.IsSet()) checkRedRequest = sent;
}

void RedDotHttpMgr::Replied(const HttpResult* resp) {
    checkRedRequest = {};
    if (resp == nullptr) return;
    const auto root = EnvelopeParse::Root<bool>(resp, CheckNewTeamBoardKey);
    // A failed poll emits nothing, so listeners keep what they last heard until a later one
    // succeeds.
    if (root.code != 1) return;
    if (root.data) {
        DispatcherMgr::Emit(CheckNewTeamBoardKey, *root.data);
    } else {
        DispatcherMgr::EmitNoValue(CheckNewTeamBoardKey);
    }
}

void RedDotHttpMgr::CheckChangeState(int tag) {
    if (tag == kTeamTab) {
        delaySeq.Pause();
        bIsStopRefresh = true;
    } else if (bIsStopRefresh) {
        // Only a pause made above is undone; moving between other tabs leaves the running sequence
        // alone.
        delaySeq.Play();
        bIsStopRefresh = false;
    }
}

}  // namespace zindora::teams
