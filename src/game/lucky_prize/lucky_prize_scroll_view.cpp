/*
 * Shows the ladder as steps standing on fixed markers, the current one at the start marker, done
 * ones before it and locked ones after. Initialized lays them out from the saved index;
 * NextItemOne then moves them one marker back without reading that index. Rows are kept in marker
 * order in `_ayItem`, and a row that leaves goes to a pool, where Place looks before it clones the
 * template.
 */
#include "game/lucky_prize/lucky_prize_scroll_view.h"

#include <utility>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/player/modules/other.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/extend/string_extend.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/passes/royal_pass_activity_reward_tip.h"
#include "game/rewards/global_rewards.h"

namespace zindora::lucky_prize {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kTipBelow = -0.7f;
constexpr float kTipAcross = 0.5f;
constexpr Vec2 kTipRowShift{50.0f, 0.0f};

template <class T>
Ref<T> Part(Node& root, std::string_view path) {
    Node* node = root.Find(path);
    return node != nullptr ? Ref<T>(node->GetComponent<T>()) : Ref<T>();
}

// Returns a reference, so an index out of range needs a string that outlives the call, which the
// static one does.
const std::string& Sprite(const std::vector<std::string>& sprites, std::size_t index) {
    static const std::string none;
    return index < sprites.size() ? sprites[index] : none;
}

}  // namespace

// The click handler holds `this`, so the item must stay at one address; the view keeps it in a
// unique_ptr while it moves between the list and the pool.
LuckyPrizeRewardItem::LuckyPrizeRewardItem(Node& root, const Object& owner) : tfRoot(root) {
    _imgBg = Part<Image>(root, "Background");
    _imgIcon = Part<Image>(root, "Background/Icon");
    _imgLock = root.Find("Background/Lock");
    _imgHint = root.Find("Background/Hint");
    _imgSure = root.Find("Background/Sure");
    _ttCount = Part<Label>(root, "Background/Count");
    _btnItem = Part<MButton>(root, "Background");
    if (_btnItem) _btnItem->onClick.Add({&owner, [this](MButton& /*button*/) { Tapped(); }});
}

// `cfgIndex` must be a valid step, as it is not checked here. Rows are reused, so the old store
// row is dropped first and the count is shown or hidden each time. Sprite 0 is the icon of a sold
// step, 1 the background of a free one and 2 that of a sold one.
void LuckyPrizeRewardItem::Initialized(int cfgIndex, int status, const std::vector<std::string>& sprites) {
    nCfgIndex = cfgIndex;
    const cfgLuckyPrize& step = DataCfg::cfgLuckyPrizes[static_cast<std::size_t>(cfgIndex)];
    _paid = step.storeIndex >= 0;
    _cfgStores.reset();
    if (!_paid) {
        const IntGrid reward = StringExtend::ToInt(step.rewards, 2, ',', '|');
        if (!reward.empty()) {
            const Global::RewardContents contents =
                Global::GetContents(static_cast<PropID>(reward[0][0]), reward[0][1]);
            if (_imgIcon) _imgIcon->SetSprite(contents.icon);
            if (_ttCount) _ttCount->SetText(contents.text);
        }
        if (_imgBg) _imgBg->SetSprite(Sprite(sprites, 1));
    } else {
        _cfgStores = LuckyPrizeScrollView::StoreRow(step.storeIndex);
        if (_imgIcon) _imgIcon->SetSprite(Sprite(sprites, 0));
        if (_imgBg) _imgBg->SetSprite(Sprite(sprites, 2));
    }
    if (_ttCount) _ttCount->GetNode().SetActive(!_paid);
    SetStatus(status);
}

void LuckyPrizeRewardItem::SetStatus(int status) {
    nStatus = status;
    if (_imgLock) _imgLock->SetActive(status == kLocked);
    if (_btnItem) _btnItem->SetInteractable(status == kCurrent);
    if (_imgSure) _imgSure->SetActive(status == kDone);
    if (_imgHint) _imgHint->SetActive(status == kCurrent && _paid);
}

