/*
 * Runs one round of a match-three tray game and pays out its step of the prize ladder. RefreshData
 * deals the nine kinds from LuckyPrizeMgr and opens play; a tap goes from the board's button
 * through ClickBtnItem to the tray's AddBlock, which seats the block and judges the tray. The
 * outcome comes back through tween callbacks, as GroupCleared or SetGameStatus, once the block has
 * landed. A win shows the prize, and taking it leads to NextGameOne, which raises the saved step
 * index and deals again until the ladder ends.
 */
#include "game/lucky_prize/lucky_prize_game.h"

#include <algorithm>
#include <utility>

#include "data/design/data_cfg.h"
#include "data/design/store_rows.h"
#include "data/player/db.h"
#include "data/player/modules/bag.h"
#include "data/player/modules/other.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/string_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/lucky_prize/lucky_prize_mgr.h"
#include "game/lucky_prize/lucky_prize_scroll_view.h"
#include "game/rewards/global_rewards.h"
#include "game/store/iap_manager.h"
#include "game/store/store_types.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::lucky_prize {
namespace {

constexpr std::string_view kMoveId = "GameBlockMove";
constexpr float kFlySeconds = 0.4f;
constexpr float kShiftSeconds = 0.2f;
constexpr float kScaleSeconds = 0.2f;
constexpr float kStackGap = 15.0f;
constexpr float kDepthStep = 0.4f;
constexpr float kPurchaseWait = 30.0f;
constexpr std::string_view kPlace = "LuckyPacks";

// Turns a world point into one local to `space`. The w of 1 makes the inverse matrix apply its
// translation too; z is dropped to keep the block flat in the panel.
Vec3 Into(const Node& space, Vec3 world) {
    const Vec4 local = glm::inverse(space.WorldMatrix()) * Vec4(world, 1.0f);
    return {local.x, local.y, 0.0f};
}

// Moves the node by an offset and not to a target, since a block may be shifted while its earlier
// flight is still running. The lambdas test their Ref on each call, so a node destroyed midway is
// neither read nor written.
Tween MoveBy(const Object& owner, Node& node, Vec3 change, float seconds) {
    const Ref<Node> moved(node);
    Tween tween = Tweens::Get().By(
        owner.Id(), [moved] { return moved ? TweenMgr::PanelPosition(*moved) : Vec3{}; },
        [moved](Vec3 at) {
            if (Node* alive = moved.Get()) TweenMgr::SetPanelPosition(*alive, at);
        },
        change, seconds);
    tween.SetEase(Ease::OutQuad).SetId(kMoveId).SetTarget(node.Id());
    return tween;
}

// Null past either end. The saved index equals the number of steps once the ladder is finished,
// and ShowPrize and ClickBtnVictory then do nothing.
const cfgLuckyPrize* Step(int index) {
    const auto& steps = DataCfg::cfgLuckyPrizes;
    if (index < 0 || index >= static_cast<int>(steps.size())) return nullptr;
    return &steps[static_cast<std::size_t>(index)];
}

}  // namespace

// The block.

LuckyPrizeGameBlockItem::LuckyPrizeGameBlockItem(Node& root, int index) : tfRoot(root), nIndex(index) {
    if (Node* icon = root.Find("Icon")) imgIcon = icon->GetComponent<Image>();
    tfMask = root.Find("Mask");
}

// Kind 7 gives "Activity/Textures/107" and kind 12 gives "Activity/Textures/112".
std::string LuckyPrizeGameBlockItem::KindSprite(int kind) {
    return Format("Activity/Textures/1{0:D2}", kind);
}

// The mask is the opposite of `show`: a front block shows the picture passed in, and a covered one
// has its icon hidden and its mask on. The kind is stored now, but its own picture waits for
// SetIcon.
void LuckyPrizeGameBlockItem::Initialized(bool show, const std::string& sprite, int kind) {
    nKind = kind;
    IsActive = show;
    if (imgIcon) {
        imgIcon->GetNode().SetActive(show);
        imgIcon->SetSprite(sprite);
    }
    if (tfMask) tfMask->SetActive(!show);
}

