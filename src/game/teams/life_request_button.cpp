/*
 * Drives the ask button through a chain of service queries. Init asks for the running request
 * first; its reply either starts a countdown or passes on to the query for waiting lives, and that
 * reply makes the button ready. Replies arrive as dispatcher events, so the handlers joined in
 * Created do the work and must leave in Destroyed. The end of a countdown, an accepted ask and the
 * closing of the mail box all lead back to the first query.
 */
#include "game/teams/life_request_button.h"

#include <cstdint>
#include <limits>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/core/rounding.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/countdown_text.h"
#include "framework/logging/logs.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/mail/mails_dialog.h"
#include "game/rewards/global_messages.h"
#include "game/teams/life_energy_mail.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/team_board.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::teams {
namespace {

constexpr std::string_view kNoReply = "Language55";
constexpr std::string_view kRefused = "Language243";
constexpr float kMaskIconAfter = 1.0f;

}  // namespace

ZINDORA_COMPONENT(RequestEnergyBtn);

void RequestEnergyBtn::Declare(Declaration<RequestEnergyBtn>& declare) {
    declare.Field("askBtn", &RequestEnergyBtn::askBtn);
    declare.Field("canAskObj", &RequestEnergyBtn::canAskObj);
    declare.Field("noCanAskObj", &RequestEnergyBtn::noCanAskObj);
    declare.Field("timeTex", &RequestEnergyBtn::timeTex);
    declare.Handler("OnClickAsk", &RequestEnergyBtn::OnClickAsk);
}

void RequestEnergyBtn::Created() {
    DispatcherMgr::On(TeamHttpMgr::GETLASTREQUESTINGENERGYKEY, this, &RequestEnergyBtn::RunningReply);
    DispatcherMgr::On(ShareHttpMgr::GETENERGYKEY, this, &RequestEnergyBtn::LivesReply);
    DispatcherMgr::On(TeamHttpMgr::ASKENERGYKEY, this, &RequestEnergyBtn::AskReply);
    // Lives may have been collected in the mail box, so its closing starts the whole chain again.
    DispatcherMgr::On(mail::MailsDialog::CloseDialogEventKey, this, &RequestEnergyBtn::Init);
}

// The board shows the button with itself; a request it accepts goes onto the board at once.
void RequestEnergyBtn::Start() {
    // A callback set before this point is kept; the board is only the default.
    if (auto* board = GetNode().GetComponentInParent<TeamBoard>(); board != nullptr && !onAskEnergySuccess)
        onAskEnergySuccess = {board, &TeamBoard::AddOneAskEnergyData};
    Init();
}

void RequestEnergyBtn::Destroyed() {
    DispatcherMgr::Off(TeamHttpMgr::GETLASTREQUESTINGENERGYKEY, this, &RequestEnergyBtn::RunningReply);
    DispatcherMgr::Off(ShareHttpMgr::GETENERGYKEY, this, &RequestEnergyBtn::LivesReply);
    DispatcherMgr::Off(TeamHttpMgr::ASKENERGYKEY, this, &RequestEnergyBtn::AskReply);
    DispatcherMgr::Off(mail::MailsDialog::CloseDialogEventKey, this, &RequestEnergyBtn::Init);
    // The tweens call back into this component, so they must not outlive it.
    requestingTw.Kill();
    energyTw.Kill();
    countdownTw.Kill();
}

// Waiting and Ready show the same object and differ only in whether the button takes a tap;
// CountingDown swaps in the object for the time left.
void RequestEnergyBtn::SetLook(Look look) {
    if (askBtn) askBtn->SetInteractable(look == Look::Ready);
    if (canAskObj) canAskObj->SetActive(look != Look::CountingDown);
    if (noCanAskObj) noCanAskObj->SetActive(look == Look::CountingDown);
}

void RequestEnergyBtn::Init() {
    // An old countdown would go on writing its text and ask again at its end while the new query
    // runs.
    countdownTw.Kill();
    SetLook(Look::Waiting);
    isJumpReceiveEnergyPage = false;
    RequestRunning();
}

void RequestEnergyBtn::RequestRunning() {
    TeamHttpMgr::I().GetLastRequestingEnergy<ApplyEnergyInfo>();
}

