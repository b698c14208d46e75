/*
 * Shows a star rating prompt and reports when it is done. ShowRateUs either runs the callback at
 * once or opens the dialog, whose Start numbers the stars and points their taps at UpdateShowStar.
 * That method keeps the chosen star in starIndex, which OnRateClick reads to decide on the store
 * page and Close reads for analytics. Both ways out end in Close, which hands the callback on.
 */
#include "game/play/rate_us_dialog.h"

#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "framework/logging/logs.h"
#include "framework/resources/storage_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "services/analytics/log_event.h"

namespace zindora {

ZINDORA_COMPONENT(StarButton);
ZINDORA_COMPONENT(RateUsDialog);

void StarButton::Declare(Declaration<StarButton>& declare) {
    declare.Field("starImage", &StarButton::starImage);
    declare.Handler("Click", &StarButton::Click);
}

void StarButton::Start() {
    // A star image set in the template wins; otherwise the child named Image is looked up.
    if (!starImage) {
        if (Node* image = GetNode().Find("Image")) starImage = image->GetComponent<Image>();
    }
}

void StarButton::Click() {
    callback(index);
}

void StarButton::ShowStar(const std::string& sprite) {
    if (starImage && !sprite.empty()) starImage->SetSprite(sprite);
}

void RateUsDialog::Declare(Declaration<RateUsDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("normalStar", &RateUsDialog::normalStar);
    declare.Field("shineStar", &RateUsDialog::shineStar);
    declare.Field("stars", &RateUsDialog::stars);
    declare.Field("closeButton", &RateUsDialog::closeButton);
    declare.Field("rateButton", &RateUsDialog::rateButton);
    declare.Handler("OnRateClick", &RateUsDialog::OnRateClick);
    declare.Handler("Close", &RateUsDialog::Close);
}

bool RateUsDialog::CanShow() {
    if (StorageMgr::GetBool(kRatedKey)) return false;
    // An exact match, so a player on any other level, lower or higher, is not asked.
    return DB::User->Curlv == cf_const::unlockRateUsLv;
}

void RateUsDialog::ShowRateUs(Callback<> closeCall) {
    if (!CanShow()) {
        closeCall();
        return;
    }
    auto& dialog = SceneMgr::AddTopNode<RateUsDialog>(kTemplate);
    dialog.closeCall = std::move(closeCall);
}

void RateUsDialog::Start() {
    starButtons.clear();
    if (stars) {
        int position = 0;
        for (int i = 0; i < stars->ChildCount(); ++i) {
            auto* star = stars->Child(i).GetComponent<StarButton>();
            if (star == nullptr) continue;
            // Counts stars, not children: a star, a label and a star get 0 and 1. The index thus
            // equals the star's place in starButtons, which UpdateShowStar relies on.
            star->index = position++;
            star->callback = {this, &RateUsDialog::UpdateShowStar};
            starButtons.emplace_back(star);
        }
    }
    // Rating stays disabled until a tap on a star reaches UpdateShowStar.
    if (rateButton) rateButton->SetInteractable(false);
    LogEvent::I().Track("Rate_Us_Open").CommonAttr(false).Send();
    Open_();
}

void RateUsDialog::UpdateShowStar(int index) {
    if (rateButton) {
        rateButton->SetInteractable(true);
        rateButton->GetNode().SetActive(true);
    }
    if (index < 0 || index >= static_cast<int>(starButtons.size())) return;
    starIndex = index;
    // Lights every star up to the tapped one: index 2 gives three shining stars and the normal
    // sprite on the rest.
    for (int i = 0; i < static_cast<int>(starButtons.size()); ++i) {
        if (StarButton* star = starButtons[static_cast<std::size_t>(i)].Get())
            star->ShowStar(i <= index ? shineStar : normalStar);
    }
}

void RateUsDialog::OnRateClick() {
    if (_closing) return;
    // Stored for any number of stars, and before the store page opens, so it is already set when
    // the player leaves the game.
    StorageMgr::SetBool(kRatedKey, true);
    // Indexes start at 0, so 3 and 4 are the fourth and fifth stars.
    if (starIndex > 2) OpenStorePage();
    Close();
}

void RateUsDialog::OpenStorePage() const {
    const std::string address = std::string(kStoreAddress) + packName;
    Logs::Common().Info("store page {0}", address);
    if (_opener) _opener(address);
}

void RateUsDialog::Close() {
    // The exchange returns the old flag, so only the first call gets past. A second tap neither
    // logs again nor hands on a callback that has already been moved away.
    if (std::exchange(_closing, true)) return;
    LogEvent::I().Track("Rate_Us_Close").Add("StarNum", starIndex).CommonAttr(false).Send();
    Close_(std::move(closeCall));
}

}  // namespace zindora
