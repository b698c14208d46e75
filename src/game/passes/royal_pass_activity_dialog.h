#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/extend/array_extend.h"
#include "game/popups/eject_item.h"
#include "game/store/store_types.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::passes {

class RoyalPassActivityScroll;

/// The main pass's dialog: the grade, the points towards the next one, the season's time left, the
/// buy button and the track of rewards. It fills the bar from the grade the player saw last, one
/// level-up at a time, and scrolls the track along.
class RoyalPassActivityDialog : public DialogBase {
public:
    static void Declare(Declaration<RoyalPassActivityDialog>& declare);

    Ref<Label> timeTex;
    Ref<Node> finishValueObj;
    Ref<Label> progressTex;
    Ref<Image> barImg;
    Ref<Node> lvStarObj;
    Ref<Label> lvTex;
    Ref<MButton> closeBtn;
    Ref<MButton> helpBtn;
    Ref<MButton> keyBtn;
    Ref<MButton> activateBtn;
    Ref<Node> activatedObj;
    Ref<RoyalPassActivityScroll> scroll;
    Ref<Node> maskObj;
    Callback<> closeCallback;

    void Show(std::string_view openType, int surTime);
    void ClickClose();
    void ClickHelp();
    void ClickActivate();
    /// Opens the offer of the pass on the top layer.
    static void OpenActivate();
    /// The progress text and bar for `cur` of `full` points; "Full" when a grade needs none.
    void SetProgress(float cur, int full);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void TimeChange(int seconds);
    void RefreshBuyState();
    void Upgrade(bool isUpgrade, bool isMoveScroll);
    void UpgradeDone();
    void FirstReady();
    void Bought(store::GiftType type);
    void HandOut();
    void OpenSuccess();
    void Received();
    void Refill();
    void ScrollStart();
    void ScrollDone();

    Tween delayTw;
    Tween risingExpTw;
    Sequence upgradeDelaySeq;
    bool _levelUp = false;
    bool _moveScroll = false;
    int _grade = 0;
    int _exp = 0;
    IntGrid _reward;
};

/// The main pass's entrance on the home page, with the season's time left. It asks the service for
/// the schedule on every refresh, retries a purchase post the service has not taken, and pops the
/// dialog up for a new season and while rewards wait or the season is in its grace phase.
class RoyalPassActivityEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<RoyalPassActivityEntrance>& declare);

    RoyalPassActivityEntrance() { functionType = FunctionType::RoyalPass; }

    Ref<Label> timeTex;
    Ref<Node> timeObj;
    Ref<Node> finishedWordObj;

    void Init() override;
    bool Eject() override;
    void ForceEject() override;
    void ClickEntrance();
    void ShowEndTime(int second);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Refresh();
    void Open(std::string_view openType);
    void Closed();
    void CountdownDone();

    Tween _timeTw;
    int _surTime = 0;
};

}  // namespace zindora::passes
