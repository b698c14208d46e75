/*
 * Shows the level-up reward, grants it, and optionally grants it a second time for a watched ad.
 * The caller creates the dialog, then calls `SetInfo` and `AddCloseCallback` before `Show`,
 * because `Show` grants whatever `_rewardItems` holds by then. Both buttons end in `Receive`,
 * which closes once. `Destroyed` then lifts the pause and passes the close callback on to the
 * reward's flight, or calls it itself. Of the parsed rewards just the first is shown, granted and
 * flown.
 */
#include "game/user_level/use_level_reward_dialog.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "data/design/small_consts.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/ads/global_ads.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/rewarded_video.h"
#include "game/user_level/user_level_reward_manager.h"

namespace zindora::user_level {
namespace {

constexpr float kItemSeconds = 0.3f;
constexpr float kButtonsDelay = 0.3f;
constexpr float kButtonsFade = 0.2f;
constexpr float kTitleFade = 0.3f;
constexpr float kAdRetrySeconds = 0.5f;
constexpr std::string_view kPlace = "UserLevelReward";

}  // namespace

ZINDORA_COMPONENT(UserLevelRewardItem);
ZINDORA_COMPONENT(UseLevelRewardDialog);

void UserLevelRewardItem::Declare(Declaration<UserLevelRewardItem>& declare) {
    declare.Field("_iconImg", &UserLevelRewardItem::_iconImg);
    declare.Field("_valueTex", &UserLevelRewardItem::_valueTex);
}

void UserLevelRewardItem::Init(int id, int count) {
    const auto contents = Global::GetContents(static_cast<PropID>(id), count, "+");
    if (_iconImg) _iconImg->SetSprite(contents.icon);
    if (_valueTex) _valueTex->SetText(contents.text);
}

void UseLevelRewardDialog::Declare(Declaration<UseLevelRewardDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("_btnContinue", &UseLevelRewardDialog::_btnContinue);
    declare.Field("_btnAd", &UseLevelRewardDialog::_btnAd);
    declare.Field("_rewardItem", &UseLevelRewardDialog::_rewardItem);
    declare.Field("canvasGroupBtn", &UseLevelRewardDialog::canvasGroupBtn);
    declare.Field("canvasGroupTitle", &UseLevelRewardDialog::canvasGroupTitle);
    declare.Field("Icon", &UseLevelRewardDialog::Icon);
    declare.Field("levelTex", &UseLevelRewardDialog::levelTex);
    declare.Handler("ClickBtnReceive", &UseLevelRewardDialog::ClickBtnReceive);
    declare.Handler("ClickBtnContinue", &UseLevelRewardDialog::ClickBtnContinue);
}

void UseLevelRewardDialog::Created() {
    DialogBase::Created();
    // Hidden and untouchable until the fade in `Show` has finished, so an early tap cannot close
    // the dialog.
    if (canvasGroupBtn) {
        canvasGroupBtn->SetAlpha(0);
        canvasGroupBtn->SetInteractable(false);
    }
    if (canvasGroupTitle) canvasGroupTitle->SetAlpha(0);
    if (levelTex) levelTex->SetText(Format("{0}", DB::UserLevelReward->UserLevel.Get()));
    // Paired with the `false` in `Destroyed`, which must carry the same place name.
    DispatcherMgr::Emit("GamePause", true, std::string(kPlace));
}

void UseLevelRewardDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Emit("GamePause", false, std::string(kPlace));
    // An id of -1 stands for an empty list, which happens when no row survived `SetInfo`.
    const int id = _rewardItems.empty() ? -1 : _rewardItems.front().Id;
    // The total that was granted: a value of 3 flies as 3, or as 6 after a watched ad, when
    // `Grant` has run twice. The flight subtracts this amount from the bag's count, so the two
    // must agree.
    const int amount = _rewardItems.empty() ? 0 : _rewardItems.front().Value * (_showRewardAd ? 2 : 1);
    Callback<> close = _closeCallback.Take();
    // Without an entry, or with no flight to land it, the level goes on at once.
    if (id < 0 || DispatcherMgr::CountOf("GetRewardByUserLevel", false) == 0) {
        close();
        return;
    }
    // Whoever handles the flight now owes the call to `close`; it is not called here, or the level
    // would go on before the landing.
    DispatcherMgr::Emit("GetRewardByUserLevel", id, amount, close);
}

UseLevelRewardDialog& UseLevelRewardDialog::SetInfo(std::string_view rewards) {
    return SetInfo(Global::ParseRewards(rewards));
}

UseLevelRewardDialog& UseLevelRewardDialog::SetInfo(const IntGrid& rewards) {
    _rewardItems.clear();
    for (const auto& row : rewards) {
        // A usable row holds an id and a count; shorter ones are dropped, and columns after the
        // second are ignored.
        if (row.size() < 2) continue;
        // A player who already has `AdFree` is not offered it again. If it was the only row, the
        // list ends up empty and nothing is granted.
        if (row[0] == static_cast<int>(PropID::AdFree) && DB::User->AdFree) continue;
        // The sign of the count is discarded: a row of 3 and -2 becomes two of prop 3.
        _rewardItems.push_back({.Id = row[0], .Value = std::abs(row[1])});
    }
    InitItems();
    return *this;
}