void LuckyPrizeGameBlockItem::SetIcon() {
    if (imgIcon) {
        imgIcon->GetNode().SetActive(true);
        imgIcon->SetSprite(KindSprite(nKind));
    }
    if (tfMask) tfMask->SetActive(false);
}

void LuckyPrizeGameBlockItem::Eliminate() {
    IsActive = false;
    if (tfRoot) tfRoot->SetActive(false);
}

// The board.

LuckyPrizeGameContent::LuckyPrizeGameContent(Node& parent,
                                             std::function<void(LuckyPrizeGameBlockItem&)> callback) {
    // Without both nodes the board stays empty: RefreshItem places nothing and Item returns null.
    Node* root = parent.Find("ObjContent");
    Node* item = parent.Find("ObjItem");
    if (root == nullptr || item == nullptr) return;
    tfRoot = root;
    _tfItemTemplate = item;
    if (Node* icon = item->Find("Icon")) {
        if (auto* image = icon->GetComponent<Image>()) _spOrigin = image->SpritePath();
    }
    if (Node* marker = root->Find("Pos1")) {
        _v3OriginPosition = TweenMgr::PanelPosition(*marker);
        marker->SetActive(false);
        marker->Destroy();
    }
    if (auto* rect = item->GetComponent<UiRect>()) _itemSize = rect->Size();
    item->SetActive(false);
    // Filled here and not resized afterwards: the tray's slots keep pointers into this vector, and
    // a reallocation would leave them dangling.
    _ayItems.reserve(LuckyPrizeMgr::kBlocks);
    // One callback is shared by the nine buttons. Their handlers hold `this` and look the block up
    // by index, so the board must stay at one address, as the control's unique_ptr keeps it.
    auto shared = std::make_shared<std::function<void(LuckyPrizeGameBlockItem&)>>(std::move(callback));
    for (int i = 0; i < LuckyPrizeMgr::kBlocks; ++i) {
        Node& copy = Clone(*item, *root);
        copy.SetName(Format("Item{0}", i));
        copy.SetAsFirstSibling();
        copy.SetActive(true);
        _ayItems.emplace_back(copy, i);
    }
    for (int i = 0; i < LuckyPrizeMgr::kBlocks; ++i) {
        Node& copy = *_ayItems[static_cast<std::size_t>(i)].tfRoot;
        if (auto* button = copy.GetComponent<MButton>()) {
            button->onClick.Add({&copy, [this, i, shared](MButton& /*button*/) {
                                     (*shared)(_ayItems[static_cast<std::size_t>(i)]);
                                 }});
        }
    }
}

LuckyPrizeGameBlockItem* LuckyPrizeGameContent::Item(int index) {
    if (index < 0 || index >= static_cast<int>(_ayItems.size())) return nullptr;
    return &_ayItems[static_cast<std::size_t>(index)];
}

// Serves the first deal and the later ones, when blocks may be hidden or still under the tray, so
// parent, order, visibility, scale and place are all set again. Nine blocks make the three groups
// to clear.
void LuckyPrizeGameContent::RefreshItem(const std::vector<int>& kinds) {
    GroupCount = 3;
    if (!tfRoot) return;
    // Back to front, so that each stack's front block is drawn over the ones behind it.
    for (int i = static_cast<int>(_ayItems.size()) - 1; i >= 0; --i) {
        LuckyPrizeGameBlockItem& block = _ayItems[static_cast<std::size_t>(i)];
        Node* node = block.tfRoot.Get();
        if (node == nullptr) continue;
        // Index 5 is stack 1, depth 2: x grows by one item width plus 15, and y by 2 * 0.4 = 0.8
        // of an item height.
        const int stack = i / 3;
        const int depth = i % 3;
        if (node->Parent() != tfRoot.Get()) node->SetParent(*tfRoot, Keep::LocalPose);
        node->SetAsLastSibling();
        node->SetActive(true);
        node->SetLocalScale(Vec3(1.0f));
        TweenMgr::SetPanelPosition(
            *node, {_v3OriginPosition.x + static_cast<float>(stack) * (_itemSize.x + kStackGap),
                    _v3OriginPosition.y + static_cast<float>(depth) * _itemSize.y * kDepthStep, 0.0f});
        const int kind = static_cast<std::size_t>(i) < kinds.size() ? kinds[static_cast<std::size_t>(i)] : 1;
        block.Initialized(depth == 0, _spOrigin, kind);
    }
}

