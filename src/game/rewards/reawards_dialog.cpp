/*
 * Shows rewards the caller has already granted, then settles them once when the player takes them,
 * with or without an ad. showView records the rows and earlier counts, fills the cells and opens
 * the dialog; a chest, if there is one, delays MoveCells and Opened. From there _ordinary leads
 * straight to Receive, while _ad gets there only through a watched video. Receive adds the ad's
 * second share, runs the counters, lifts the pause that showView announced and closes.
 */
#include "game/rewards/reawards_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "data/player/db.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/resources/load_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/reward_item.h"
#include "game/rewards/rewarded_video.h"

namespace zindora::rewards {
namespace {

constexpr float kChestOpenSeconds = 0.6f;
constexpr std::string_view kFestival = "Ordinary";

// Passes null through, so callers can test the rectangle alone.
UiRect* RectOf(Node* node) {
    return node != nullptr ? node->GetComponent<UiRect>() : nullptr;
}

}  // namespace

ZINDORA_COMPONENT(ReawardsDialog);

void ReawardsDialog::Declare(Declaration<ReawardsDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("allItem", &ReawardsDialog::allItem);
    declare.Field("allPos", &ReawardsDialog::allPos);
    declare.Field("adBtn", &ReawardsDialog::adBtn);
    declare.Field("receiveBtn", &ReawardsDialog::receiveBtn);
    declare.Field("adRecriveBtn", &ReawardsDialog::adRecriveBtn);
    declare.Field("chestParentTran", &ReawardsDialog::chestParentTran);
    declare.Field("textTitle", &ReawardsDialog::textTitle);
    declare.Field("itemWidth", &ReawardsDialog::itemWidth);
    declare.Handler("_ordinary", &ReawardsDialog::_ordinary);
    declare.Handler("_ad", &ReawardsDialog::_ad);
}

// Neighbours in a row stand two steps apart, which lets odd offsets centre an even row on its
// anchor. Five cells become three above at -2, 0 and 2, and two below at -1 and 1, under the gaps
// of the upper row.
std::vector<std::pair<int, int>> ReawardsDialog::CellPlaces(int n) {
    switch (n) {
        case 1: return {{0, 0}};
        case 2: return {{0, -1}, {0, 1}};
        case 3: return {{0, -2}, {0, 0}, {0, 2}};
        case 4: return {{0, -3}, {0, -1}, {0, 1}, {0, 3}};
        case 5: return {{1, -2}, {1, 0}, {1, 2}, {2, -1}, {2, 1}};
        case 6: return {{1, -2}, {1, 0}, {1, 2}, {2, -2}, {2, 0}, {2, 2}};
        case 7: return {{1, -3}, {1, -1}, {1, 1}, {1, 3}, {2, -2}, {2, 0}, {2, 2}};
        case 8: return {{1, -3}, {1, -1}, {1, 1}, {1, 3}, {2, -3}, {2, -1}, {2, 1}, {2, 3}};
        default: return {};
    }
}

// `rews` is a copy, so making its counts positive below leaves the caller's rows as they were.
void ReawardsDialog::showView(RewardType type, const std::vector<int>& iNums, IntGrid rews,
                              REWARD_PLACE place, bool isShowExeAdIcon, std::string s_sign,
                              std::string skinName) {
    // The cells are gathered anew on each call, in child order, and children without a RewardItem
    // are passed over.
    _allItems.clear();
    if (allItem) {
        for (int i = 0; i < allItem->ChildCount(); ++i) {
            if (auto* item = allItem->Child(i).GetComponent<RewardItem>()) _allItems.emplace_back(item);
        }
    }
    _type = type;
    _place = place;
    _sSign = std::move(s_sign);
    _skinName = std::move(skinName);
    // Receive emits the matching false with the same "Reward" tag; until then the pause stands.
    DispatcherMgr::Emit("GamePause", true, std::string("Reward"));

    if (adBtn) adBtn->GetNode().SetActive(false);
    // Without a type the receive button shows from the start, since Opened returns early for that
    // case. For the other types it stays hidden until Opened chooses the buttons.
    if (receiveBtn) receiveBtn->GetNode().SetActive(type == RewardType::None);
    if (textTitle) textTitle->SetActive(false);
    if (type != RewardType::None && chestParentTran) {
        // The types not matched below share this chest; Chest and Novice load
        // "Chests/Ordinary_Chest".
        std::string name = "ActivityTwo";
        if (type == RewardType::Chest || type == RewardType::Novice) name = Format("{0}_Chest", kFestival);
        if (type == RewardType::ActivityOne || type == RewardType::RoyalPassActivity)
            name = Format("{0}_RoyalPassActivity", kFestival);
        _chest = LoadMgr::LoadRes("Chests/" + name, *chestParentTran);
        if (!_chest) Log::Error("ReawardsDialog: no chest for the reward type {}", EnumName(type));
    }
    if (chestParentTran) chestParentTran->SetActive(type != RewardType::None);

    // `_rews` and `_iNums` grow together, so one index fits both in Receive even after a row is
    // skipped. The earlier count is still read at the row's index in the incoming list, and is 0
    // when the caller gave too few.
    _rews.clear();
    _iNums.clear();
    for (std::size_t i = 0; i < rews.size(); ++i) {
        auto& row = rews[i];
        if (row[0] == static_cast<int>(PropID::AdFree) && !isShowExeAdIcon && DB::User->AdFree) continue;
        _iNums.push_back(i < iNums.size() ? iNums[i] : 0);
        // The sign has to be read before abs removes it: -100 is recorded as a VIP row with value
        // 100. A count of 0 is marked VIP too.
        const bool vip = row[1] <= 0;
        row[1] = std::abs(row[1]);
        _rews.push_back({.isVipReward = vip, .propId = row[0], .value = row[1]});
    }
    // Nine slots are all there are: rows past them are granted but not drawn.
    _drawn = std::min(static_cast<int>(rews.size()), static_cast<int>(_allItems.size()));
    for (int i = 0; i < static_cast<int>(_allItems.size()); ++i) {
        RewardItem* item = _allItems[static_cast<std::size_t>(i)].Get();
        if (item == nullptr) continue;
        item->GetNode().SetActive(i < _drawn);
        if (i < _drawn) {
            const auto& row = rews[static_cast<std::size_t>(i)];
            item->Init(row[1] <= 0, row[0], row[1], false);
        }
    }
    Log::Info("ReawardsDialog rows: {}", rews.size());

    Open_();
    if (type == RewardType::None || !_chest) {
        // Without a chest to open, or when its picture is missing, the cells and buttons come at once.
        MoveCells();
        Opened();
        return;
    }
    // The chest stands for 0.6 seconds before the cells move. It is tested again then, because its
    // node may have gone in the meantime.
    TweenMgr::DelayCall(kChestOpenSeconds, {this, [this] {
                                                if (_chest) _chest->SetActive(false);
                                                MoveCells();
                                                Opened();
                                            }});
}

void ReawardsDialog::MoveCells() {
    // CellPlaces returns either `_drawn` places or none, and `_drawn` never exceeds the number of
    // cells, so k stays within `_allItems`.
    const auto places = CellPlaces(_drawn);
    for (std::size_t k = 0; k < places.size(); ++k) {
        Node* cell = _allItems[k] ? &_allItems[k]->GetNode() : nullptr;
        UiRect* rect = RectOf(cell);
        UiRect* anchor = allPos && places[k].first < allPos->ChildCount()
                             ? RectOf(&allPos->Child(places[k].first))
                             : nullptr;
        // A cell whose rectangle or row anchor is missing stays where it is, and the rest still
        // move.
        if (rect == nullptr || anchor == nullptr) continue;
        const Vec2 at = anchor->AnchoredPosition();
        // Offsets count from the anchor in steps of `itemWidth`. With the default 83, four cells
        // land at -249, -83, 83 and 249 from it.
        const Vec2 target{at.x + static_cast<float>(places[k].second * itemWidth), at.y};
        UiTweens::MoveAnchored(*this, *rect, target, DOLocalMoveTime);
        NodeTweens::Scale(*this, *cell, 1.0f, DOLocalMoveTime);
    }
}

void ReawardsDialog::Opened() {
    if (_type == RewardType::None) return;
    // An ad needs a place to be shown for, and Novice rewards never offer one. With an ad the
    // player sees `adBtn` and `adRecriveBtn`, without it `receiveBtn` alone.
    const bool ad = _place != REWARD_PLACE::None && _type != RewardType::Novice;
    if (adBtn) adBtn->GetNode().SetActive(ad);
    if (adRecriveBtn) adRecriveBtn->GetNode().SetActive(ad);
    if (receiveBtn) receiveBtn->GetNode().SetActive(!ad);
    if (textTitle) textTitle->SetActive(_type == RewardType::Novice);
}

// All three buttons are locked first, so no further tap comes in while the dialog closes.
void ReawardsDialog::_ordinary() {
    if (receiveBtn) receiveBtn->SetInteractable(false);
    if (adRecriveBtn) adRecriveBtn->SetInteractable(false);
    if (adBtn) adBtn->SetInteractable(false);
    Receive(false);
}

void ReawardsDialog::_ad() {
    RewardedVideo::Show(_place, {this, &ReawardsDialog::AdAnswered});
}

// Any other answer leaves the dialog open with its buttons as they were, so the player can try
// again or take the plain reward.
void ReawardsDialog::AdAnswered(std::string result) {
    if (result == RewardedVideo::kWatched) Receive(true);
}

void ReawardsDialog::Receive(bool isAd) {
    // The first call settles the dialog and later ones return at once, so an ad answer that
    // arrives after a plain receive adds nothing.
    if (std::exchange(_received, true)) return;
    for (std::size_t i = 0; i < _rews.size(); ++i) {
        const auto kind = static_cast<PropID>(_rews[i].propId);
        // These kinds are neither doubled by an ad nor run on a counter.
        if (kind == PropID::AdFree || kind == PropID::EnergyTime || kind == PropID::Medal) continue;
        int shown = _rews[i].value;
        if (isAd) {
            // The caller has granted the first share, so only the second is added here, with the
            // counter left alone. For 100 coins on top of 250 held, an ad adds 100 more and the
            // counter gets 250 as its start and 200 as the amount.
            DB::Bag->Modify(kind, _rews[i].value, false, _sSign);
            shown *= 2;
        }
        if (kind == PropID::Energy) {
            DB::Bag->ModifyShow(kind);
        } else {
            DB::Bag->ModifyShow(kind, _iNums[i], shown);
        }
    }
    DispatcherMgr::Emit("GamePause", false, std::string("Reward"));
    // The callback and `isAd` are captured by value, so the call reads nothing from the dialog
    // when it runs.
    Close_(Unowned([callback = _cback, isAd] { callback(isAd); }));
}

}  // namespace zindora::rewards
