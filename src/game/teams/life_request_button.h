#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/teams/life_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora

namespace zindora::teams {

/// The team board's button that asks the team for lives. While a request runs (the service sets
/// its end) it counts down; when lives are waiting it opens the mail box to collect them; otherwise
/// a tap asks. Failed queries try again every two seconds for as long as the board is open.
class RequestEnergyBtn : public Component {
public:
    static void Declare(Declaration<RequestEnergyBtn>& declare);
    static constexpr float kRetrySeconds = 2.0f;

    Ref<MButton> askBtn;
    Ref<Node> canAskObj;
    Ref<Node> noCanAskObj;
    Ref<Label> timeTex;
    /// The board's: the service accepted a new request.
    Callback<> onAskEnergySuccess;
    /// Lives are waiting, so a tap opens the mail box.
    bool isJumpReceiveEnergyPage = false;

    /// The waiting look, then the running request is asked for.
    void Init();
    void OnClickAsk();

    /// "01:02:05" for 3,725 seconds; hours run past 24.
    [[nodiscard]] static std::string CountdownText(int seconds);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    enum class Look { Waiting, CountingDown, Ready };

    void SetLook(Look look);
    void RequestRunning();
    void RequestLives();
    void RunningReply(const ServerDataRoot<ApplyEnergyInfo>& root);
    void LivesReply(const ServerDataListRoot<EnergysInfo>& root);
    void AskReply(const ServerDataRootBase& root);
    void StartCountdown(int seconds);

    Tween requestingTw;
    Tween energyTw;
    Tween countdownTw;
};

}  // namespace zindora::teams