// The tray.

LuckyPrizeGamePanel::LuckyPrizeGamePanel(Node& parent, LuckyPrizeGameControl& control)
    : _pGameCtrl(&control) {
    Node* root = parent.Find("ObjPanel");
    if (root == nullptr) return;
    tfRoot = root;
    for (int i = 0; i < 4 && i < root->ChildCount(); ++i) {
        SlotItem& slot = _aySlot[static_cast<std::size_t>(i)];
        slot.index = i;
        slot.point = TweenMgr::PanelPosition(root->Child(i));
        slot.endPos = slot.point;
    }
    for (int i = root->ChildCount() - 1; i >= 0; --i) root->Child(i).Destroy();
}

void LuckyPrizeGamePanel::Clear() {
    for (SlotItem& slot : _aySlot) {
        slot.block = nullptr;
        slot.endPos = slot.point;
    }
}

std::array<int, 4> LuckyPrizeGamePanel::Kinds() const {
    std::array<int, 4> kinds{};
    for (std::size_t i = 0; i < _aySlot.size(); ++i)
        kinds[i] = _aySlot[i].block ? _aySlot[i].block->nKind : 0;
    return kinds;
}

// Seats the block beside the rightmost one of its kind, or in the first empty slot when the kind
// is new. With A B in the tray, another A matches slot 0, so the target becomes 1, B shifts to
// slot 2 and the tray reads A A B. Slots fill from the left without gaps, so while one is free
// slot 3 is empty and the target stays within 3.
bool LuckyPrizeGamePanel::AddBlock(LuckyPrizeGameBlockItem& block) {
    int target = -1;
    for (const SlotItem& slot : _aySlot) {
        if (slot.block == nullptr) {
            target = slot.index;
            break;
        }
    }
    if (target < 0 || !tfRoot) return false;
    for (int i = 3; i >= 0; --i) {
        if (_aySlot[static_cast<std::size_t>(i)].block &&
            _aySlot[static_cast<std::size_t>(i)].block->nKind == block.nKind) {
            target = i + 1;
            MoveSlotToRightOnce(target);
            break;
        }
    }
    Node* node = block.tfRoot.Get();
    if (node == nullptr) return false;
    // Read before the parent changes: SetParent keeps the local pose, so the block would jump on
    // screen unless its old world position were converted into the tray's space.
    const Vec3 world = node->Position();
    node->SetParent(*tfRoot, Keep::LocalPose);
    TweenMgr::SetPanelPosition(*node, Into(*tfRoot, world));
    block.IsActive = false;
    SlotItem& slot = _aySlot[static_cast<std::size_t>(target)];
    slot.block = &block;
    block.SetIcon();
    MoveBlockToSlot(slot);
    return true;
}

// Works from the right, so that each block finds its neighbour slot empty. With slots 1 and 2
// taken and a target of 1, slot 2 moves to 3 first, then 1 to 2, which leaves 1 free.
void LuckyPrizeGamePanel::MoveSlotToRightOnce(int target) {
    for (int i = 2; i >= target; --i) {
        SlotItem& here = _aySlot[static_cast<std::size_t>(i)];
        SlotItem& right = _aySlot[static_cast<std::size_t>(i) + 1];
        if (right.block != nullptr) continue;
        std::swap(here.block, right.block);
        std::swap(here.endPos, right.endPos);
        MoveSlotToSlotOne(here);
        MoveSlotToSlotOne(right);
    }
}

// The offset starts at endPos, where the block's earlier moves will leave it, not where it is now.
// A block bound for x = 100 but still at 60, and now due at 200, gets +100 on top of the 40 still
// to go.
void LuckyPrizeGamePanel::MoveSlotToSlotOne(SlotItem& slot) {
    if (slot.block == nullptr || slot.endPos == slot.point) return;
    Node* node = slot.block->tfRoot.Get();
    if (node == nullptr || TweenMgr::PanelPosition(*node) == slot.point) {
        slot.endPos = slot.point;
        return;
    }
    MoveBy(_pGameCtrl->Owner(), *node, slot.point - slot.endPos, kShiftSeconds);
    slot.endPos = slot.point;
}

