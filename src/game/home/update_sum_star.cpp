/*
 * Writes the star total from the player's data to a label, with `UpdateCount` as the one place
 * that does it: at `Start`, on the account event and on a change of language. Both subscriptions
 * last from `Created` to `Destroyed`, not just while the component is enabled.
 */
#include "game/home/update_sum_star.h"

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/count_text.h"
#include "framework/language/language_manager.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"

namespace zindora::home {

namespace {

constexpr std::string_view kStarTip = "Language333";

}  // namespace

ZINDORA_COMPONENT(UpdateSumStar);

void UpdateSumStar::Declare(Declaration<UpdateSumStar>& declare) {
    declare.Field("ttNum", &UpdateSumStar::ttNum);
    declare.Field("imageIcon", &UpdateSumStar::imageIcon);
}

void UpdateSumStar::Created() {
    DispatcherMgr::On("Update_Account", this, &UpdateSumStar::UpdateCount);
    // The digits' grouping is the language's.
    LanguageManager::Instance().AddEventHandler({this, &UpdateSumStar::UpdateCount});
}

void UpdateSumStar::Start() {
    UpdateCount();
    // The tip needs an `MButton` on the icon's own node; without one the icon stays a plain
    // picture.
    if (auto* button = imageIcon ? imageIcon->GetComponent<MButton>() : nullptr)
        button->onClick.Add({this, [this](MButton&) { OnClickIcon(); }});
}

void UpdateSumStar::OnClickIcon() {
    if (imageIcon) Global::ShowBubbleTips(kStarTip, &imageIcon->GetNode());
}

void UpdateSumStar::Destroyed() {
    DispatcherMgr::Off("Update_Account", this, &UpdateSumStar::UpdateCount);
    // At shutdown the language manager may be gone before this component, so it is asked for only
    // while it exists.
    if (LanguageManager::HasInstance())
        LanguageManager::Instance().RemoveEventHandler({this, &UpdateSumStar::UpdateCount});
}

void UpdateSumStar::UpdateCount() {
    if (ttNum) ttNum->SetText(CountText(DB::User->SumStar.Get()));
}

}  // namespace zindora::home
