#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/teams/team_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class Image;
class InputField;
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::teams {

/// One team in a list: badge, name, members of the cap and a join button, off when the team is
/// full. The button opens the team's details, where the join itself is asked.
class TeamItem : public Component {
public:
    static void Declare(Declaration<TeamItem>& declare);

    Ref<Image> iconImg;
    Ref<Label> nameTex;
    Ref<Label> membersTex;
    Ref<MButton> joinBtn;
    Ref<Label> textJoinBtn;
    TeamInfo teamInfo;
    bool isShowJoinBtn = false;
    Callback<> onJoinSuccess;

    void Init(bool isJoined, const TeamInfo& info);
    void ClickJoin();
};

/// The rows of teams under a list page; each row's `TeamItem` sits under its child "Root".
class TeamListScrollView : public Component {
public:
    static void Declare(Declaration<TeamListScrollView>& declare);

    Ref<ListView> list;
    std::vector<TeamInfo> datas;
    bool isJoined = false;
    Callback<> onJoinSuccess;

    void RefreshItems(bool joined, std::vector<TeamInfo> teams);

protected:
    void Created() override;

private:
    void BindRow(Node& row, int index);
};

/// The same rows for the search page.
class TeamSearchScrollView : public TeamListScrollView {
public:
    static void Declare(Declaration<TeamSearchScrollView>& declare);
};

/// The teams page of a player without a team: the teams the service proposes.
class TeamList : public Component {
public:
    static void Declare(Declaration<TeamList>& declare);

    Ref<TeamListScrollView> pScroll;
    Callback<> onJoinSuccess;

    void Show(bool isWait);
    void EventOperation(bool isOff);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnTeams(const ServerDataListRoot<TeamInfo>& root);
};

/// The search page: teams by name. A member may search but not join, so the rows it shows a member
/// open the details with the join button off.
class TeamSearch : public Component {
public:
    static void Declare(Declaration<TeamSearch>& declare);

    Ref<InputField> inputName;
    Ref<MButton> searchBtn;
    Ref<TeamSearchScrollView> pScroll;
    Ref<Label> textTip;
    Callback<> onJoinSuccess;

    void Show();
    void EventOperation(bool isOff);
    void ClickSearch();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnSearch(const ServerDataListRoot<TeamInfo>& root);
};

}  // namespace zindora::teams
