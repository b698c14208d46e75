#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/design/activity_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/popups/eject_item.h"

namespace zindora {
class HorizontalLayout;
class MButton;
class SkelUIControl;
}  // namespace zindora

namespace zindora::rewards {
class OrdinaryRewardItem;
}

namespace zindora::calendar {

/// The daily gift chest: a closed chest under a title; a tap bursts it open and its rewards fan
/// out above it, then the player takes them. There is no close button: the chest is left by
/// taking what it holds.
class SignBoardDialog : public DialogBase {
public:
    static constexpr std::string_view kTemplate = "Templates/Activity/SignBoard/SignBoardDialog";
    /// Where the rewards and the chest stand before and after the chest opens.
    static constexpr float kItemsClosedY = -75.0f;
    static constexpr float kItemsOpenY = 261.0f;
    static constexpr float kItemsClosedSpacing = -135.0f;
    static constexpr float kItemsOpenSpacing = 15.0f;
    static constexpr float kChestClosedY = 13.0f;
    static constexpr float kChestOpenY = -59.0f;

    static void Declare(Declaration<SignBoardDialog>& declare);

    Ref<Node> openBtnObj;
    Ref<Node> titleObj;
    Ref<MButton> receiveBtn;
    Ref<Node> receiveBtnObj;
    Ref<Node> describeObj;
    Ref<Node> decorativeTran;
    Ref<SkelUIControl> chestAnim;
    Ref<Node> itemsTran;
    Ref<HorizontalLayout> itemsHorizontalLayout;
    std::vector<Ref<rewards::OrdinaryRewardItem>> items;
    Callback<> CloseCallback;

    /// Draws today's reward, lays the closed chest out and opens the dialog.
    void Show();
    void ClickOpen();
    void ClickReceive();

    /// A slot's count: unlimited energy in minutes reads "45m", "2h" or "1h30m".
    [[nodiscard]] static std::string ValueText(int propId, int count);

protected:
    void Destroyed() override;

private:
    void Place(Node* node, float y, float scale) const;
    void Opened();

    const cfgSignBoardReward* _cfg = nullptr;
    Sequence _seq;
    bool _received = false;
};

/// The sign board's place in the home screen's pop-up queue; it has no icon of its own.
class SignBoardEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<SignBoardEntrance>& declare);

    SignBoardEntrance() { functionType = FunctionType::SignBoard; }

    void Init() override {}
    /// Pops the chest up when it is due and the table has a reward to give.
    bool Eject() override;
};

}  // namespace zindora::calendar