void UseLevelRewardDialog::InitItems() {
    if (_rewardItems.empty()) {
        // With nothing to show, the item is hidden.
        if (_rewardItem) _rewardItem->GetNode().SetActive(false);
        return;
    }
    RewardInfo& first = _rewardItems.front();
    if (Icon) Icon->SetSprite(Format("Props/prop{0}", first.Id));
    first.Item = _rewardItem;
    if (_rewardItem) _rewardItem->Init(first.Id, first.Value);
}

UseLevelRewardDialog& UseLevelRewardDialog::AddCloseCallback(Callback<> callback) {
    _closeCallback = std::move(callback);
    return *this;
}

void UseLevelRewardDialog::Show() {
    ShowMask();
    if (_rewardItem) {
        Node& item = _rewardItem->GetNode();
        if (auto* rect = item.GetComponent<UiRect>()) {
            // The laid-out position is read before it is overwritten, as it is the goal of the
            // move that starts from (0, 0).
            const Vec2 place = rect->AnchoredPosition();
            rect->SetAnchoredPosition({0, 0});
            UiTweens::MoveAnchored(*this, *rect, place, kItemSeconds);
        }
        item.SetLocalScale(Vec3(0));
        NodeTweens::Scale(*this, item, 1.0f, kItemSeconds);
    }
    if (canvasGroupBtn) {
        // The buttons accept taps after 0.3 seconds of delay and 0.2 of fade, half a second after
        // `Show`.
        UiTweens::Fade(*this, *canvasGroupBtn, 1.0f, kButtonsFade)
            .SetDelay(kButtonsDelay)
            .OnComplete({this, [this] {
                             if (canvasGroupBtn) canvasGroupBtn->SetInteractable(true);
                         }});
    }
    if (canvasGroupTitle) UiTweens::Fade(*this, *canvasGroupTitle, 1.0f, kTitleFade).SetDelay(kButtonsDelay);
    // Granted right away and not at closing, so the reward does not depend on which button is
    // pressed or on how an ad ends.
    Grant();
}

// Adds the first reward once per call. `Show` calls it for the plain reward and `AdAnswered` for
// the doubling, so a value of 3 adds up to 6.
void UseLevelRewardDialog::Grant() const {
    if (_rewardItems.empty()) return;
    const RewardInfo& first = _rewardItems.front();
    const auto kind = static_cast<PropID>(first.Id);
    // A plain prop is granted quietly: its counter rises when the flight lands.
    if (kind == PropID::EnergyTime || kind == PropID::EnergyRecoverUpLimit || kind == PropID::CardPack) {
        // These three kinds go through `Global::ReceiveReward` instead of being added to the bag
        // directly here.
        Global::ReceiveReward({{first.Id, first.Value}}, std::string(kPlace));
    } else {
        DB::Bag->Modify(kind, first.Value, false, std::string(kPlace));
    }
}

void UseLevelRewardDialog::ClickBtnReceive() {
    if (_closing) return;
    if (_btnAd) _btnAd->SetInteractable(false);
    // Drops the timer of an earlier tap, which would otherwise give the button back too soon after
    // this one.
    _adDelay.Kill();
    // Returns the button after half a second even if no answer has come, so the player can try
    // again.
    _adDelay = TweenMgr::DelayCall(kAdRetrySeconds, {this, &UseLevelRewardDialog::GiveBackAd});
    rewards::RewardedVideo::Show(REWARD_PLACE::AdUserLevel, {this, &UseLevelRewardDialog::AdAnswered});
}

void UseLevelRewardDialog::GiveBackAd() {
    if (_btnAd && !_closing) _btnAd->SetInteractable(true);
}

void UseLevelRewardDialog::AdAnswered(std::string result) {
    if (result != rewards::RewardedVideo::kWatched) {
        GiveBackAd();
        return;
    }
    // The first watched answer closes the dialog through `Receive`, so another one stops here and
    // the reward is never granted a third time.
    if (_closing) return;
    // Set before closing, since `Destroyed` reads it to double the flying amount.
    _showRewardAd = true;
    Grant();
    Receive();
}

void UseLevelRewardDialog::ClickBtnContinue() {
    if (_closing) return;
    // Not enabled again, because every way on from here ends in `Receive`.
    if (_btnContinue) _btnContinue->SetInteractable(false);
    // Below the unlock level no interstitial is asked for and the dialog closes at once.
    if (_showRewardAd || DB::User->Curlv < cfgUserLevel_const::UserInterstitialUnlockLevel) {
        Receive();
        return;
    }
    Global::ShowUserLevelInterstitial(
        {this,
         [this](const std::string& result) {
             // A watched one counts as the level's in-level interstitial.
             if (result == Global::kAdWatched) {
                 DispatcherMgr::Emit("GameScene_User_Level_Reward_Play_Interstitial_Success");
             }
             // Runs whatever the result was, so an ad that was not watched does not hold the
             // player in the dialog.
             Receive();
         }},
        INTER_PLACE::UserLevelInterstitial);
}

void UseLevelRewardDialog::Receive() {
    // `std::exchange` returns the old flag while setting it, so the stage is updated and the
    // dialog closed just once, even if a tap and an ad answer both get here.
    if (std::exchange(_closing, true)) return;
    UserLevelRewardManager::I().UpdateStage();
    Close_();
}

}  // namespace zindora::user_level