// Closes gaps in the slot data only. endPos travels with its block, so MoveSlotToSlotOne can later
// tell how far the node has to slide.
void LuckyPrizeGamePanel::Pack() {
    for (std::size_t i = 0; i < _aySlot.size(); ++i) {
        if (_aySlot[i].block != nullptr) continue;
        for (std::size_t j = i + 1; j < _aySlot.size(); ++j) {
            if (_aySlot[j].block == nullptr) continue;
            std::swap(_aySlot[i].block, _aySlot[j].block);
            std::swap(_aySlot[i].endPos, _aySlot[j].endPos);
            break;
        }
    }
}

void LuckyPrizeGamePanel::MoveBlockToSlot(SlotItem& slot) {
    Node* node = slot.block->tfRoot.Get();
    slot.endPos = slot.point;
    Tween flight =
        MoveBy(_pGameCtrl->Owner(), *node, slot.point - TweenMgr::PanelPosition(*node), kFlySeconds);
    // A run of three can start at slot 0 or slot 1 only. AddBlock keeps blocks of a kind together,
    // so comparing neighbours is enough.
    for (std::size_t start = 0; start + 2 < _aySlot.size(); ++start) {
        LuckyPrizeGameBlockItem* a = _aySlot[start].block;
        LuckyPrizeGameBlockItem* b = _aySlot[start + 1].block;
        LuckyPrizeGameBlockItem* c = _aySlot[start + 2].block;
        if (a == nullptr || b == nullptr || c == nullptr || a->nKind != b->nKind || b->nKind != c->nKind)
            continue;
        // The slots are freed before the flight ends, so that a tap meanwhile finds room; the
        // callback holds the three blocks until they vanish. From A A A B, Pack puts B in slot 0
        // at once, and its node slides there after the landing.
        for (std::size_t k = start; k < start + 3; ++k) _aySlot[k].block = nullptr;
        Pack();
        LuckyPrizeGameControl* control = _pGameCtrl;
        flight.OnComplete({&control->Owner(), [this, control, a, b, c] {
                               for (LuckyPrizeGameBlockItem* gone : {a, b, c}) gone->Eliminate();
                               for (SlotItem& each : _aySlot) MoveSlotToSlotOne(each);
                               control->GroupCleared();
                           }});
        return;
    }
    // Reached only when no triple was found, so a fourth block that completes three does not lose.
    // As InitKinds draws two kinds, a full tray without a triple holds two of each.
    const bool full =
        std::all_of(_aySlot.begin(), _aySlot.end(), [](const SlotItem& s) { return s.block != nullptr; });
    if (_pGameCtrl->Status() == GameStatus::Playing && full) {
        LuckyPrizeGameControl* control = _pGameCtrl;
        flight.OnComplete({&control->Owner(), [control] { control->SetGameStatus(GameStatus::Failure); }});
    }
}

// The challenge.

LuckyPrizeGameControl::LuckyPrizeGameControl(Node& root, Node& rewardRoot, LuckyPrizeScrollView* scrollView,
                                             const Object& owner)
    : tfRoot(root), _pScroll(scrollView), _owner(&owner) {
    tfRewardClaim = rewardRoot.Find("ClaimNode");
    tfRewardPay = rewardRoot.Find("PayNode");
    _pContent = std::make_unique<LuckyPrizeGameContent>(
        root, [this](LuckyPrizeGameBlockItem& block) { ClickBtnItem(block); });
    _pPanel = std::make_unique<LuckyPrizeGamePanel>(root, *this);
    // Both buttons share one handler, which looks at the current step to tell a free prize from a
    // purchase.
    for (const Ref<Node>& node : {tfRewardClaim, tfRewardPay}) {
        if (!node) continue;
        if (Node* button = node->Find("Button")) {
            if (auto* press = button->GetComponent<MButton>())
                press->onClick.Add({&owner, [this](MButton& /*button*/) { ClickBtnVictory(); }});
        }
    }
    _onBought = Callback<store::GiftType>(&owner, [this](store::GiftType /*type*/) { OnBought(); });
    DispatcherMgr::On("BuySuccessCallBack", _onBought);
    _subscribed = true;
}

