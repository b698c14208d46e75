#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "framework/dialogs/dialog_base.h"
#include "services/http/server_data_root.h"

namespace zindora {
class MButton;
}

namespace zindora::teams {

class MaskCtl;
class TeamBaseInfoUI;
class TeamDataInfoUI;

/// The small pop-up by a mate's row from which the leader removes that mate, after a question.
class TeamMemberKick : public Component {
public:
    static void Declare(Declaration<TeamMemberKick>& declare);

    static constexpr const char* kTemplate = "Templates/GameTeam/TeamMemberKick";
    static constexpr float kBelowRow = 80.0f;

    Ref<Node> ImaggeBg;
    std::string userId;
    std::string userName;

    void Show(const std::string& id, const std::string& name, Node& row);
    void OnClickKick(MButton& button);
    void OnClickClose(MButton& button);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnKick(const ServerDataRootBase& root);
};

/// The team's details for a member: badge, name, description, statistics; the leave button for
/// all, and for the leader the edit button.
class MyTeamInfoDialog : public DialogBase {
public:
    static void Declare(Declaration<MyTeamInfoDialog>& declare);

    static constexpr const char* kTemplate = "Templates/GameTeam/MyTeamInfoDialog";

    Ref<TeamBaseInfoUI> baseInfoUI;
    Ref<TeamDataInfoUI> dataInfoUI;
    Ref<MButton> leaveBtn;
    Ref<MButton> updateBtn;
    Ref<MButton> closeBtn;
    Ref<MaskCtl> maskCtl;
    Callback<> onUpdateCallback;
    Callback<> onLevelCallback;

    void Show();
    void ClickLeave();
    void ClickUpdate();
    void ClickClose();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnLeave(const ServerDataRootBase& root);
};

}  // namespace zindora::teams