void LuckyPrizeRewardItem::Destroy() {
    if (_imgHint) _imgHint->SetActive(false);
    // Rows put aside are hidden: an old step must not show where no step stands.
    if (tfRoot) tfRoot->SetActive(false);
}

// Only a sold current step opens the tip, which lists the goods of its store row. The offsets
// scale with the button: at 80 wide and 100 high, xOffset is 40 and yOffset is -70.
void LuckyPrizeRewardItem::Tapped() {
    if (!_paid || !_cfgStores || nStatus != kCurrent || !_btnItem) return;
    Node& button = _btnItem->GetNode();
    auto& tip = passes::RoyalPassActivityRewardTip::Create();
    Vec2 size{};
    if (auto* rect = button.GetComponent<UiRect>()) size = rect->Size();
    tip.yOffset = kTipBelow * size.y;
    tip.xOffset = kTipAcross * size.x;
    const IntGrid goods = StringExtend::ToInt(_cfgStores->item, 2, ',', '|');
    tip.ShowReward(button, &goods, false);
    tip.SetContentsOffPosition(kTipRowShift.x, kTipRowShift.y);
}

ZINDORA_COMPONENT(LuckyPrizeScrollView);

void LuckyPrizeScrollView::Declare(Declaration<LuckyPrizeScrollView>& declare) {
    declare.Field("_tfContent", &LuckyPrizeScrollView::_tfContent);
    declare.Field("_tfItemTemplate", &LuckyPrizeScrollView::_tfItemTemplate);
    declare.Field("_nStartIndex", &LuckyPrizeScrollView::_nStartIndex);
    declare.Field("aySprite", &LuckyPrizeScrollView::aySprite);
}

// Searches by the row's own `index` field, not by its position in the table, and returns a copy of
// the first match.
std::optional<cfbt_Stores> LuckyPrizeScrollView::StoreRow(int index) {
    for (const cfbt_Stores& row : DataCfg::cfbt_Storess) {
        if (row.index == index) return row;
    }
    return std::nullopt;
}

void LuckyPrizeScrollView::Created() {
    if (_tfItemTemplate) _tfItemTemplate->SetActive(false);
    if (!_tfContent) return;
    // At this point the content's children are the markers. Place later adds rows under the same
    // parent, so they have to be collected before the first row is made.
    for (int i = 0; i < _tfContent->ChildCount(); ++i) _ayPos.emplace_back(&_tfContent->Child(i));
}

void LuckyPrizeScrollView::Destroyed() {
    for (Tween& move : _moves) move.Kill();
    _ayItem.clear();
    _ayItemPool.clear();
}

void LuckyPrizeScrollView::PutAside(std::unique_ptr<LuckyPrizeRewardItem> item) {
    item->Destroy();
    _ayItemPool.push_back(std::move(item));
}

// `marker` must be a valid index into `_ayPos`, and the template and content must be set;
// Initialized checks these before its calls. `atFront` lets the caller keep `_ayItem` in marker
// order. The returned reference stays good when the list grows, because the list holds pointers.
LuckyPrizeRewardItem& LuckyPrizeScrollView::Place(int marker, int cfgIndex, int status, bool atFront) {
    std::unique_ptr<LuckyPrizeRewardItem> item;
    if (!_ayItemPool.empty()) {
        item = std::move(_ayItemPool.back());
        _ayItemPool.pop_back();
    } else {
        Node& copy = Clone(*_tfItemTemplate, *_tfContent);
        item = std::make_unique<LuckyPrizeRewardItem>(copy, *this);
    }
    Node& row = *item->tfRoot;
    row.SetName(Format("Step{0}", cfgIndex + 1));
    row.SetActive(true);
    row.SetAsLastSibling();
    item->nPosIndex = marker;
    const Node& at = *_ayPos[static_cast<std::size_t>(marker)];
    TweenMgr::SetPanelPosition(row, TweenMgr::PanelPosition(at));
    row.SetLocalScale(at.LocalScale());
    item->Initialized(cfgIndex, status, aySprite);
    LuckyPrizeRewardItem& placed = *item;
    if (atFront) {
        _ayItem.insert(_ayItem.begin(), std::move(item));
    } else {
        _ayItem.push_back(std::move(item));
    }
    return placed;
}