LuckyPrizeGameControl::~LuckyPrizeGameControl() {
    Destructor();
}

// May run by direct call and again from the destructor: the exchange clears the flag, so Off is
// called once. The moves are stopped because their callbacks point at the tray and this control.
void LuckyPrizeGameControl::Destructor() {
    if (std::exchange(_subscribed, false)) DispatcherMgr::Off("BuySuccessCallBack", _onBought);
    if (Tweens::Exists()) Tweens::Get().Kill(kMoveId);
}

void LuckyPrizeGameControl::RefreshData() {
    _pContent->RefreshItem(LuckyPrizeMgr::I().InitKinds());
    _pPanel->Clear();
    if (tfRewardClaim) tfRewardClaim->SetActive(false);
    if (tfRewardPay) tfRewardPay->SetActive(false);
    // The index reaches the number of steps when the ladder is done, and the board then stays
    // hidden.
    const bool open = DB::Other->LuckyPrizeRewardIndex < static_cast<int>(DataCfg::cfgLuckyPrizes.size());
    if (tfRoot) {
        tfRoot->SetActive(open);
        if (open) TweenMgr::ScaleMinToMax(*tfRoot, 0.0f, 1.0f, kScaleSeconds);
    }
    // Opens play only after the board and tray are set. Before the first deal the status is None,
    // so ClickBtnItem ignores taps.
    kGameStatus = GameStatus::Playing;
}

// Takes a front block and uncovers the one behind it. Indexes run front to back within a stack, so
// block 3 uncovers block 4, while 2, 5 and 8 have nothing behind them. If the tray refuses the
// block, the stack stays as it was.
void LuckyPrizeGameControl::ClickBtnItem(LuckyPrizeGameBlockItem& block) {
    if (kGameStatus != GameStatus::Playing || !block.IsActive) return;
    if (!_pPanel->AddBlock(block)) return;
    if (block.nIndex % 3 == 2) return;
    if (LuckyPrizeGameBlockItem* behind = _pContent->Item(block.nIndex + 1)) {
        behind->IsActive = true;
        if (behind->imgIcon) behind->imgIcon->GetNode().SetActive(true);
        if (behind->tfMask) behind->tfMask->SetActive(false);
    }
}

void LuckyPrizeGameControl::GroupCleared() {
    if (--_pContent->GroupCount <= 0) SetGameStatus(GameStatus::Victory);
}

// The status changes before the board shrinks, so taps during the animation are ignored, and a
// repeated status returns early, so one ending is not handled twice.
void LuckyPrizeGameControl::SetGameStatus(GameStatus status) {
    if (kGameStatus == status) return;
    kGameStatus = status;
    if (status != GameStatus::Victory && status != GameStatus::Failure) return;
    if (!tfRoot) return;
    TweenMgr::ScaleMaxToMin(*tfRoot, 1.0f, 0.0f, kScaleSeconds)
        .OnComplete({_owner, [this, status] {
                         const int index = DB::Other->LuckyPrizeRewardIndex;
                         if (status == GameStatus::Victory) {
                             LogEvent::I().Track("LuckyPacks_Win").Add("Challenge_ID", index).Send();
                             if (tfRoot) tfRoot->SetActive(false);
                             ShowPrize();
                             return;
                         }
                         // The kinds are still saved after a loss, so InitKinds returns the same
                         // nine.
                         RefreshData();
                         LogEvent::I().Track("LuckyPacks_Fail").Add("Challenge_ID", index).Send();
                     }});
}

