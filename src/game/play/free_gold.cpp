/*
 * Gives coins for a watched ad while the player has free uses left: Created hides the node, Init
 * shows it, and AdAnswered takes a use and hands out the coins.
 */
#include "game/play/free_gold.h"

#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/language/count_text.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_unify_dialog.h"
#include "game/rewards/rewarded_video.h"

namespace zindora {

ZINDORA_COMPONENT(FreeGold);

void FreeGold::Declare(Declaration<FreeGold>& declare) {
    declare.Field("numTex", &FreeGold::numTex);
    declare.Field("rewardTex", &FreeGold::rewardTex);
    declare.Handler("Click", &FreeGold::Click);
}

void FreeGold::Created() {
    GetNode().SetActive(false);
}

void FreeGold::Init() {
    // With no uses left the node simply stays hidden, as Created left it.
    if (DB::User->SurFreeGoldNum <= 0) return;
    GetNode().SetActive(true);
    Draw();
}

void FreeGold::Draw() {
    if (numTex) numTex->SetText(Format("{0}", DB::User->SurFreeGoldNum.Get()));
    if (rewardTex) rewardTex->SetText("+" + CountText(cf_const::freeGoldReward));
}

void FreeGold::Hide(bool hide) {
    GetNode().SetActive(!hide);
}

void FreeGold::Click() {
    rewards::RewardedVideo::Show(REWARD_PLACE::AdGiveCoin, {this, &FreeGold::AdAnswered});
}

void FreeGold::AdAnswered(std::string result) {
    // The count is checked again when the ad ends, since it may have changed since the click, and
    // it must not fall below 0.
    if (result != rewards::RewardedVideo::kWatched || DB::User->SurFreeGoldNum <= 0) return;
    DB::User->SurFreeGoldNum = DB::User->SurFreeGoldNum - 1;
    Draw();
    // The last use takes the count from 1 to 0, which hides the button before the reward appears.
    if (DB::User->SurFreeGoldNum <= 0) Hide(true);
    IntGrid reward{{static_cast<int>(PropID::Money), cf_const::freeGoldReward}};
    // cback runs only when the reward reports that it is complete, not when the ad ends.
    Global::CreateReward(reward, RewardType::None, REWARD_PLACE::None, std::string(kSign))
        .SetComplete({this, [this](bool) { cback(); }});
}

}  // namespace zindora
