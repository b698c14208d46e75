#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/extend/array_extend.h"
#include "game/rewards/reward_type.h"

namespace zindora {
class GridLayoutCenter;
class Group;
class MButton;
}  // namespace zindora

namespace zindora::rewards {

class RewardItem;

/// The one dialog through which the game hands out a reward list. It grants every row the moment
/// it is filled, so closing the game while it shows keeps the reward; it shows the rows as cells,
/// offers to double the plain rows for a rewarded ad, and lets the counters run up when the player
/// takes the reward. Opened only through `Global::CreateReward`, which calls `SetRewardPlace`,
/// `SetRewardType`, `SetInfo` and `Show` in that order.
class RewardUnifyDialog : public DialogBase {
public:
    static void Declare(Declaration<RewardUnifyDialog>& declare);

    /// One row as shown: the count held before the grant, and what was granted.
    struct RewInfo {
        int originalReward = 0;
        bool bVipReward = false;
        int propId = 0;
        int value = 0;
    };

    Ref<RewardItem> itemTemplate;
    Ref<GridLayoutCenter> pPropGridLayout;
    Ref<MButton> btnAds;
    Ref<MButton> btnSmallReceive;
    Ref<MButton> btnReceive;
    Ref<Node> tfChestParent;
    /// The picture of a reward that comes out of no chest; a chest takes its place.
    Ref<Node> heroGift;
    Ref<Group> canvasGroupBtn;
    Ref<Group> canvasGroupTitle;
    bool bForcedCloseAdsBtn = false;

    void SetRewardPlace(REWARD_PLACE place, std::string sign = {});
    void SetRewardType(RewardType type);
    /// Grants and lists the rows; VIP rows of `rewards` read positive afterwards.
    void SetInfo(IntGrid& rewards, bool bShowAdFreeIcon = false);
    void Show();
    RewardUnifyDialog& SetChestSkin(const std::string& skinName);
    /// Runs once the dialog has gone, with whether the ad was watched.
    void SetComplete(Callback<bool> callback) { _callback = std::move(callback); }
    /// Lets the counters run from what the player held before; `isAds` grants the plain rows again.
    void Receive(bool isAds = false);

    [[nodiscard]] const std::vector<RewInfo>& RewInfos() const { return _rewInfos; }
    [[nodiscard]] REWARD_PLACE Place() const { return _place; }
    [[nodiscard]] RewardType Type() const { return _type; }

    void ClickBtnReceive();
    void ClickBtnAdsReceive();

protected:
    void Created() override;
    void Destroyed() override;

    /// Builds the cells of the listed rows; a variant adds what it shows besides.
    virtual void InitItems();
    /// Brings the cells out of the middle, then the buttons; a variant adds its own pieces.
    virtual void PlayItemMoveAnimation();
    /// A card box of the quality: false when nothing is listed for it. Only the card-box variant
    /// opens boxes, so this one drops them.
    virtual bool GrantCardPack(int quality);
    void MoveCells();
    void RevealButtons();

    std::string _latch;
    std::string _animationId;
    std::vector<RewInfo> _rewInfos;
    std::string _sSign;

private:
    void LatchDone();
    void AdAnswered(std::string result);
    /// The cell that shows a row of `_rewInfos`, or null.
    [[nodiscard]] const Node* CellOf(std::size_t row) const;
    /// False when the row is not listed.
    bool Grant(int id, int count, RewInfo& info);

    Callback<bool> _callback;
    REWARD_PLACE _place = REWARD_PLACE::None;
    RewardType _type = RewardType::None;
    Ref<Node> _chest;
    bool _received = false;
};

}  // namespace zindora::rewards