// A negative storeIndex marks a free prize, whose icon and text come from its first reward alone.
// Other steps are sold, and show nothing when their store row is not found.
void LuckyPrizeGameControl::ShowPrize() {
    const cfgLuckyPrize* step = Step(DB::Other->LuckyPrizeRewardIndex);
    if (step == nullptr) return;
    if (step->storeIndex < 0) {
        if (!tfRewardClaim) return;
        const IntGrid reward = StringExtend::ToInt(step->rewards, 2, ',', '|');
        if (!reward.empty()) {
            const Global::RewardContents contents =
                Global::GetContents(static_cast<PropID>(reward[0][0]), reward[0][1]);
            if (Node* icon = tfRewardClaim->Find("Icon")) {
                if (auto* image = icon->GetComponent<Image>()) image->SetSprite(contents.icon);
            }
            if (Node* text = tfRewardClaim->Find("Icon/Text")) {
                if (auto* label = text->GetComponent<Label>()) label->SetText(contents.text);
            }
        }
        tfRewardClaim->SetActive(true);
        TweenMgr::ScaleMinToMax(*tfRewardClaim, 0.0f, 1.0f, kScaleSeconds);
        return;
    }
    const std::optional<cfbt_Stores> row = LuckyPrizeScrollView::StoreRow(step->storeIndex);
    if (!row || !tfRewardPay) return;
    tfRewardPay->SetActive(true);
    TweenMgr::ScaleMinToMax(*tfRewardPay, 0.0f, 1.0f, kScaleSeconds);
    if (Node* button = tfRewardPay->Find("Button")) {
        // Without a price text the button cannot be pressed, and the label falls back to the row's
        // `usd` after a dollar sign.
        if (auto* press = button->GetComponent<MButton>()) press->SetInteractable(!row->price.empty());
        if (Node* text = button->Find("Text")) {
            if (auto* label = text->GetComponent<Label>())
                label->SetText(row->price.empty() ? Format("${0}", row->usd) : row->price);
        }
    }
}

// Grants a free prize on the spot. For a sold step it only starts the purchase, and the ladder
// waits for OnBought.
void LuckyPrizeGameControl::ClickBtnVictory() {
    const int index = DB::Other->LuckyPrizeRewardIndex;
    const cfgLuckyPrize* step = Step(index);
    if (step == nullptr || kGameStatus != GameStatus::Victory) return;
    if (step->storeIndex < 0) {
        const IntGrid reward = StringExtend::ToInt(step->rewards, 2, ',', '|');
        // The prize is taken once: the button goes with the step.
        if (tfRewardClaim) tfRewardClaim->SetActive(false);
        for (const std::vector<int>& row : reward) {
            (void)DB::Bag->Modify(static_cast<PropID>(row[0]), row[1], std::string(kPlace));
        }
        NextGameOne();
        // `step` still points at the step just paid out, although NextGameOne has raised the
        // index.
        LogEvent::I().Track("LuckyPacks_Receive").Add("Reward", step->rewards).Send();
        return;
    }
    const std::optional<cfbt_Stores> row = LuckyPrizeScrollView::StoreRow(step->storeIndex);
    if (!row) return;
    SceneMgr::OpenWaiting(kPurchaseWait, 0.0f);
    LogEvent::I()
        .Track("LuckyPacks_Buy")
        .Add("Challenge_ID", index)
        .Add("Commodity_ID", store::StoresMgr::ProductId(row->id))
        .Send();
    if (!store::IAPManager::I().Buy(*row)) SceneMgr::CloseWaiting();
}

void LuckyPrizeGameControl::OnBought() {
    // Any completed purchase while the dialog is open moves the ladder on, as the store tells no
    // more than the goods' kind.
    NextGameOne();
}

void LuckyPrizeGameControl::NextGameOne() {
    DB::Other->LuckyPrizeRewardIndex = DB::Other->LuckyPrizeRewardIndex + 1;
    if (DB::Other->LuckyPrizeRewardIndex < static_cast<int>(DataCfg::cfgLuckyPrizes.size())) {
        // Must come before RefreshData, or InitKinds would find nine saved kinds and deal the old
        // board for the new step.
        DB::Other->LuckyPrizeKind.Clear(true);
        if (LuckyPrizeScrollView* scroll = _pScroll.Get()) scroll->NextItemOne();
        RefreshData();
        return;
    }
    if (LuckyPrizeScrollView* scroll = _pScroll.Get()) scroll->SetLastStatus();
    for (const Ref<Node>& node : {tfRewardClaim, tfRewardPay, tfRoot}) {
        if (node) node->SetActive(false);
    }
}

}  // namespace zindora::lucky_prize
