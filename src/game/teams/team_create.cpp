/*
 * Two forms, one to found a team and one to edit it, gather their values from shared input parts
 * and send them to the service. Neither changes anything when its button is clicked: the cached
 * team, and for a new team the coins, change only in the reply handler, which runs on a dispatcher
 * event. Each handler lifts its mask first, then shows a tip for a failure or stores the team and
 * calls back its opener.
 */
#include "game/teams/team_create.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_info_ui.h"
#include "services/analytics/log_event.h"

namespace zindora::teams {

ZINDORA_COMPONENT(TeamCreate);
ZINDORA_COMPONENT(ModifyTeamDialog);

void TeamCreate::Declare(Declaration<TeamCreate>& declare) {
    declare.Field("baseInfoUI", &TeamCreate::baseInfoUI);
    declare.Field("limitInfoUI", &TeamCreate::limitInfoUI);
    declare.Field("createBtn", &TeamCreate::createBtn);
    declare.Field("costTex", &TeamCreate::costTex);
    declare.Handler("ClickCreate", &TeamCreate::ClickCreate);
}

void TeamCreate::Created() {
    EventOperation(false);
}

void TeamCreate::Destroyed() {
    EventOperation(true);
}

void TeamCreate::EventOperation(bool isOff) {
    if (isOff) {
        DispatcherMgr::Off(TeamHttpMgr::CREATETEAMKEY, this, &TeamCreate::OnCreate);
    } else {
        DispatcherMgr::On(TeamHttpMgr::CREATETEAMKEY, this, &TeamCreate::OnCreate);
    }
}

void TeamCreate::Show() {
    if (costTex) LanguageExtend::SetLBy(*costTex, cf_const::costOfCreateTeam);
    // No team is passed, so the page does not start from the values of a cached one.
    if (baseInfoUI) baseInfoUI->Init(nullptr);
    if (limitInfoUI) {
        limitInfoUI->SetTeamType();
        limitInfoUI->SetRequiredLv(0);
    }
}

void TeamCreate::ClickCreate() {
    if (!baseInfoUI || !limitInfoUI) return;
    if (baseInfoUI->teamName.empty()) {
        Global::ShowMsgTip("Language240");
        return;
    }
    // A balance equal to the fee is enough. The test comes before the request, so a player short
    // of coins never causes a team to be made.
    if (DB::Bag->GetProp(PropID::Money) < cf_const::costOfCreateTeam) {
        Global::ShowMsgTip("Language53");
        return;
    }
    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
    TeamHttpMgr::I().CreateTeam(baseInfoUI->teamName, baseInfoUI->teamIconName, baseInfoUI->teamDesc,
                                limitInfoUI->teamType, limitInfoUI->requiredLv);
}

void TeamCreate::OnCreate(const ServerDataRoot<TeamInfo>& root) {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
    if (root.code == -1) {
        Global::ShowMsgTip("Language55");
        return;
    }
    // Code -1 has its own tip above and every other code but 1 ends here. Both paths return before
    // the cache and the coins are touched.
    if (root.code != 1) {
        Global::ShowMsgTip("Language245");
        return;
    }
    // A new team has new members: the old list must not make its founder a plain member.
    TeamDataMgr& cache = TeamDataMgr::I();
    cache.myTeamMemberInfos.reset();
    cache.MyTeamInfo(root.data);
    if (root.data) LogEvent::TeamCreate(root.data->id);
    DB::Bag->Modify(PropID::Money, -cf_const::costOfCreateTeam, "CreateTeam");
    // This comes last, so that the callback finds the new team in the cache and the fee already
    // taken.
    onCreateSucc();
}

void ModifyTeamDialog::Declare(Declaration<ModifyTeamDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("baseInfoUI", &ModifyTeamDialog::baseInfoUI);
    declare.Field("limitInfoUI", &ModifyTeamDialog::limitInfoUI);
    declare.Field("saveBtn", &ModifyTeamDialog::saveBtn);
    declare.Field("closeBtn", &ModifyTeamDialog::closeBtn);
    declare.Field("maskCtl", &ModifyTeamDialog::maskCtl);
    declare.Handler("ClickSave", &ModifyTeamDialog::ClickSave);
    declare.Handler("ClickClose", &ModifyTeamDialog::ClickClose);
}

void ModifyTeamDialog::Created() {
    DialogBase::Created();
    // The handler is registered for the dialog's whole life, not just while it is open, and
    // Destroyed must remove it under the same key.
    DispatcherMgr::On(TeamHttpMgr::EDITTEAMKEY, this, &ModifyTeamDialog::OnEdit);
}

void ModifyTeamDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(TeamHttpMgr::EDITTEAMKEY, this, &ModifyTeamDialog::OnEdit);
}

void ModifyTeamDialog::Show(Callback<> onSave) {
    // The callback is kept until the next Show replaces it. It runs only after an accepted save;
    // closing the dialog does not call it.
    onSaveCallback = std::move(onSave);
    const auto& team = TeamDataMgr::I().MyTeamInfo();
    // Without a cached team both parts get null, and the dialog still opens.
    const TeamInfo* info = team ? &*team : nullptr;
    if (baseInfoUI) baseInfoUI->Init(info);
    if (limitInfoUI) limitInfoUI->Init(info);
    Open_();
}

void ModifyTeamDialog::ClickSave() {
    if (!baseInfoUI || !limitInfoUI) return;
    // The dialog covers itself with its own mask, whereas the create page uses the shared
    // TeamMaskCtl.
    if (maskCtl) maskCtl->Show(1.0f, true);
    TeamHttpMgr::I().EditTeam(baseInfoUI->teamIconName, baseInfoUI->teamDesc, limitInfoUI->teamType,
                              limitInfoUI->requiredLv);
}

void ModifyTeamDialog::OnEdit(const ServerDataRoot<TeamInfo>& root) {
    if (maskCtl) maskCtl->Hide(true);
    if (root.code == -1) {
        Global::ShowMsgTip("Language55");
        return;
    }
    // After a refusal the dialog stays open with the player's input, so that the save can be tried
    // again.
    if (root.code != 1) {
        Global::ShowMsgTip("Language246");
        return;
    }
    TeamDataMgr::I().MyTeamInfo(root.data);
    // The cache is updated first, because a callback that redraws the team reads it from there.
    onSaveCallback();
    Close_();
}

void ModifyTeamDialog::ClickClose() {
    Close_();
}

}  // namespace zindora::teams
