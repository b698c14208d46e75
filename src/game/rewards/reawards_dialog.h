#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "framework/extend/array_extend.h"
#include "game/rewards/reward_type.h"

namespace zindora {
class MButton;
}

namespace zindora::rewards {

class RewardItem;

/// The earlier reward dialog, with nine cell slots laid out by hand for one to eight rows. Unlike
/// the common one it grants nothing when it opens: its caller has granted the rows and passes what
/// the player held before, and the dialog only doubles the rows for an ad and runs the counters.
class ReawardsDialog : public DialogBase {
public:
    static void Declare(Declaration<ReawardsDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/ReawardsDialog";
    static constexpr int kSlots = 9;

    struct rewInfo {
        bool isVipReward = false;
        int propId = 0;
        int value = 0;
    };

    /// Where cell k of n goes: the row anchor (0 the single row, 1 the upper, 2 the lower) and its
    /// offset in cell widths. Empty for 0 or more than 8 cells, which stay where the slots stand.
    [[nodiscard]] static std::vector<std::pair<int, int>> CellPlaces(int n);

    Ref<Node> allItem;
    Ref<Node> allPos;
    Ref<MButton> adBtn;
    Ref<MButton> receiveBtn;
    Ref<MButton> adRecriveBtn;
    Ref<Node> chestParentTran;
    Ref<Node> textTitle;
    int itemWidth = 83;
    float DOLocalMoveTime = 0.3f;

    /// `iNums[i]` is what the player held of row i's kind before the caller granted it.
    void showView(RewardType type, const std::vector<int>& iNums, IntGrid rews,
                  REWARD_PLACE place = REWARD_PLACE::None, bool isShowExeAdIcon = false,
                  std::string s_sign = {}, std::string skinName = {});
    void SetChestSkin(std::string skinName) { _skinName = std::move(skinName); }
    void SetComplete(Callback<bool> callback) { _cback = std::move(callback); }
    [[nodiscard]] const std::vector<rewInfo>& Rews() const { return _rews; }
    [[nodiscard]] int DrawnSlots() const { return _drawn; }

    void _ordinary();
    void _ad();

private:
    void Opened();
    void MoveCells();
    void AdAnswered(std::string result);
    void Receive(bool isAd);

    std::vector<Ref<RewardItem>> _allItems;
    std::vector<rewInfo> _rews;
    std::vector<int> _iNums;
    REWARD_PLACE _place = REWARD_PLACE::None;
    RewardType _type = RewardType::None;
    std::string _skinName;
    std::string _sSign;
    Callback<bool> _cback;
    Ref<Node> _chest;
    int _drawn = 0;
    bool _received = false;
};

}  // namespace zindora::rewards
