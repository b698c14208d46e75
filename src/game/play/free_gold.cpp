#include "game/play/free_gold.h"

#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_unify_dialog.h"
#include "game/rewards/rewarded_video.h"

namespace zindora {

ZINDORA_COMPONENT(FreeGold);

void FreeGold::Declare(Declaration<FreeGold>& declare) {
    declare.Field("numTex", &FreeGold::numTex);
    declare.Field("rewardTex", &FreeGold::rewardTex);
    declare.Field("group", &FreeGold::group);
    declare.Handler("Click", &FreeGold::Click);
}

void FreeGold::Created() {
    Hide(true);
}

void FreeGold::Hide(bool hidden) {
    GetNode().SetActive(!hidden);
}

void FreeGold::Init() {
    const int left = DB::User->SurFreeGoldNum.Get();
    if (left <= 0) return;
    Hide(false);
    if (numTex) numTex->SetText(Format("{0}", left));
    if (rewardTex) rewardTex->SetText(Format("+{0}", cf_const::freeGoldReward));
}

void FreeGold::Click() {
    rewards::RewardedVideo::Show(REWARD_PLACE::AdGiveCoin, {this, &FreeGold::Answered});
}

void FreeGold::Answered(std::string result) {
    if (result != rewards::RewardedVideo::kWatched || !numTex) return;
    const int left = DB::User->SurFreeGoldNum.Get() - 1;
    DB::User->SurFreeGoldNum = left;
    numTex->SetText(Format("{0}", left));
    if (left <= 0) Hide(true);
    auto* dialog = Global::CreateReward(Format("0|{0}", cf_const::freeGoldReward), RewardType::None,
                                        REWARD_PLACE::None, "FreeGold");
    if (dialog != nullptr) {
        dialog->SetComplete(Callback<bool>(this, [this](bool) {
            if (cback) cback();
        }));
    }
}

}  // namespace zindora
