#pragma once

#include <string_view>
#include <vector>

#include "data/design/activity_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/popups/eject_item.h"

namespace zindora {
class Label;
class MButton;
class SkelUIControl;
}  // namespace zindora

namespace zindora::rewards {
class OrdinaryRewardItem;
}

namespace zindora::calendar {

/// The returning player's welcome: a chest drops in and shines, a tap bursts it and the gift's
/// rewards fly out to their places, and the player takes them. Opening it also counts as the
/// day's daily chest.
class RecallDialog : public DialogBase {
public:
    static constexpr std::string_view kTemplate = "Templates/Activity/Recall/RecallDialog";

    static void Declare(Declaration<RecallDialog>& declare);

    Ref<SkelUIControl> chestAnim;
    Ref<Node> btnOpen;
    Ref<MButton> btnRecieve;
    Ref<Label> descTex;
    Ref<Node> tfReward;
    Ref<rewards::OrdinaryRewardItem> cellItem;
    Ref<Node> tfItemsRoot;
    std::vector<Ref<Node>> tfItems;
    Callback<> closeCallback;

    /// Shows the earned gear's gift; without its row the dialog goes at once and hands the turn on.
    void Show();
    void ClickBtnOpen();
    void ClickReceive();

protected:
    void Start() override;
    void Destroyed() override;

private:
    void ShowRewards();

    const cfgRecallReward* cfg = nullptr;
    Sequence twAnim;
};

/// The returning-player gift's place in the home screen's pop-up queue; it has no icon. Each
/// refresh counts the days away and stamps the visit.
class RecallEntrance : public popups::EjectItem {
public:
    static void Declare(Declaration<RecallEntrance>& declare);

    RecallEntrance() { functionType = FunctionType::Recall; }

    void Init() override;
    /// Pops the gift up while an earned gear with a reward waits; it takes the day's daily chest.
    bool Eject() override;
};

}  // namespace zindora::calendar