// Lays the rows out afresh. With five markers, a start of 2, ten steps and saved index 4, markers
// 2 to 4 get steps 4 to 6, the first current and the others locked; markers 1 and 0 then get steps
// 3 and 2 as done.
void LuckyPrizeScrollView::Initialized() {
    for (Tween& move : _moves) move.Kill();
    _moves.clear();
    while (!_ayItem.empty()) {
        PutAside(std::move(_ayItem.back()));
        _ayItem.pop_back();
    }
    if (!_tfItemTemplate || !_tfContent || _ayPos.empty()) return;
    const int steps = static_cast<int>(DataCfg::cfgLuckyPrizes.size());
    if (steps == 0) return;
    const int markers = static_cast<int>(_ayPos.size());
    const int start = std::clamp(_nStartIndex, 0, markers - 1);
    const int k = DB::Other->LuckyPrizeRewardIndex;
    int before = 0;
    if (k < steps) {
        for (int marker = start, step = k; marker < markers && step < steps; ++marker, ++step) {
            Place(marker, step,
                  marker == start ? LuckyPrizeRewardItem::kCurrent : LuckyPrizeRewardItem::kLocked, false);
        }
        before = k - 1;
    } else {
        // With the ladder finished there is no current step, so the last one stands at the start
        // marker as done.
        Place(start, steps - 1, LuckyPrizeRewardItem::kDone, false);
        before = steps - 2;
    }
    for (int marker = start - 1, step = before; marker >= 0 && step >= 0; --marker, --step) {
        Place(marker, step, LuckyPrizeRewardItem::kDone, true);
    }
}

// Moves the ladder on by one step. With five markers and a start of 2, the row at marker 0 leaves,
// the one at 3 slides to 2 and becomes current, the one at 4 slides to 3, and the next step, if
// there is one, appears locked at 4.
void LuckyPrizeScrollView::NextItemOne() {
    if (_ayItem.empty()) return;
    if (_ayItem.front()->nPosIndex == 0) {
        PutAside(std::move(_ayItem.front()));
        _ayItem.erase(_ayItem.begin());
    }
    for (const std::unique_ptr<LuckyPrizeRewardItem>& item : _ayItem) {
        const int old = item->nPosIndex;
        const int now = old - 1;
        item->nPosIndex = now;
        if (old == _nStartIndex + 1) {
            item->SetStatus(LuckyPrizeRewardItem::kCurrent);
        } else if (now < _nStartIndex) {
            item->SetStatus(LuckyPrizeRewardItem::kDone);
        } else {
            item->SetStatus(LuckyPrizeRewardItem::kLocked);
        }
        if (now < 0) continue;
        Node& row = *item->tfRoot;
        const Node& at = *_ayPos[static_cast<std::size_t>(now)];
        _moves.push_back(TweenMgr::MovePanel(row, TweenMgr::PanelPosition(at), kSlideSeconds));
        _moves.push_back(NodeTweens::Scale(*this, row, at.LocalScale(), kSlideSeconds));
    }
    if (_ayItem.empty()) return;
    const LuckyPrizeRewardItem& last = *_ayItem.back();
    const int next = last.nCfgIndex + 1;
    const int marker = last.nPosIndex + 1;
    if (next < static_cast<int>(DataCfg::cfgLuckyPrizes.size()) && marker < static_cast<int>(_ayPos.size()))
        Place(marker, next, LuckyPrizeRewardItem::kLocked, false);
}

// Called after the last step is taken. No locked rows follow that step, so it is the one at the
// back of the list.
void LuckyPrizeScrollView::SetLastStatus() {
    if (!_ayItem.empty()) _ayItem.back()->SetStatus(LuckyPrizeRewardItem::kDone);
}

}  // namespace zindora::lucky_prize
