#pragma once

#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/calendar/recharge_activity_mgr.h"
#include "game/popups/eject_item.h"

namespace zindora {
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::rewards {
class OrdinaryRewardItem;
}

namespace zindora::calendar {

/// One tier of the spending rewards: what it takes, what it gives, and a button that collects it
/// once reached or leads to the shop while it is still ahead.
class RechargeRewardItem : public Component {
public:
    static void Declare(Declaration<RechargeRewardItem>& declare);

    Ref<Label> conditionValueTex;
    Ref<Label> differenceValueTex;
    Ref<Label> buttonValueTex;
    Ref<MButton> button;
    Ref<Node> receivedObj;
    Ref<Node> notReceivedObj;
    Ref<Node> rightObj;
    std::vector<Ref<rewards::OrdinaryRewardItem>> receivedItems;
    std::vector<Ref<rewards::OrdinaryRewardItem>> notReceivedItems;

    void SetInfo(const RewardInfo& info);
    void ClickButton();

private:
    void Redraw();

    RewardInfo _info;
};

/// The spending rewards' dialog: the amount spent, the time left and the tiers in a list.
class RechargeActivityDialog : public DialogBase {
public:
    static constexpr std::string_view kTemplate = "Templates/Activity/Recharge/RechargeActivityDialog";
    /// `CloseCallback`'s argument: closed by its button, or left for the shop.
    static constexpr int kClosed = 1;
    static constexpr int kToStore = 2;

    static void Declare(Declaration<RechargeActivityDialog>& declare);

    Ref<Label> titleValueTex;
    Ref<Label> countdownTex;
    Ref<ListView> scroll;
    Callback<int> CloseCallback;

    void Show(int surTime);
    void ClickClose();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Countdown(int seconds);
    void JumpStore();
    void Refill();
    void BindRow(Node& row, int index);

    std::vector<RewardInfo> _infos;
};

/// The spending rewards' entrance on the home page, with the time left under it; shown only while
/// the window runs. It pops the dialog up while a reached tier waits.
class RechargeActivityEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<RechargeActivityEntrance>& declare);

    RechargeActivityEntrance() { functionType = FunctionType::Recharge; }

    Ref<Label> countdownTex;

    void Init() override;
    bool Eject() override;
    void Click();

protected:
    void Destroyed() override;

private:
    void Open();
    void Closed(int how);

    int _surTime = 0;
    Tween _countdown;
};

}  // namespace zindora::calendar
