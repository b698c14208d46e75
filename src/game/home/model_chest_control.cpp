/*
 * Runs the chest that fills with stars and, in a level, the star counter. RefreshData keeps the
 * stored chest or draws the next one, Init caches its row in `cfg`, and RefreshUI draws from `cfg`
 * and `DB::Chest`, so the data has to be refreshed before it is drawn. A claim sets `IsReceived`,
 * which makes RefreshData move on. With `isInGame` the label shows `SumStarLevel`, which Add
 * raises, and not the chest's progress.
 */
#include "game/home/model_chest_control.h"

#include <algorithm>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/effects/skel_ui_control.h"
#include "framework/language/count_text.h"
#include "framework/language/language_manager.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_unify_dialog.h"
#include "services/analytics/log_event.h"

namespace zindora::home {
namespace {

constexpr std::string_view kChest = "Chests/Ordinary_Chest";
constexpr std::string_view kSkin = "Green";
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.15f;
constexpr float kUiUnitsPerWorld = 100.0f;

}  // namespace

ZINDORA_COMPONENT(ModelChestControl);

void ModelChestControl::Declare(Declaration<ModelChestControl>& declare) {
    declare.Field("chestParentTran", &ModelChestControl::chestParentTran);
    declare.Field("valueTex", &ModelChestControl::valueTex);
    declare.Field("imgProgress", &ModelChestControl::imgProgress);
    declare.Field("isInGame", &ModelChestControl::isInGame);
    declare.Field("tfStar", &ModelChestControl::tfStar);
    declare.Handler("ClickBtnGet", &ModelChestControl::ClickBtnGet);
}

// Also sets `SumStarLevel` back to 0. Returns the stored chest's row while it is unclaimed, a
// newly drawn row when it was claimed or its id is not in the table, and none when the table is
// empty.
std::optional<cfgModelChest> ModelChestControl::RefreshData() {
    DB::User->SumStarLevel = 0;
    auto& chest = *DB::Chest;
    const auto& rows = DataCfg::cfgModelChests;
    std::optional<cfgModelChest> found;
    if (chest.Id != 0) {
        const auto it =
            std::ranges::find_if(rows, [&](const cfgModelChest& row) { return row.id == chest.Id; });
        if (it != rows.end()) found = *it;
    }
    if (found && !chest.IsReceived) {
        chest.IsCompleted = chest.Num >= found->completedNum;
        return found;
    }
    // Stars beyond the claimed chest's need: 130 against 100 leave 30. Without a known row there
    // is nothing to measure against, and the surplus is 0.
    const int surplus = found ? std::max(0, chest.Num - found->completedNum) : 0;
    chest.AddStar(surplus, true);
    if (rows.empty()) return std::nullopt;
    const cfgModelChest& next =
        rows[static_cast<std::size_t>(Random::Game().Range(0, static_cast<int>(rows.size())))];
    chest.Id = next.id;
    chest.IsReceived = false;
    // `Num` is read again after AddStar, so a new chest can be complete from the start.
    chest.IsCompleted = chest.Num >= next.completedNum;
    return next;
}

void ModelChestControl::Created() {
    if (isInGame) _inGame = this;
    DispatcherMgr::On("Update_Account", this, &ModelChestControl::Init);
    // The digits' grouping is the language's.
    LanguageManager::Instance().AddEventHandler({this, &ModelChestControl::RefreshUI});
}

void ModelChestControl::Destroyed() {
    _pulse.Kill();
    // Another in-game counter may have taken the place by now, so only the one still registered
    // clears it.
    if (_inGame.Get() == this) _inGame = nullptr;
    DispatcherMgr::Off("Update_Account", this, &ModelChestControl::Init);
    if (LanguageManager::HasInstance())
        LanguageManager::Instance().RemoveEventHandler({this, &ModelChestControl::RefreshUI});
}

void ModelChestControl::Start() {
    if (!chestParentTran) return;
    if (Node* chest = LoadMgr::LoadRes(kChest, *chestParentTran)) {
        _chest = chest->GetComponent<SkelUIControl>();
        if (_chest) _chest->Skin(kSkin);
    }
    Init();
}

void ModelChestControl::Init() {
    cfg = RefreshData();
    RefreshUI();
}

void ModelChestControl::Add(int num) {
    SetSumStar(DB::User->SumStarLevel + num);
}

void ModelChestControl::SetSumStar(int value) {
    DB::User->SumStarLevel = value;
    Logs::Common().Info(" DB.User.SumStarLevel {0}", value);
    RefreshUI();
    if (isInGame && tfStar) {
        // The running pulse ends first, so that stars added in quick succession do not scale the
        // node with two tweens at once.
        _pulse.Kill();
        _pulse = TweenMgr::ScaleMaxToMin(*tfStar, kPulseScale, 1.0f, kPulseSeconds);
    }
}

Vec3 ModelChestControl::StarWorldPosition(float height) const {
    const Node* star = tfStar.Get();
    if (star == nullptr) return {0.0f, height, 0.0f};
    const UiCanvas* canvas = UiCanvas::Of(*star);
    auto* rect = star->GetComponent<UiRect>();
    if (canvas == nullptr || rect == nullptr) return {0.0f, height, 0.0f};
    // Takes the middle of the star's rectangle in canvas units and lays it on the plane at
    // `height`, canvas y becoming world z: (250, -400) gives (2.5, height, -4).
    const Vec2 at = UiCanvas::Apply(canvas->ToCanvas(*star), rect->LocalRect().Center());
    return {at.x / kUiUnitsPerWorld, height, at.y / kUiUnitsPerWorld};
}

void ModelChestControl::RefreshUI() {
    const auto& chest = *DB::Chest;
    if (isInGame) {
        if (valueTex) valueTex->SetText(CountText(DB::User->SumStarLevel.Get()));
    } else if (cfg && cfg->completedNum > 0) {
        // Capped, so 130 stars of 100 read as 100/100 with a full bar. Without a row the label and
        // bar keep what they show.
        const int shown = std::min(chest.Num.Get(), cfg->completedNum);
        if (valueTex) valueTex->SetText(Format("{0}/{1}", CountText(shown), CountText(cfg->completedNum)));
        if (imgProgress)
            imgProgress->SetFillAmount(static_cast<float>(shown) / static_cast<float>(cfg->completedNum));
    }
    if (_chest) _chest->Play(chest.IsCompleted ? "close-idle" : "idle", true);
}

void ModelChestControl::ClickBtnGet() {
    auto& chest = *DB::Chest;
    if (!chest.IsCompleted || chest.IsReceived || !cfg) return;
    // RefreshData replaces `cfg` with the next chest's row, so the claimed one is kept for the
    // dialog and the log.
    _claimedRow = cfg;
    // Must be set before RefreshData, which would otherwise return the same chest again.
    chest.IsReceived = true;
    cfg = RefreshData();
    rewards::RewardUnifyDialog* dialog = Global::CreateReward(_claimedRow->rewards, RewardType::Chest,
                                                              REWARD_PLACE::AdModelBoxDouble, "Model");
    if (dialog == nullptr) {
        // Without a dialog there is nothing to call back, so the log entry and the redraw are
        // started from here.
        RewardClosed(false);
        return;
    }
    dialog->SetChestSkin(std::string(kSkin));
    dialog->SetComplete({this, &ModelChestControl::RewardClosed});
}

void ModelChestControl::RewardClosed(bool watched) {
    if (_claimedRow) {
        LogEvent::ModelBox_Reward(watched ? "Ads" : "Free", _claimedRow->completedNum, _claimedRow->rewards);
    }
    RefreshUI();
}

}  // namespace zindora::home
