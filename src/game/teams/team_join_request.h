#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/teams/team_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::teams {

/// One application: the applicant's name and the leader's yes and no.
class TeamJoinRequestItem : public Component {
public:
    static void Declare(Declaration<TeamJoinRequestItem>& declare);

    using Decision = Callback<bool, const std::string&, const std::string&>;

    Ref<Label> TextName;
    Ref<MButton> BtnYes;
    Ref<MButton> BtnNo;
    ApplyJoinTeamInfo applyJoinTeamInfo;
    bool hasApply = false;
    Decision cback;

    void InitData(const ApplyJoinTeamInfo& info);
    void ClickYes();
    void ClickNo();
};

/// The pending applications, one row each.
class TeamJoinRequestScrollView : public Component {
public:
    static void Declare(Declaration<TeamJoinRequestScrollView>& declare);

    Ref<ListView> list;
    std::vector<ApplyJoinTeamInfo> infos;
    TeamJoinRequestItem::Decision cback;

    void SetInfos(std::vector<ApplyJoinTeamInfo> applies);
    void RefreshItems();

protected:
    void Created() override;

private:
    void BindRow(Node& row, int index);
};

/// The leader's page of applications to a closed team: agree or refuse each; it polls for new ones.
/// The team overlay holds every tap from a decision until the list is back, so one decision is in
/// flight at a time.
class TeamJoinRequest : public Component {
public:
    static void Declare(Declaration<TeamJoinRequest>& declare);

    Ref<TeamJoinRequestScrollView> pScroll;
    Sequence delaySeq;

    void EventOperation(bool isOff);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void Resume();
    void OnList(const ServerDataListRoot<ApplyJoinTeamInfo>& root);
    void Decide(bool agree, const std::string& guid, const std::string& userId);
    void OnDecision(const ServerDataRootBase& root);
};

}  // namespace zindora::teams
