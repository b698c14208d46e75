/*
 * Runs the popup that removes a mate and the dialog with the team's details. Both send their
 * request, wait under a mask and act on the reply that the dispatcher delivers between Created and
 * Destroyed. A removal ends in an event that makes MyTeam load again; leaving clears the cached
 * team and tells the page through a callback. Editing is handed to another dialog.
 */
#include "game/teams/my_team_info_dialog.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/language/language_manager.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/my_team.h"
#include "game/teams/team_create.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_info_ui.h"

namespace zindora::teams {
namespace {

// Gives the centre of the node's rectangle in canvas coordinates, so that nodes under different
// parents can be compared. A node without a canvas or a rectangle gives the zero vector.
Vec2 OnCanvas(const Node& node) {
    const UiCanvas* canvas = UiCanvas::Of(node);
    const auto* rect = node.GetComponent<UiRect>();
    if (canvas == nullptr || rect == nullptr) return {};
    return UiCanvas::Apply(canvas->ToCanvas(node), const_cast<UiRect*>(rect)->LocalRect().Center());
}

/// The question's text with the mate's name put in as a value, never read as a pattern.
std::string KickQuestion(const std::string& name) {
    const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey("Language157");
    // A missing language entry gives an empty question, not a failure.
    if (entry == nullptr) return {};
    const std::array<FormatArg, 1> args{FormatArg(name)};
    return LanguageExtend::TextOf(*entry, args);
}

}  // namespace

ZINDORA_COMPONENT(TeamMemberKick);
ZINDORA_COMPONENT(MyTeamInfoDialog);

void TeamMemberKick::Declare(Declaration<TeamMemberKick>& declare) {
    declare.Field("ImaggeBg", &TeamMemberKick::ImaggeBg);
    declare.Handler("OnClickKick", &TeamMemberKick::OnClickKick);
    declare.Handler("OnClickClose", &TeamMemberKick::OnClickClose);
}

void TeamMemberKick::Created() {
    DispatcherMgr::On(TeamHttpMgr::KICKTEAMKEY, this, &TeamMemberKick::OnKick);
}

void TeamMemberKick::Destroyed() {
    DispatcherMgr::Off(TeamHttpMgr::KICKTEAMKEY, this, &TeamMemberKick::OnKick);
}

void TeamMemberKick::Show(const std::string& id, const std::string& name, Node& row) {
    // The id and name are kept before the checks below, since OnClickKick needs them even if the
    // popup cannot be placed.
    userId = id;
    userName = name;
    if (!ImaggeBg) return;
    auto* rect = ImaggeBg->GetComponent<UiRect>();
    if (rect == nullptr) return;
    // Both points are on the canvas, so their difference is the way from this node to the row.
    // With the row at (0, 300) and this node at (0, 100) it is (0, 200), and `kBelowRow` is then
    // taken from the y.
    const Vec2 offset = OnCanvas(row) - OnCanvas(GetNode());
    rect->SetAnchoredPosition({offset.x, offset.y - kBelowRow});
}

void TeamMemberKick::OnClickKick(MButton& /*button*/) {
    // Hidden and not destroyed: the answer below still needs this component with its id and name,
    // and the reply's handler stays subscribed until Destroyed.
    GetNode().SetActive(false);
    Global::CreateMsgBoxDialog(KickQuestion(userName),
                               {this,
                                [this](bool confirm) {
                                    if (!confirm) {
                                        // On a refusal no request goes out and no reply will come
                                        // to remove the node, so it is destroyed here.
                                        GetNode().Destroy();
                                        return;
                                    }
                                    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
                                    // Noted in the shared cache before the request leaves, so it
                                    // is in place when the reply comes.
                                    TeamDataMgr::I().curKickUserId = userId;
                                    TeamHttpMgr::I().KickTeam(userId, userName, -1);
                                }},
                               true, "Language202");
}

void TeamMemberKick::OnClickClose(MButton& /*button*/) {
    GetNode().Destroy();
}

void TeamMemberKick::OnKick(const ServerDataRootBase& root) {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
    // The popup goes on success and on failure alike; another attempt starts from the member's
    // row.
    GetNode().Destroy();
    if (root.code == 1) {
        // MyTeam answers by pausing its poll and loading the team and its members again.
        DispatcherMgr::Emit(MyTeam::kKickEvent);
    } else {
        Global::ShowMsgTip("Language55");
    }
}

void MyTeamInfoDialog::Declare(Declaration<MyTeamInfoDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("baseInfoUI", &MyTeamInfoDialog::baseInfoUI);
    declare.Field("dataInfoUI", &MyTeamInfoDialog::dataInfoUI);
    declare.Field("leaveBtn", &MyTeamInfoDialog::leaveBtn);
    declare.Field("updateBtn", &MyTeamInfoDialog::updateBtn);
    declare.Field("closeBtn", &MyTeamInfoDialog::closeBtn);
    declare.Field("maskCtl", &MyTeamInfoDialog::maskCtl);
    declare.Handler("ClickLeave", &MyTeamInfoDialog::ClickLeave);
    declare.Handler("ClickUpdate", &MyTeamInfoDialog::ClickUpdate);
    declare.Handler("ClickClose", &MyTeamInfoDialog::ClickClose);
}

void MyTeamInfoDialog::Created() {
    // This override replaces the base's, so the base has to be called by hand, here and in
    // Destroyed.
    DialogBase::Created();
    DispatcherMgr::On(TeamHttpMgr::LEAVETEAMKEY, this, &MyTeamInfoDialog::OnLeave);
}

void MyTeamInfoDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(TeamHttpMgr::LEAVETEAMKEY, this, &MyTeamInfoDialog::OnLeave);
}

void MyTeamInfoDialog::Show() {
    const TeamDataMgr& cache = TeamDataMgr::I();
    // Pointers into the cache, not copies; null stands for a team or members not yet cached.
    const TeamInfo* team = cache.MyTeamInfo() ? &*cache.MyTeamInfo() : nullptr;
    if (baseInfoUI) baseInfoUI->Init(team);
    if (dataInfoUI) dataInfoUI->Init(cache.myTeamMemberInfos ? &*cache.myTeamMemberInfos : nullptr, team);
    // Only the leader may edit, so the button is hidden from the others.
    if (updateBtn) updateBtn->GetNode().SetActive(cache.IsLeader());
    Open_();
}

void MyTeamInfoDialog::ClickLeave() {
    // This dialog uses the mask set in its own field, not the shared `TeamMaskCtl::I`.
    if (maskCtl) maskCtl->Show(1.0f, true);
    TeamHttpMgr::I().LeaveTeam(-1);
}

void MyTeamInfoDialog::OnLeave(const ServerDataRootBase& root) {
    if (maskCtl) maskCtl->Hide(true);
    // Code -1 has a message of its own; any other code but 1 gets the second one. In both cases
    // the dialog stays open and the cached team is kept.
    if (root.code == -1) {
        Global::ShowMsgTip("Language55");
        return;
    }
    if (root.code != 1) {
        Global::ShowMsgTip("Language246");
        return;
    }
    // Cleared before the callback, so whoever it tells already finds no team in the cache.
    TeamDataMgr::I().ClearTeam();
    onLevelCallback();
    Close_();
}

void MyTeamInfoDialog::ClickUpdate() {
    // The page's refresh goes on to the editing dialog, because this one closes at once and will
    // not see the result.
    SceneMgr::AddTopNode<ModifyTeamDialog>(ModifyTeamDialog::kTemplate).Show(onUpdateCallback);
    Close_();
}

void MyTeamInfoDialog::ClickClose() {
    Close_();
}

}  // namespace zindora::teams
