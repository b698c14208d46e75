/*
 * Shows a timed card in place of an advert and reports its end through a plain function pointer.
 * Open creates and fills the card, Update counts it down, and the timer and ClickSkip both end in
 * Finish. The _finished flag is shared with Destroyed, so whichever comes first gives the only
 * answer.
 */
#include "standins/ads/ad_card.h"

#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"

namespace zindora::standins {

ZINDORA_COMPONENT(AdCard);

void AdCard::Declare(Declaration<AdCard>& declare) {
    declare.Field("textTime", &AdCard::textTime);
    declare.Field("textKind", &AdCard::textKind);
    declare.Field("adverts", &AdCard::adverts);
    declare.Handler("ClickSkip", &AdCard::ClickSkip);
}

AdCard& AdCard::Open(bool rewarded, std::string placement, Finished finished) {
    // Without a super root the card hangs on the world's root.
    Node* root = SceneMgr::tfSuperRoot.Get();
    if (root == nullptr) root = &World::Get().Root();
    Node& node = Instantiate(kTemplate, *root);
    auto* card = node.GetComponent<AdCard>();
    if (card == nullptr) throw Error("{} has no AdCard", kTemplate);
    card->_rewarded = rewarded;
    card->_placement = std::move(placement);
    card->_onFinished = finished;
    card->_left = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    if (card->textKind)
        LanguageExtend::SetLKey(*card->textKind, rewarded ? "Ad_Rewarded" : "Ad_Interstitial");
    if (!card->adverts.empty()) {
        // With three adverts successive cards show 0, 1, 2, 0. The counter is static, so rewarded
        // and interstitial cards share one sequence.
        const std::size_t shown = _nextAdvert++ % card->adverts.size();
        for (std::size_t index = 0; index < card->adverts.size(); ++index) {
            if (Node* advert = card->adverts[index].Get()) advert->SetActive(index == shown);
        }
    }
    card->ShowTime();
    return *card;
}

void AdCard::ShowTime() {
    // Rounded up, so 2.1 seconds left reads 3 and 0 appears only when the time is over; a last
    // step below zero is held at 0.
    if (textTime) textTime->SetText(Format("{0}", static_cast<int>(std::ceil(std::max(_left, 0.0f)))));
}

void AdCard::Update() {
    if (_finished) return;
    // Real time: the game's own time stands still while an advert shows.
    _left -= Clock::Get().UnscaledDelta();
    ShowTime();
    if (_left <= 0.0f) Finish("succ");
}

void AdCard::ClickSkip() {
    Finish("skip");
}

void AdCard::Finish(const std::string& status) {
    // The flag is set before the node is destroyed, so Destroyed finds it set and adds no "fail"
    // to this answer. It also swallows a second tap on skip.
    if (std::exchange(_finished, true)) return;
    GetNode().Destroy();
    if (_onFinished != nullptr) _onFinished(_rewarded, _placement, status);
}

void AdCard::Destroyed() {
    // Reached with the flag unset only when something else removed the card, such as its parent
    // going; whoever waits still gets an answer.
    if (std::exchange(_finished, true)) return;
    if (_onFinished != nullptr) _onFinished(_rewarded, _placement, "fail");
}

}  // namespace zindora::standins
