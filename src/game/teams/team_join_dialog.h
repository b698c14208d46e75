#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/dialogs/dialog_base.h"
#include "game/teams/team_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::teams {

class MaskCtl;
class TeamBaseInfoUI;
class TeamDataInfoUI;

/// The members of a team seen from outside, ranked as on the my-team page.
class TeamJoinDialogScrollView : public Component {
public:
    static void Declare(Declaration<TeamJoinDialogScrollView>& declare);

    Ref<ListView> list;
    std::vector<MemberInfo> datas;

    /// The rows come a tenth of a second later, once the dialog has popped in.
    void RefreshItems(std::vector<MemberInfo> members);

protected:
    void Created() override;
    void Disabled() override;

private:
    void BindRow(Node& row, int index);
    Tween _refresh;
};

/// A team's details for a player looking for one: badge, name, description, the level it asks,
/// its type, its members and the sums of their levels and helps, and the join button. An open team
/// takes the player at once; another turns the join into an application to its leader.
class TeamJoinDialog : public DialogBase {
public:
    static void Declare(Declaration<TeamJoinDialog>& declare);

    static constexpr const char* kTemplate = "Templates/GameTeam/TeamJoinDialog";
    static constexpr float kRefreshDelay = 0.1f;

    Ref<TeamBaseInfoUI> baseInfoUI;
    Ref<TeamDataInfoUI> dataInfoUI;
    Ref<TeamJoinDialogScrollView> pScroll;
    Ref<MButton> joinBtn;
    Ref<MButton> closeBtn;
    Ref<MaskCtl> maskCtl;
    TeamInfo teamInfo;
    Callback<> onJoinSuccess;

    void Show(const TeamInfo& info, bool isShowJoinBtn);
    void ClickJoin();
    void ClickClose();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnMembers(const ServerDataListRoot<MemberInfo>& root);
    void OnJoin(const ServerDataRootBase& root);
};

}  // namespace zindora::teams
