/*
 * Grants a reward list, animates it and settles the shown counters. `SetInfo` changes the player's
 * data through `Grant`, keeps the accepted rows in `_rewInfos` and has `InitItems` build a cell
 * for each. A latch holds the animation back until the grid has laid out; `LatchDone` then opens
 * the chest, if there is one, and the cells and buttons come in. `Receive` takes effect once: it
 * grants plain rows again after a watched ad, updates the counters, lifts the pause and closes the
 * dialog.
 */
#include "game/rewards/reward_unify_dialog.h"

#include <cstdlib>
#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/animation/clip_player.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/resources/load_mgr.h"
#include "framework/timing/counter_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/grid_layout_center.h"
#include "framework/ui/m_button.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/rewards/coin_flight.h"
#include "game/rewards/reward_item.h"
#include "game/rewards/rewarded_video.h"

namespace zindora::rewards {
namespace {

constexpr float kCellSeconds = 0.3f;
constexpr float kButtonsDelay = 0.3f;
constexpr float kButtonsFade = 0.2f;
constexpr float kTitleFade = 0.3f;
constexpr float kChestOpenSeconds = 0.6f;
constexpr std::string_view kOpenClip = "open";
constexpr std::string_view kOpenIdleClip = "open-idle";
/// One row of rewards is the dialog's main content: its cells stand larger than in two rows.
constexpr std::size_t kOneRow = 3;
constexpr float kOneRowScale = 1.3f;
/// The only festival look the game ships; themed chests would be named after theirs.
constexpr std::string_view kFestival = "Ordinary";

// Plain rows are those that `Grant` sends to its default branch, the only one that fills
// `originalReward`. `Receive` doubles and counts up just these, so a kind given its own case in
// `Grant` belongs in this list too.
bool IsPlainRow(PropID kind) {
    return kind != PropID::AdFree && kind != PropID::EnergyTime && kind != PropID::Medal &&
           kind != PropID::CardPack && kind != PropID::BattlePass;
}

}  // namespace

ZINDORA_COMPONENT(RewardUnifyDialog);

void RewardUnifyDialog::Declare(Declaration<RewardUnifyDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("itemTemplate", &RewardUnifyDialog::itemTemplate);
    declare.Field("pPropGridLayout", &RewardUnifyDialog::pPropGridLayout);
    declare.Field("btnAds", &RewardUnifyDialog::btnAds);
    declare.Field("btnSmallReceive", &RewardUnifyDialog::btnSmallReceive);
    declare.Field("btnReceive", &RewardUnifyDialog::btnReceive);
    declare.Field("tfChestParent", &RewardUnifyDialog::tfChestParent);
    declare.Field("heroGift", &RewardUnifyDialog::heroGift);
    declare.Field("canvasGroupBtn", &RewardUnifyDialog::canvasGroupBtn);
    declare.Field("canvasGroupTitle", &RewardUnifyDialog::canvasGroupTitle);
    declare.Handler("ClickBtnReceive", &RewardUnifyDialog::ClickBtnReceive);
    declare.Handler("ClickBtnAdsReceive", &RewardUnifyDialog::ClickBtnAdsReceive);
}

void RewardUnifyDialog::Created() {
    DialogBase::Created();
    if (itemTemplate) itemTemplate->GetNode().SetActive(false);
    if (canvasGroupBtn) {
        canvasGroupBtn->SetAlpha(0);
        canvasGroupBtn->SetInteractable(false);
    }
    if (canvasGroupTitle) canvasGroupTitle->SetAlpha(0);
    // The latch must exist before `SetInfo`, whose `InitItems` takes a hold on it.
    _latch = CounterMgr::Create({this, &RewardUnifyDialog::LatchDone}, true);
}

void RewardUnifyDialog::Destroyed() {
    DialogBase::Destroyed();
    CounterMgr::Clear(_latch);
}

void RewardUnifyDialog::SetRewardPlace(REWARD_PLACE place, std::string sign) {
    _place = place;
    _sSign = std::move(sign);
}

void RewardUnifyDialog::SetRewardType(RewardType type) {
    if (type == RewardType::None) return;
    // `ActivityOne` borrows the royal pass chest, and `Type()` answers `RoyalPassActivity` from
    // here on.
    _type = type == RewardType::ActivityOne ? RewardType::RoyalPassActivity : type;
    // A novice chest only looks like a common one: it loads `Chests/Ordinary_Chest`, while `_type`
    // stays `Novice` so that `Show` offers no ad.
    std::string name = type == RewardType::Novice ? "Chest" : EnumName(_type);
    if (tfChestParent) _chest = LoadMgr::LoadRes(Format("Chests/{0}_{1}", kFestival, name), *tfChestParent);
    if (_chest && heroGift) heroGift->SetActive(false);
}

void RewardUnifyDialog::SetInfo(IntGrid& rewards, bool bShowAdFreeIcon) {
    _rewInfos.clear();
    for (auto& row : rewards) {
        if (row[0] == static_cast<int>(PropID::AdFree)) {
            // Ad-free has no count, so whatever came with it, sign included, is dropped. A player
            // who already owns it gets no row unless the caller asks for the icon.
            row[1] = 0;
            if (!bShowAdFreeIcon && DB::User->AdFree) continue;
        }
        // The sign carries the VIP mark and has to be read before `abs` removes it: -50 becomes a
        // VIP row of 50. The caller's list is changed too, so filling from it a second time would
        // lose the mark.
        RewInfo info{.bVipReward = row[1] < 0, .propId = row[0]};
        row[1] = std::abs(row[1]);
        info.value = row[1];
        if (Grant(row[0], row[1], info)) _rewInfos.push_back(info);
    }
    InitItems();
}

bool RewardUnifyDialog::Grant(int id, int count, RewInfo& info) {
    switch (static_cast<PropID>(id)) {
        case PropID::AdFree: DB::User->AdFree = true; break;
        // The count is in hours and is passed on in seconds: 2 becomes 7200.
        case PropID::EnergyTime: DB::Bag->AddEnergyUnlimitedTime(static_cast<float>(count) * 3600.0f); break;
        case PropID::Medal: DB::Bag->ModifyMedal(count); break;
        case PropID::CardPack: return GrantCardPack(count);
        case PropID::BattlePass: passes::ShortBattlePassMgr::I().PaidSuccess(); break;
        // The count held before is kept because `Receive` runs the counters from it.
        default: info.originalReward = DB::Bag->Modify(static_cast<PropID>(id), count, false, _sSign);
    }
    return true;
}

void RewardUnifyDialog::InitItems() {
    if (_rewInfos.empty() || !itemTemplate || !pPropGridLayout) return;
    for (const RewInfo& info : _rewInfos) {
        Node& cell = Clone(itemTemplate->GetNode(), pPropGridLayout->GetNode());
        cell.GetComponent<RewardItem>()->SetInfo(info.propId, info.value, false);
        pPropGridLayout->AddItem(cell);
        cell.SetActive(true);
        // At scale 0 the cell is in the grid but unseen until `MoveCells` grows it.
        cell.SetLocalScale(Vec3(0));
    }
    const auto rows = _rewInfos.size();
    // `rows` counts rewards. Five stand as 3 and 2, and nine as three lines of 3; other counts
    // fill lines of 4, so seven stand as 4 and 3.
    pPropGridLayout->SetWidth(rows == 5 || rows == 9 ? 3 : 4);
    // The hold is taken before the callback is set, so the release in the callback has one to
    // match.
    CounterMgr::Add(_latch);
    pPropGridLayout->SetCompleteCallBack({this, [this] { CounterMgr::Del(_latch); }});
}

void RewardUnifyDialog::Show() {
    // The ad pair and the single receive button exclude each other. Place and type are read here,
    // so both must be set before.
    const bool ads = !bForcedCloseAdsBtn && _place != REWARD_PLACE::None && _type != RewardType::Novice;
    if (btnAds) btnAds->GetNode().SetActive(ads);
    if (btnSmallReceive) btnSmallReceive->GetNode().SetActive(ads);
    if (btnReceive) btnReceive->GetNode().SetActive(!ads);
    DispatcherMgr::Emit("GamePause", true, std::string("Reward"));
    ShowMask();
    // With every row dropped no grid lays out; the buttons must still come, or the game stays paused.
    if (_rewInfos.empty()) CounterMgr::Finish(_latch);
}

void RewardUnifyDialog::LatchDone() {
    if (!_chest) {
        PlayItemMoveAnimation();
        return;
    }
    // The chest that was opened stays as the dialog's picture, open and shining over its reward.
    if (auto* clips = _chest->GetComponent<ClipPlayer>()) {
        clips->Play(kOpenClip);
        clips->Queue(kOpenIdleClip);
    }
    TweenMgr::DelayCall(kChestOpenSeconds, {this, [this] { PlayItemMoveAnimation(); }});
}

bool RewardUnifyDialog::GrantCardPack(int /*quality*/) {
    return false;
}

void RewardUnifyDialog::PlayItemMoveAnimation() {
    MoveCells();
    RevealButtons();
}

void RewardUnifyDialog::MoveCells() {
    if (pPropGridLayout) {
        // Three rewards stand at 1.3, four at 1.0.
        const float scale = _rewInfos.size() <= kOneRow ? kOneRowScale : 1.0f;
        pPropGridLayout->GetNode().SetLocalScale(Vec3(scale));
        for (const Ref<Node>& item : pPropGridLayout->Items()) {
            Node* cell = item.Get();
            auto* rect = cell != nullptr ? cell->GetComponent<UiRect>() : nullptr;
            if (rect == nullptr) continue;
            // The grid has already set the cell's place. It is saved before the cell is put in the
            // middle, as it is the target of the move; run before the layout is done, this would
            // send cells to the wrong places.
            const Vec2 place = rect->AnchoredPosition();
            rect->SetAnchoredPosition({0, 0});
            UiTweens::MoveAnchored(*this, *rect, place, kCellSeconds);
            NodeTweens::Scale(*this, *cell, 1.0f, kCellSeconds);
        }
    }
}

// `InitItems` adds one cell per row in the order of `_rewInfos`, so the same index finds both.
const Node* RewardUnifyDialog::CellOf(std::size_t row) const {
    if (!pPropGridLayout) return nullptr;
    const auto& items = pPropGridLayout->Items();
    return row < items.size() ? items[row].Get() : nullptr;
}

void RewardUnifyDialog::RevealButtons() {
    if (canvasGroupBtn) {
        // Presses count from 0.5 seconds on: 0.3 of delay and 0.2 of fade. The group is checked
        // again at the end since it may have gone by then.
        UiTweens::Fade(*this, *canvasGroupBtn, 1.0f, kButtonsFade)
            .SetDelay(kButtonsDelay)
            .OnComplete({this, [this] {
                             if (canvasGroupBtn) canvasGroupBtn->SetInteractable(true);
                         }});
    }
    if (canvasGroupTitle) UiTweens::Fade(*this, *canvasGroupTitle, 1.0f, kTitleFade);
}

RewardUnifyDialog& RewardUnifyDialog::SetChestSkin(const std::string& skinName) {
    // The chests of the skin come in one colour each; a name they do not have is ignored.
    (void)skinName;
    return *this;
}

void RewardUnifyDialog::ClickBtnReceive() {
    Receive(false);
}

void RewardUnifyDialog::ClickBtnAdsReceive() {
    RewardedVideo::Show(_place, {this, &RewardUnifyDialog::AdAnswered});
}

// Any other answer leaves the dialog as it is, so the player can ask again or take the plain
// reward.
void RewardUnifyDialog::AdAnswered(std::string result) {
    if (result == RewardedVideo::kWatched) Receive(true);
}

void RewardUnifyDialog::Receive(bool isAds) {
    // A second tap, or an ad answer that comes after a plain receive, must not grant or close
    // again.
    if (_received) return;
    _received = true;
    for (std::size_t row = 0; row < _rewInfos.size(); ++row) {
        const RewInfo& info = _rewInfos[row];
        const auto kind = static_cast<PropID>(info.propId);
        if (!IsPlainRow(kind)) continue;
        // `SetInfo` has already granted the row once: a row of 50 makes 100 in all.
        // `originalReward` is still the count before both grants, so the counter covers the whole
        // gain.
        if (isAds) DB::Bag->Modify(kind, info.value, false, _sSign);
        // Coins fly from their cell to the counter, which counts them in as they land.
        const Node* cell = CellOf(row);
        if (kind == PropID::Money && cell != nullptr) {
            CoinFlight::Launch(*cell, info.originalReward);
        } else {
            DB::Bag->ModifyShow(kind, info.originalReward);
        }
    }
    DispatcherMgr::Emit("GamePause", false, std::string("Reward"));
    DispatcherMgr::Emit("GotRewardEvent");
    // The dialog has gone when this runs; what the caller chained must run all the same.
    Close_(Unowned([callback = _callback, isAds] { callback(isAds); }));
}

}  // namespace zindora::rewards
