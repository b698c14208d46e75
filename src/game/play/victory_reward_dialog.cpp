/*
 * Offers a small coin reward between a win and the victory dialog, and passes control on through a
 * callback. TryShow either runs the callback at once or opens the dialog and stores it; Start
 * draws the amount, and the button leads through an interstitial to Confirmed, which pays and
 * closes.
 */
#include "game/play/victory_reward_dialog.h"

#include <string>
#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/language/count_text.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/ads/global_ads.h"
#include "game/rewards/coin_flight.h"

namespace zindora {

ZINDORA_COMPONENT(VictoryRewardDialog);

void VictoryRewardDialog::Declare(Declaration<VictoryRewardDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("_trueButton", &VictoryRewardDialog::_trueButton);
    declare.Field("_valueTex", &VictoryRewardDialog::_valueTex);
    declare.Field("_particle", &VictoryRewardDialog::_particle);
    declare.Handler("ClickTrue", &VictoryRewardDialog::ClickTrue);
}

void VictoryRewardDialog::TryShow(int lv, Callback<> onCompleted) {
    if (!cf_const::IsOpenVictoryReward || lv < cf_const::interstitialUnlockLv) {
        onCompleted();
        return;
    }
    auto& dialog = SceneMgr::AddTopNode<VictoryRewardDialog>(kTemplate);
    // Set after the node has been created, which is early enough because only the button's path
    // reads these two.
    dialog._onCompleted = std::move(onCompleted);
    dialog._lv = lv;
}

int VictoryRewardDialog::DrawCoins() {
    const auto& range = cf_const::VictoryRewardRewardGold;
    // The upper bound of Range is exclusive, hence the + 1: a setting of 3 and 8 draws from 3 to
    // 8.
    if (range.size() >= 2) return Random::Game().Range(range[0], range[1] + 1);
    return Random::Game().Range(2, 6);
}

void VictoryRewardDialog::Start() {
    // Drawn once and kept, so the amount on the label is the amount paid.
    _goldCount = DrawCoins();
    if (_valueTex) _valueTex->SetText("x" + CountText(_goldCount));
    if (_particle) _particle->SetActive(true);
    Open_();
}

void VictoryRewardDialog::ClickTrue() {
    // A second tap would pay the coins twice.
    if (std::exchange(_done, true)) return;
    Global::ShowNextInterstitial({this, [this](const std::string&) { Confirmed(); }}, _lv,
                                 INTER_PLACE::AdInterstitial);
}

void VictoryRewardDialog::Confirmed() {
    if (_trueButton) _trueButton->GetNode().SetActive(false);
    // The coins fly from the dialog to the coin counter, which counts them in as they land.
    const int before = DB::Bag->Modify(PropID::Money, _goldCount, false, "AdVictory");
    // The label is where the coins take off, so without it the counter is brought up to date
    // directly.
    if (_valueTex) {
        rewards::CoinFlight::Launch(_valueTex->GetNode(), before);
    } else {
        DB::Bag->ModifyShow(PropID::Money, before);
    }
    Close_(std::move(_onCompleted));
}

}  // namespace zindora
