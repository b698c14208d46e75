#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/passes/royal_pass_activity_mgr.h"

namespace zindora {
class Image;
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::passes {

/// A row of the pass's track; each kind of row fills itself from its entry.
class RoyalPassActivityItem : public Component {
public:
    static void Declare(Declaration<RoyalPassActivityItem>& declare);

    float height = -1.0f;
    RoyalPassActivityRewardInfo info;
    int ordinaryRewardsNum = 0;

    virtual void Init(int ordinaryRewards, const RoyalPassActivityRewardInfo& entry);
};

/// The heading above the grades: the free track on the left, the paid one on the right.
class RoyalPassActivityTitleItem : public RoyalPassActivityItem {
public:
    static void Declare(Declaration<RoyalPassActivityTitleItem>& declare);
};

/// One cell of a grade's row: the free reward or the paid one, locked, claimable or taken. The
/// paid cell of grade 0 stands for the activation reward and opens the offer.
class RoyalPassActivityOrdinaryItemRewardUI : public Component {
public:
    static void Declare(Declaration<RoyalPassActivityOrdinaryItemRewardUI>& declare);

    bool isFree = true;
    Ref<Node> paidRewardsObj;
    Ref<Image> medalImg;
    Ref<Label> energyUpLimitText;
    Ref<Image> rewardBoxImg;
    Ref<Node> rewardObj;
    Ref<Image> iconImg;
    Ref<Label> numTex;
    Ref<Image> chestImg;
    std::string coinSprite;
    Ref<MButton> receiveBtn;
    Ref<Node> hookObj;
    Ref<Node> lockAnim;

    RoyalPassActivityRewardInfo info;
    bool isReceived = false;
    bool isCanReceive = false;
    bool isHasChest = false;
    int chestIcon = -1;

    void Init(const RoyalPassActivityRewardInfo& entry);
    void ClickCell();

protected:
    void Created() override;
    void Destroyed() override;

private:
    [[nodiscard]] const IntGrid& Reward() const;
    void Redraw();
    void Unlock();
    void Claimed(bool isAd);

    RewardState _claimed = RewardState::None;
};

/// A grade's row: its number, its free and paid cells, and the marker line that shows where the
/// player stands.
class RoyalPassActivityOrdinaryItem : public RoyalPassActivityItem {
public:
    static void Declare(Declaration<RoyalPassActivityOrdinaryItem>& declare);

    std::vector<Ref<RoyalPassActivityOrdinaryItemRewardUI>> rewardUI;
    Ref<Node> starObj;
    Ref<Label> lvTex;
    Ref<Image> gradeBgImg;
    std::vector<std::string> gradeBgSps;
    std::vector<Color> lvValueOutlineColor;
    std::vector<Color> lvValueShadowColor;
    Ref<Node> barAnim;
    Ref<Node> lineAnim;

    void Init(int ordinaryRewards, const RoyalPassActivityRewardInfo& entry) override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void ShowLine(int grade, bool play);
    void UpgradeFinish(int grade);
    void ScrollStartMove(int grade);
    void ScrollMoveFinish(bool play, int grade);
    void Reached(bool reached);
};

/// A paid-only extra at a grade.
class RoyalPassActivitySpecialItem : public RoyalPassActivityItem {
public:
    static void Declare(Declaration<RoyalPassActivitySpecialItem>& declare);

    Ref<Node> hookObj;
    Ref<MButton> receiveBtnObj;
    Ref<Node> lockAnim;
    Ref<Image> iconImg;
    Ref<Label> numTex;
    bool isReceived = false;
    bool isCanReceive = false;

    void Init(int ordinaryRewards, const RoyalPassActivityRewardInfo& entry) override;
    void ClickReceive();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Redraw();
    void Unlock();
    void Claimed(bool isAd);

    RewardState _claimed = RewardState::None;
};

/// The pass dialog's scrolling track: the heading, then a row per row of the reward table.
class RoyalPassActivityScroll : public Component {
public:
    static void Declare(Declaration<RoyalPassActivityScroll>& declare);

    /// Row kinds, in the order of the list's templates.
    static constexpr int kTitle = 0;
    static constexpr int kOrdinary = 1;
    static constexpr int kSpecial = 2;

    Ref<ListView> list;
    std::vector<RoyalPassActivityRewardInfo> infos;
    int ordinaryRewardsNum = 0;
    bool isInit = false;
    bool isFirst = true;
    Callback<> firstReadyFinishCallback;

    void RefreshItems(std::vector<RoyalPassActivityRewardInfo> entries);
    /// Brings the row after the player's saved grade to the top, over `time` seconds.
    void MoveTo(float time);
    /// The row index `MoveTo` brings to the top.
    [[nodiscard]] static int MoveIndex(int curGrade, int ordinaryRewards);

protected:
    void Created() override;
    void Start() override;
    void Update() override;

private:
    void BindRow(Node& row, int index);
    void Rebuild();

    bool _pending = false;
};

}  // namespace zindora::passes