void RequestEnergyBtn::RequestLives() {
    TeamHttpMgr::I().GetEnergy<EnergysInfo>(ShareHttpMgr::GETENERGYKEY);
}

void RequestEnergyBtn::RunningReply(const ServerDataRoot<ApplyEnergyInfo>& root) {
    if (root.code != 1) {
        // The pending retry is dropped first, so that failures in a row never leave two timers
        // asking.
        requestingTw.Kill();
        requestingTw = TweenMgr::DelayCall(kRetrySeconds, {this, &RequestEnergyBtn::RequestRunning});
        requestingTw.SetId("RequestEnergyBtn_Requesting");
        return;
    }
    if (!root.data) {
        RequestLives();
        return;
    }
    // Ticks become seconds: 37,250,000,000 ticks are 3,725 seconds. A negative span means the
    // request is already over.
    const double seconds = TimeSpan(root.data->endTimeSpan).TotalSeconds();
    if (seconds < 0) {
        RequestLives();
        return;
    }
    const auto whole = RoundToInt64(seconds);
    // The countdown takes an `int`, while 64-bit ticks can hold far more seconds than
    // 2,147,483,647. Such a span is logged and treated as no running request.
    if (!whole || *whole > std::numeric_limits<std::int32_t>::max()) {
        Logs::Common().Error("ask btn time error. ENDTIMESPAN: {0}", root.data->endTimeSpan);
        RequestLives();
        return;
    }
    // A rest that rounds to nothing, such as 0.4 seconds, would make a countdown of no length, so
    // the lives are asked for instead.
    if (*whole == 0) {
        RequestLives();
        return;
    }
    SetLook(Look::CountingDown);
    StartCountdown(static_cast<int>(*whole));
}

std::string RequestEnergyBtn::CountdownText(int seconds) {
    return zindora::CountdownText(seconds);
}

void RequestEnergyBtn::StartCountdown(int seconds) {
    countdownTw.Kill();
    if (timeTex) timeTex->SetText(CountdownText(seconds));
    // The callback holds its own reference to the label and looks it up on each step, so a label
    // that is gone is skipped.
    Ref<Label> text = timeTex;
    // The length in seconds equals the starting number, so with linear ease the value falls by one
    // per second.
    countdownTw = TweenMgr::NumberTo(static_cast<float>(seconds), seconds, 0, [text](int value) {
        if (Label* label = text.Get()) label->SetText(CountdownText(value));
    });
    // The end is not trusted to the local clock: the service is asked again and decides what comes
    // next.
    countdownTw.SetEase(Ease::Linear).OnComplete({this, &RequestEnergyBtn::RequestRunning});
}

void RequestEnergyBtn::LivesReply(const ServerDataListRoot<EnergysInfo>& root) {
    if (root.code != 1) {
        energyTw.Kill();
        energyTw = TweenMgr::DelayCall(kRetrySeconds, {this, &RequestEnergyBtn::RequestLives});
        energyTw.SetId("RequestEnergyBtn_Energy");
        return;
    }
    SetLook(Look::Ready);
    if (root.data.empty()) return;
    // Decides what the next tap does: with at least one life waiting, OnClickAsk opens the mail
    // box and sends no request.
    isJumpReceiveEnergyPage = !root.data.front().Lives.empty();
    teams::EnergyMail::AnalysisEnergy(root.data.front().Lives);
}

void RequestEnergyBtn::OnClickAsk() {
    if (isJumpReceiveEnergyPage) {
        mail::MailsDialog::Create("Click");
        return;
    }
    // The mask stays up until AskReply hides it, whatever the reply's code.
    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(kMaskIconAfter, true);
    TeamHttpMgr::I().AskEnergy();
}

void RequestEnergyBtn::AskReply(const ServerDataRootBase& root) {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
    if (root.code != 1) {
        Global::ShowMsgTip(root.code == -1 ? kNoReply : kRefused);
        return;
    }
    // Only with a team known: the board may be open before the team was cached.
    if (const auto& team = TeamDataMgr::I().MyTeamInfo()) LogEvent::TeamLifeRequest(team->id);
    // The button is locked until the service reports the new request, whose reply starts the
    // countdown.
    SetLook(Look::Waiting);
    RequestRunning();
    onAskEnergySuccess();
}

}  // namespace zindora::teams
