#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/teams/team_records.h"

namespace zindora {
class FilteredText;
class Image;
class InputField;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::teams {

/// A team's badge, name, description and member count, shown or edited: the creation page edits
/// all but the count, the editing dialog the badge and description, the details only show. Every
/// part is optional.
class TeamBaseInfoUI : public Component {
public:
    static void Declare(Declaration<TeamBaseInfoUI>& declare);

    Ref<Image> iconImg;
    Ref<Label> memberTex;
    Ref<Label> nameTex;
    Ref<FilteredText> descTex;
    Ref<InputField> nameField;
    Ref<InputField> descField;
    Ref<MButton> SelectedBtn;

    std::string teamName;
    /// None until typed: a team founded without a description sends none.
    std::optional<std::string> teamDesc;
    std::string teamIconName;

    void Init(const TeamInfo* info);
    /// Heard from the name field's blocked-word check.
    void OnTeamNameValidation(bool valid);
    void ClickSelectBadge();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void OnBadge(const std::string& name);
};

/// Whether a team is open to all and the level a joiner needs, in steps of 50 up to the leader's
/// own level.
class TeamLimitInfoUI : public Component {
public:
    static void Declare(Declaration<TeamLimitInfoUI>& declare);

    static constexpr int kLevelStep = 50;

    Ref<Label> teamTypeTex;
    Ref<MButton> typeLiftBtn;
    Ref<MButton> typeRightBtn;
    Ref<Label> requiredLvTex;
    Ref<MButton> requiredLvLiftBtn;
    Ref<MButton> requiredLvRightBtn;

    bool isOpen = true;
    int lvMultiple = 0;
    std::string teamType = TeamInfo::kOpen;
    int requiredLv = 0;

    void Init(const TeamInfo* info);
    void SetTeamType();
    /// 0 clears the level; otherwise one step down (-1) or up, refused past the leader's cap.
    void SetRequiredLv(int count);
    void ClickType();
    void ClickLevel(MButton& button);
};

/// A team's statistics: the level it asks, its type and the sums of its members' levels and helps.
class TeamDataInfoUI : public Component {
public:
    static void Declare(Declaration<TeamDataInfoUI>& declare);

    Ref<Label> lvTex;
    Ref<Label> helpsTex;
    Ref<Label> requiredLvTex;
    Ref<Label> teamTypeTex;

    void Init(const std::vector<MemberInfo>* members, const TeamInfo* info);
};

}  // namespace zindora::teams
