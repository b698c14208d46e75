#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "framework/dialogs/dialog_base.h"
#include "game/teams/team_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class Label;
class MButton;
}  // namespace zindora

namespace zindora::teams {

class MaskCtl;
class TeamBaseInfoUI;
class TeamLimitInfoUI;

/// The page on which a player without a team founds one for a fee in coins. The fee is taken only
/// once the service has made the team.
class TeamCreate : public Component {
public:
    static void Declare(Declaration<TeamCreate>& declare);

    Ref<TeamBaseInfoUI> baseInfoUI;
    Ref<TeamLimitInfoUI> limitInfoUI;
    Ref<MButton> createBtn;
    /// The create button's line, which names the fee.
    Ref<Label> costTex;
    Callback<> onCreateSucc;

    void Show();
    void EventOperation(bool isOff);
    void ClickCreate();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnCreate(const ServerDataRoot<TeamInfo>& root);
};

/// The leader's dialog for the badge, description, type and level a team asks; the name stays.
class ModifyTeamDialog : public DialogBase {
public:
    static void Declare(Declaration<ModifyTeamDialog>& declare);

    static constexpr const char* kTemplate = "Templates/GameTeam/ModifyTeamDialog";

    Ref<TeamBaseInfoUI> baseInfoUI;
    Ref<TeamLimitInfoUI> limitInfoUI;
    Ref<MButton> saveBtn;
    Ref<MButton> closeBtn;
    Ref<MaskCtl> maskCtl;
    Callback<> onSaveCallback;

    void Show(Callback<> onSave);
    void ClickSave();
    void ClickClose();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnEdit(const ServerDataRoot<TeamInfo>& root);
};

}  // namespace zindora::teams
