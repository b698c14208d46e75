#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/play/game_status.h"
#include "game/store/store_types.h"

namespace zindora {

class Image;
class MButton;

}  // namespace zindora

namespace zindora::lucky_prize {

class LuckyPrizeScrollView;

/// One block of the board: face down on its stack until it reaches the tray, where it shows its
/// kind. Only the front block of a stack can be taken.
class LuckyPrizeGameBlockItem {
public:
    LuckyPrizeGameBlockItem(Node& root, int index);

    void Initialized(bool show, const std::string& sprite, int kind);
    /// The kind's own picture.
    void SetIcon();
    void Eliminate();

    Ref<Node> tfRoot;
    Ref<Image> imgIcon;
    Ref<Node> tfMask;
    int nKind = 0;
    int nIndex = 0;
    bool IsActive = false;

    /// "Activity/Textures/1" and the kind in two digits.
    [[nodiscard]] static std::string KindSprite(int kind);
};

/// A place in the tray: where its block stands, and where the block will be once its moves end.
struct SlotItem {
    int index = 0;
    Vec3 point{};
    LuckyPrizeGameBlockItem* block = nullptr;
    Vec3 endPos{};
};

/// The three stacks of three blocks.
class LuckyPrizeGameContent {
public:
    LuckyPrizeGameContent(Node& parent, std::function<void(LuckyPrizeGameBlockItem&)> callback);

    /// Deals the kinds onto the stacks, face down, with the three front blocks free to take.
    void RefreshItem(const std::vector<int>& kinds);
    [[nodiscard]] LuckyPrizeGameBlockItem* Item(int index);

    Ref<Node> tfRoot;
    int GroupCount = 0;

private:
    Ref<Node> _tfItemTemplate;
    std::string _spOrigin;
    Vec3 _v3OriginPosition{};
    Vec2 _itemSize{};
    std::vector<LuckyPrizeGameBlockItem> _ayItems;
};

class LuckyPrizeGameControl;

/// The tray of four: a block lands next to those of its kind, and three alike side by side vanish.
class LuckyPrizeGamePanel {
public:
    LuckyPrizeGamePanel(Node& parent, LuckyPrizeGameControl& control);

    void Clear();
    /// False, leaving the block on the board, when the tray is full.
    bool AddBlock(LuckyPrizeGameBlockItem& block);
    /// The kinds in the slots, left to right; 0 for an empty one.
    [[nodiscard]] std::array<int, 4> Kinds() const;

    Ref<Node> tfRoot;

private:
    void MoveSlotToRightOnce(int target);
    void MoveBlockToSlot(SlotItem& slot);
    void MoveSlotToSlotOne(SlotItem& slot);
    void Pack();

    std::array<SlotItem, 4> _aySlot{};
    LuckyPrizeGameControl* _pGameCtrl = nullptr;
};

/// One challenge of the ladder: deals the step's board, takes taps, judges the tray and shows the
/// step's prize on a win; a lost tray deals the same board again.
class LuckyPrizeGameControl {
public:
    LuckyPrizeGameControl(Node& root, Node& rewardRoot, LuckyPrizeScrollView* scrollView,
                          const Object& owner);
    ~LuckyPrizeGameControl();
    LuckyPrizeGameControl(const LuckyPrizeGameControl&) = delete;
    LuckyPrizeGameControl& operator=(const LuckyPrizeGameControl&) = delete;

    void RefreshData();
    void Destructor();
    void ClickBtnVictory();
    void SetGameStatus(GameStatus status);
    /// A triple left the tray; the last one wins.
    void GroupCleared();
    void OnBought();

    [[nodiscard]] GameStatus Status() const { return kGameStatus; }
    [[nodiscard]] LuckyPrizeGamePanel& Panel() { return *_pPanel; }
    [[nodiscard]] LuckyPrizeGameContent& Content() { return *_pContent; }
    [[nodiscard]] const Object& Owner() const { return *_owner; }

private:
    void ClickBtnItem(LuckyPrizeGameBlockItem& block);
    void ShowPrize();
    void NextGameOne();

    Ref<Node> tfRoot;
    Ref<Node> tfRewardClaim;
    Ref<Node> tfRewardPay;
    std::unique_ptr<LuckyPrizeGameContent> _pContent;
    std::unique_ptr<LuckyPrizeGamePanel> _pPanel;
    GameStatus kGameStatus = GameStatus::None;
    Ref<LuckyPrizeScrollView> _pScroll;
    const Object* _owner = nullptr;
    Callback<store::GiftType> _onBought;
    bool _subscribed = false;
};

}  // namespace zindora::lucky_prize
