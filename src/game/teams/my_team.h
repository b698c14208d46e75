#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/teams/team_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class Image;
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::teams {

/// One member in a ranked list: rank (a trophy for the first three), name, level and helps, the
/// leader marked, the player's own row in its own colours. The leader taps a mate's row to remove
/// the mate.
class MyTeamMemberItem : public Component {
public:
    static void Declare(Declaration<MyTeamMemberItem>& declare);

    static constexpr float kLeaderNameY = 20.0f;
    static constexpr float kKickOffset = 80.0f;

    std::vector<std::string> itemBgs;
    std::vector<std::string> indexIcons;
    std::vector<std::string> textBgs;
    std::vector<Color> textLeaderColors;
    Ref<Label> textIndex;
    Ref<Label> textName;
    Ref<Label> textLeader;
    Ref<Label> textHelp;
    Ref<Label> textHelpCnt;
    Ref<Label> textLevel;
    Ref<Label> textLevelCnt;
    Ref<Image> itemBg;
    Ref<Image> helpBg;
    Ref<Image> levelBg;
    Ref<Image> imageIndex;
    Ref<Image> imageLeader;
    Ref<MButton> btnClick;
    int index = 0;
    MemberInfo memberInfo;
    bool hasMember = false;

    void InitData(int row, const MemberInfo& info);
    void UpdateInfo();
    void OnClick(MButton& button);
};

/// The cached members, one row each.
class MyTeamScrollView : public Component {
public:
    static void Declare(Declaration<MyTeamScrollView>& declare);

    Ref<ListView> list;

    void RefreshItems();

protected:
    void Created() override;
    void Start() override;

private:
    void BindRow(Node& row, int index);
};

/// The my-team page: the team's header, its members by level and the player's own row pinned at
/// the foot, kept fresh by a poll. Its info button opens the details, from which the player leaves
/// and the leader edits.
class MyTeam : public Component {
public:
    static void Declare(Declaration<MyTeam>& declare);

    static constexpr const char* kMyTeamKey = "MyTeam_MyTeam";
    static constexpr const char* kMembersKey = "MyTeam_MyTeamMembers";
    static constexpr const char* kKickEvent = "MyTeam_Kick";

    Ref<Node> teamObj;
    Ref<Image> teamIcon;
    Ref<Label> teamName;
    Ref<Label> memberCount;
    Ref<MButton> BtnInfo;
    Ref<MyTeamScrollView> pScroll;
    Ref<MyTeamMemberItem> pOwnItem;
    Ref<Node> tfBottom;
    Sequence delaySeq;
    bool isDirectCall = false;
    Callback<> onLevelCallback;

    void Show();
    void RefreshTeamUI();
    void EventOperation(bool isOff);
    void ClickInfo();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void RefreshOwn();
    void LoadTeam();
    void LoadMembers(bool isWait);
    void OnTeam(const ServerDataRoot<TeamInfo>& root);
    void OnMembers(const ServerDataListRoot<MemberInfo>& root);
    void OnKick();
};

}  // namespace zindora::teams
