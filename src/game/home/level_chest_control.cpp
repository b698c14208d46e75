/*
 * Works out how full the level chest is, draws it and pays it out. SetChestData takes span,
 * progress and rewards from Compute; ShowChest then draws them at once on the home page or runs a
 * count in the victory dialog. `bReceived` says that a full chest waits to be claimed, and Claim,
 * reached by a tap or by the count's end, clears it and moves the stored `IdLv` on. RewardClosed
 * follows a claim: it moves the victory dialog along and draws the next chest.
 */
#include "game/home/level_chest_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/effects/skel_ui_control.h"
#include "framework/extend/string_extend.h"
#include "framework/resources/load_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/ui/m_button.h"
#include "game/play/victory_control.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_unify_dialog.h"
#include "services/analytics/log_event.h"

namespace zindora::home {
namespace {

constexpr std::string_view kChest = "Chests/Ordinary_Chest";
constexpr std::string_view kSkin = "Red";

}  // namespace

ZINDORA_COMPONENT(LevelChestControl);

void LevelChestControl::Declare(Declaration<LevelChestControl>& declare) {
    declare.Field("isVictory", &LevelChestControl::isVictory);
    declare.Field("chestParentTran", &LevelChestControl::chestParentTran);
    declare.Field("ttNum", &LevelChestControl::ttNum);
    declare.Field("imgProgress", &LevelChestControl::imgProgress);
    declare.Field("btnGet", &LevelChestControl::btnGet);
    declare.Handler("ClickBtnGet", &LevelChestControl::ClickBtnGet);
}

LevelChestControl::ChestData LevelChestControl::Compute(const std::function<int(int, int)>& draw) {
    const auto& rows = DataCfg::cfgLevelChests;
    const int s = static_cast<int>(rows.size());
    ChestData data;
    if (s == 0) return data;
    const int maxlv = DB::User->Maxlv;
    for (;;) {
        const int i = DB::Chest->IdLv;
        if (i < s) {
            // A chest of the table runs from the previous row's level to its own, and chest 1
            // starts at level 0. With rows at levels 10, 5, 12 and 20, chest 2 spans 12 - 5 = 7
            // levels, and a player at level 9 has 9 - 5 = 4 of them.
            const int base = i >= 2 ? rows[static_cast<std::size_t>(i - 1)].lvId : 0;
            const auto& row = rows[static_cast<std::size_t>(std::max(i, 0))];
            data.nMax = row.lvId - base;
            data.nCur = maxlv - base;
            data.sRewards = row.rewards;
        } else {
            // Past the table each chest spans as many levels as the first row says, counted from
            // the last row's level. With the same four rows, chest 5 at level 33 has 33 - 20 + (4
            // - 5) * 10 = 3 of 10.
            const int f = rows.front().lvId;
            const int l = rows.back().lvId;
            data.nMax = f;
            data.nCur = maxlv - l + (s - i) * f;
            const IntGrid pattern = StringExtend::ToInt(rows.front().rewards, 2, ',', '|');
            if (pattern.size() >= 2) {
                // Only the coins are drawn: pattern rows {5, 8} and {3, 1} with a draw of 6 give
                // "0|60,3|1". Compute draws again on every call, so the amount can change until
                // the claim.
                const int coins = draw(pattern[0][0], pattern[0][1]) * 10;
                data.sRewards = Format("0|{0},{1}|{2}", coins, pattern[1][0], pattern[1][1]);
            }
        }
        // A negative count means that the stored chest lies ahead of the player. At level 4 chest
        // 3 gives 4 - 12 = -8, chest 2 gives -1 and chest 1 gives 4, where the loop ends. Chest 1
        // is returned whatever its count.
        if (i == 1 || data.nCur >= 0) return data;
        DB::Chest->IdLv = std::max(i - 1, 1);
    }
}

void LevelChestControl::Created() {
    DispatcherMgr::On("Update_Account", this, &LevelChestControl::ShowChest);
}

void LevelChestControl::Destroyed() {
    DispatcherMgr::Off("Update_Account", this, &LevelChestControl::ShowChest);
    _countTw.Kill();
    _nextTw.Kill();
}

void LevelChestControl::Start() {
    if (chestParentTran) {
        if (Node* chest = LoadMgr::LoadRes(kChest, *chestParentTran)) {
            _chest = chest->GetComponent<SkelUIControl>();
            if (_chest) _chest->Skin(kSkin);
        }
    }
    ShowChest();
}

void LevelChestControl::SetChestData() {
    // Range leaves out its upper end, so b + 1 makes b itself a possible draw.
    const ChestData data = Compute([](int a, int b) { return Random::Game().Range(a, b + 1); });
    nMax = data.nMax;
    nCur = data.nCur;
    sRewards = data.sRewards;
}

void LevelChestControl::ShowChest() {
    SetChestData();
    if (!isVictory) {
        DrawProgress();
        return;
    }
    // An account update must not restart a running count or reopen a chest already claimed.
    if (_counting || _claimed) return;
    bReceived = nMax > 0 && nCur >= nMax;
    if (VictoryControl* victory = VictoryControl::instance()) victory->SetBgHeight(!bReceived);
    // Counts up the last level won: 4 of 7 runs from 3 to 4. The clamps hold a count past the span
    // at the full mark, so 9 of 7 stays at 7.
    const float from = static_cast<float>(std::clamp(nCur - 1, 0, nMax));
    const float to = static_cast<float>(std::clamp(nCur, 0, nMax));
    DrawCount(from);
    if (_chest) _chest->Play(bReceived ? "close-idle" : "idle", true);
    _counting = true;
    _countTw = MotionModuleExtend::DOCounter(*this, from, to, kCountSeconds, [this](float value) {
                   DrawCount(value);
               }).OnComplete({this, &LevelChestControl::CountEnded});
}

void LevelChestControl::DrawCount(float value) {
    if (ttNum) ttNum->SetText(Format("{0}/{1}", static_cast<int>(std::floor(value)), nMax));
    if (imgProgress) imgProgress->SetFillAmount(nMax > 0 ? value / static_cast<float>(nMax) : 0.0f);
}

void LevelChestControl::DrawProgress() {
    if (ttNum) ttNum->SetText(Format("{0}/{1}", nMax > 0 ? std::min(nCur, nMax) : nCur, nMax));
    if (imgProgress)
        imgProgress->SetFillAmount(
            nMax > 0 ? std::clamp(static_cast<float>(nCur) / static_cast<float>(nMax), 0.0f, 1.0f) : 0.0f);
    bReceived = nMax > 0 && nCur >= nMax;
    if (_chest) _chest->Play(bReceived ? "close-idle" : "idle", true);
}

void LevelChestControl::CountEnded() {
    if (!std::exchange(_counting, false)) return;
    VictoryControl* victory = VictoryControl::instance();
    // The queue has to stand before Claim runs: when no reward dialog comes up, Claim goes
    // straight to RewardClosed, which calls NextFunction.
    if (victory != nullptr) victory->CreateFunctionQueue(!bReceived);
    if (bReceived) {
        Claim();
        return;
    }
    _nextTw = MotionModuleExtend::DelayCall(*this, kNextDelay,
                                            {this, [] {
                                                 if (VictoryControl* shown = VictoryControl::instance())
                                                     shown->NextFunction();
                                             }});
}

void LevelChestControl::ClickBtnGet() {
    // A tap while the victory counts only ends the count early; the count's end claims.
    if (_counting) {
        _countTw.Kill(true);
        return;
    }
    Claim();
}

void LevelChestControl::Claim() {
    if (!bReceived || _claimed || sRewards.empty()) return;
    // Empty before the dialog opens, so that no second tap pays again.
    bReceived = false;
    _claimed = true;
    const int p = DB::Chest->IdLv;
    // Moved on before the dialog opens, so `IdLv` already names the next chest when RewardClosed
    // computes anew.
    DB::Chest->IdLv = p + 1;
    rewards::RewardUnifyDialog* dialog = Global::CreateReward(
        sRewards, p == 1 ? RewardType::Novice : RewardType::Chest, REWARD_PLACE::AdLevelBoxDouble, "Level");
    if (dialog == nullptr) {
        RewardClosed(false);
        return;
    }
    dialog->SetChestSkin(std::string(kSkin));
    dialog->SetComplete({this, &LevelChestControl::RewardClosed});
}

void LevelChestControl::RewardClosed(bool watched) {
    if (isVictory) {
        if (VictoryControl* victory = VictoryControl::instance()) {
            victory->isPlayRewardAd = watched;
            victory->NextFunction();
        }
    }
    // Comes before SetChestData, which overwrites `nMax` and `sRewards`.
    LogEvent::LevelBox_Reward(watched ? "Ads" : "Free", nMax, sRewards);
    // Levels beyond the claimed chest carry over, since progress is derived from the player's
    // level: at level 13, 8 of 7 on chest 2 becomes 1 of 8 on chest 3.
    SetChestData();
    DrawProgress();
    // The victory dialog hears of its chest once; on the home page the next chest may be claimed.
    _claimed = isVictory;
}

}  // namespace zindora::home
