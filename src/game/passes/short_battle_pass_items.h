#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/passes/royal_pass_activity_reward_tip.h"
#include "game/passes/short_battle_pass_mgr.h"

namespace zindora {
class Image;
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::passes {

/// The short pass's reward bubble: the main pass's tip in the short pass's own dress.
class ShortBattlePassRewardTip : public RoyalPassActivityRewardTip {
public:
    static constexpr std::string_view kShortTemplate =
        "Templates/Activity/ShortBattlePass/ShortBattlePassRewardTip";
    static constexpr float kYOffset = -50.0f;
    static constexpr float kXOffset = 30.0f;

    static void Declare(Declaration<ShortBattlePassRewardTip>& declare);
    /// A tip on the top layer with the reward cells' offsets.
    static ShortBattlePassRewardTip& CreateShort();
};

/// The base of the pass list's rows: the entry it shows and how many grade rows the list holds.
class ShortBattlePassItem : public Component {
public:
    static void Declare(Declaration<ShortBattlePassItem>& declare);

    float height = 0.0f;
    ShortPassRewardInfo Info;
    int OrdinaryRewardsNum = 0;

    virtual void Init(int ordinaryRewardsNum, const ShortPassRewardInfo& info);
};

/// The list's header: what the two tracks are.
class ShortBattlePassTitleItem : public ShortBattlePassItem {
public:
    static void Declare(Declaration<ShortBattlePassTitleItem>& declare);
};

/// One side of a grade row: the free reward or the paid one, claimed in place once the grade is
/// reached (the paid one once the track is bought). A chest stands for a reward of several rows.
class ShortBattlePassOrdinaryItemRewardUI : public Component {
public:
    static void Declare(Declaration<ShortBattlePassOrdinaryItemRewardUI>& declare);

    bool isFree = true;
    Ref<Node> rewardObj;
    Ref<Image> iconImg;
    Ref<Label> numTex;
    Ref<MButton> receiveBtn;
    Ref<Node> hookObj;
    Ref<Node> lockObj;
    Ref<Image> chestImg;

    void Init(const ShortPassRewardInfo& info);
    void Click();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Unlock();
    void Received(bool isAd);
    [[nodiscard]] const IntGrid& Reward() const;

    ShortPassRewardInfo _info;
    bool _isReceived = false;
    bool _isCanReceive = false;
    bool _isHasChest = false;
    int _chestName = -1;
};

/// A grade row: its grade badge, the progress line at the player's grade, and the two sides.
class ShortBattlePassOrdinaryItem : public ShortBattlePassItem {
public:
    static void Declare(Declaration<ShortBattlePassOrdinaryItem>& declare);

    std::vector<Ref<ShortBattlePassOrdinaryItemRewardUI>> rewardUI;
    Ref<Label> yellowGradeTex;
    Ref<Node> yellowGradeObj;
    Ref<Label> blueGradeTex;
    Ref<Node> blueGradeObj;
    Ref<Node> lineObj;

    void Init(int ordinaryRewardsNum, const ShortPassRewardInfo& info) override;
};

/// A chest of the paid track alone, opened once its grade is reached and the track bought.
class ShortBattlePassSpecialItem : public ShortBattlePassItem {
public:
    static void Declare(Declaration<ShortBattlePassSpecialItem>& declare);

    Ref<Node> hookObj;
    Ref<Node> lockObj;
    Ref<Node> receiveButtonObj;
    Ref<MButton> button;

    void Init(int ordinaryRewardsNum, const ShortPassRewardInfo& info) override;
    void Click();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Unlock();
    void Received(bool isAd);
    void Redraw();

    bool _isReceived = false;
    bool _isCanReceive = false;
};

/// The dialog's list of the rows: a header, the grade rows and the special chests, each
/// made from its own template and reused as the list scrolls.
class ShortBattlePassScroll : public Component {
public:
    static void Declare(Declaration<ShortBattlePassScroll>& declare);
    static constexpr float kScrollSeconds = 1.0f;

    Ref<ListView> list;

    void RefreshItems(const std::vector<ShortPassRewardInfo>& infos);
    /// Every entry as bought.
    void Unlock();
    /// The entry the list glides to: the first claimable one, else the row after the grade.
    [[nodiscard]] static int TargetIndex(const std::vector<ShortPassRewardInfo>& infos, int grade);

protected:
    void Created() override;

private:
    void BindRow(Node& row, int index);

    std::vector<ShortPassRewardInfo> _infos;
    int _ordinaryRewardsNumber = 0;
};

}  // namespace zindora::passes
