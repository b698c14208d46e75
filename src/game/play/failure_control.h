#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/timing/linear_trigger.h"

namespace zindora {

class Label;
class MButton;
class UiRect;

/// The dialog of a lost level, whether the time ran out or the tray filled up. It offers a revive
/// for a rewarded ad, within the day's allowance, or for coins at a price that climbs with each
/// coin revive in the same attempt; or a retry or going home, each of which costs a life.
class FailureControl : public DialogBase {
public:
    static void Declare(Declaration<FailureControl>& declare);
    static constexpr std::string_view kTemplate = "Templates/FailureDialog";
    [[nodiscard]] static FailureControl* instance() { return _instance.Get(); }

    /// On the top layer, for a time-out or a full tray.
    static FailureControl& Create(bool isTimeOut);

    Ref<UiRect> tfBackground;
    Ref<MButton> retryBtn;
    Ref<MButton> homeBtn;
    Ref<MButton> adBtn;
    Ref<Node> trfAdBtn;
    Ref<Node> trfBuyBtn;
    Ref<Node> trfPropBuyBtn;
    Ref<Label> goldTex2;
    Ref<Label> timeTex;
    Ref<Label> countdownTex;
    Ref<Label> adNumTex;
    Ref<Node> adNumBox;
    Ref<Node> TObj;
    Ref<Node> CObj;
    Ref<Node> activityInfoObj;
    Ref<Node> activityRoadToRichesObj;
    /// Where the passes' offers of their paid tracks stand, under the dialog.
    Ref<Node> bannerParent;

    bool isTimeOut = true;
    bool isShowAdBtn = true;

    void ClickAdRevive();
    void ClickGoldRevive();
    void ClickPropBuy();
    void CloseClick();
    void ClickGoHome();

    /// The price of the next coin revive.
    [[nodiscard]] static int RevivePrice();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void BuildPages();
    void ShowBanner();
    /// Whether an ad revive can be had now.
    bool EvaluateAdButton();
    void AdAnswered(std::string result);
    void Revive();
    void Resume();
    void Restart();

    static inline Ref<FailureControl> _instance;
    Callback<> func_restart;
    Tween countdownTw;
    Tween tweenDelayCallback;
    LinearTriggerOne pLinearTriggerOne;
    bool _done = false;
};

}  // namespace zindora
