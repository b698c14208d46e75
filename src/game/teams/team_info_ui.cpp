/*
 * Fills and edits the parts of a team form: identity, entry limits and statistics. `Init` copies a
 * `TeamInfo` into the widgets and, in the two editable parts, into public members that follow the
 * player's input, so the owner of the form reads the members and not the widgets. Widgets are
 * checked before use because a form may leave some out. A badge pick arrives over the event bus,
 * while the other edits come through field callbacks and click handlers.
 */
#include "game/teams/team_info_ui.h"

#include <fmt/format.h>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/count_text.h"
#include "framework/language/language_extend.h"
#include "framework/language/language_manager.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "framework/words/filtered_text.h"
#include "game/rewards/global_messages.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_select_badge.h"

namespace zindora::teams {
namespace {

/// What the player reads for a team's kind: the service keeps "Open" and "Close" as they are, and
/// the forms show them in the player's language (the service's own word when no text is found).
std::string TeamTypeText(const std::string& type) {
    // A type that is neither of the two leaves the key null, which skips the lookup and shows the
    // raw word.
    const char* key = type == TeamInfo::kOpen    ? "Team_TypeOpen"
                      : type == TeamInfo::kClose ? "Team_TypeClose"
                                                 : nullptr;
    const LanguageData* entry = key ? LanguageManager::Instance().GetLanguageDataByKey(key) : nullptr;
    return entry ? LanguageExtend::TextOf(*entry, {}) : type;
}

}  // namespace

ZINDORA_COMPONENT(TeamBaseInfoUI);
ZINDORA_COMPONENT(TeamLimitInfoUI);
ZINDORA_COMPONENT(TeamDataInfoUI);

// The names are separate text, so renaming a member in C++ does not change the name it is declared
// under.
void TeamBaseInfoUI::Declare(Declaration<TeamBaseInfoUI>& declare) {
    declare.Field("iconImg", &TeamBaseInfoUI::iconImg);
    declare.Field("memberTex", &TeamBaseInfoUI::memberTex);
    declare.Field("nameTex", &TeamBaseInfoUI::nameTex);
    declare.Field("descTex", &TeamBaseInfoUI::descTex);
    declare.Field("nameField", &TeamBaseInfoUI::nameField);
    declare.Field("descField", &TeamBaseInfoUI::descField);
    declare.Field("SelectedBtn", &TeamBaseInfoUI::SelectedBtn);
    declare.Handler("OnTeamNameValidation", &TeamBaseInfoUI::OnTeamNameValidation);
    declare.Handler("ClickSelectBadge", &TeamBaseInfoUI::ClickSelectBadge);
}

void TeamBaseInfoUI::Created() {
    // The name is taken when editing ends, not at each keystroke, and trimmed: typing "  Red "
    // stores "Red".
    if (nameField)
        nameField->onEndEdit.Add(Callback<const std::string&>(
            this, [this](const std::string& text) { teamName = std::string(Trim(text)); }));
    // Once an edit ends the description counts as typed, even if it is blank: `teamDesc` then
    // holds "" and is no longer none.
    if (descField)
        descField->onEndEdit.Add(Callback<const std::string&>(
            this, [this](const std::string& text) { teamDesc = std::string(Trim(text)); }));
    DispatcherMgr::On(TeamSelectBadge::kPickedEvent, this, &TeamBaseInfoUI::OnBadge);
}

void TeamBaseInfoUI::Destroyed() {
    // Must name the same event, object and method as the `On` in `Created`, or the bus would keep
    // a listener whose object is gone.
    DispatcherMgr::Off(TeamSelectBadge::kPickedEvent, this, &TeamBaseInfoUI::OnBadge);
}

void TeamBaseInfoUI::ClickSelectBadge() {
    // Only opens the picker; the choice comes back later through `OnBadge`.
    SceneMgr::AddTopNode<TeamSelectBadge>(TeamSelectBadge::kTemplate).Show();
}

void TeamBaseInfoUI::Init(const TeamInfo* info) {
    // Runs before the null check, so a form for a new team also gets its badge name from
    // `GetTeamBadgeName`.
    teamIconName = TeamDataMgr::GetTeamBadgeName(info, iconImg.Get());
    if (info == nullptr) return;
    if (memberTex) memberTex->SetText(fmt::format("{}/{}", info->members, cf_const::teamMaxMembers));
    // The members are set whether or not the matching widget exists, so a form without a name
    // field still carries the team's name.
    teamName = info->name;
    if (nameTex) nameTex->SetText(teamName);
    if (nameField) nameField->SetText(teamName);
    teamDesc = info->description;
    if (descTex) descTex->SetText(info->description);
    if (descField) descField->SetText(info->description);
}

void TeamBaseInfoUI::OnBadge(const std::string& name) {
    // Keeps the bare badge name; the folder is added only for the sprite path.
    teamIconName = name;
    if (iconImg) iconImg->SetSprite(std::string(TeamDataMgr::kBadgeFolder) + name);
}

void TeamBaseInfoUI::OnTeamNameValidation(bool valid) {
    if (valid || !nameField) return;
    Global::ShowMsgTip("Language153");
    nameField->SetText("");
    // The stored name has to go with the field's text, or a refused name would remain in
    // `teamName` behind an empty field.
    teamName.clear();
}

void TeamLimitInfoUI::Declare(Declaration<TeamLimitInfoUI>& declare) {
    declare.Field("teamTypeTex", &TeamLimitInfoUI::teamTypeTex);
    declare.Field("typeLiftBtn", &TeamLimitInfoUI::typeLiftBtn);
    declare.Field("typeRightBtn", &TeamLimitInfoUI::typeRightBtn);
    declare.Field("requiredLvTex", &TeamLimitInfoUI::requiredLvTex);
    declare.Field("requiredLvLiftBtn", &TeamLimitInfoUI::requiredLvLiftBtn);
    declare.Field("requiredLvRightBtn", &TeamLimitInfoUI::requiredLvRightBtn);
    declare.Handler("ClickType", &TeamLimitInfoUI::ClickType);
    declare.Handler("ClickLevel", &TeamLimitInfoUI::ClickLevel);
}

void TeamLimitInfoUI::ClickType() {
    // With two kinds a step either way is the same flip, so the handler needs no button to tell
    // the direction.
    isOpen = !isOpen;
    SetTeamType();
}

void TeamLimitInfoUI::ClickLevel(MButton& button) {
    // The button's `sMsg` gives the direction: "Left" steps down, and any other text steps up.
    SetRequiredLv(button.sMsg == "Left" ? -1 : 1);
}

void TeamLimitInfoUI::SetTeamType() {
    // `teamType` holds the service's word and only the label is translated, so the stored value
    // does not depend on the player's language.
    teamType = isOpen ? TeamInfo::kOpen : TeamInfo::kClose;
    if (teamTypeTex) teamTypeTex->SetText(TeamTypeText(teamType));
}

void TeamLimitInfoUI::SetRequiredLv(int count) {
    if (count == 0) {
        requiredLv = 0;
    } else {
        // Counts in steps of `kLevelStep` and stops at zero, so a step down from 0 stays at 0.
        int steps = std::max(0, lvMultiple + count);
        // Integer division rounds down to a whole step. With a `Maxlv` of 180 the cap is 3, so a
        // step up from 150 gives 4, shows the tip and returns to 3, which is 150 again. Below
        // level 50 the cap is 0.
        const int cap = DB::User->Maxlv.Get() / kLevelStep;
        if (steps > cap) {
            Global::ShowMsgTip("Language220");
            steps = cap;
        }
        lvMultiple = steps;
        requiredLv = steps * kLevelStep;
    }
    if (requiredLvTex) requiredLvTex->SetText(std::to_string(requiredLv));
}

void TeamLimitInfoUI::Init(const TeamInfo* info) {
    if (info == nullptr) {
        SetTeamType();
        SetRequiredLv(0);
        return;
    }
    teamType = info->type;
    // Any type other than `kOpen` counts as closed for the toggle, so the first click turns it to
    // open.
    isOpen = teamType == TeamInfo::kOpen;
    if (teamTypeTex) teamTypeTex->SetText(TeamTypeText(teamType));
    requiredLv = info->requiredLevel;
    // A stored level off the grid is shown as it is but stepped from the multiple below: 120 gives
    // 2, so a step up leads to 150 and a step down to 50.
    lvMultiple = info->requiredLevel / kLevelStep;
    if (requiredLvTex) requiredLvTex->SetText(std::to_string(requiredLv));
}

void TeamDataInfoUI::Declare(Declaration<TeamDataInfoUI>& declare) {
    declare.Field("lvTex", &TeamDataInfoUI::lvTex);
    declare.Field("helpsTex", &TeamDataInfoUI::helpsTex);
    declare.Field("requiredLvTex", &TeamDataInfoUI::requiredLvTex);
    declare.Field("teamTypeTex", &TeamDataInfoUI::teamTypeTex);
}

// The two arguments are independent, so a caller can show the level and type first and call again
// when the members arrive. A null list leaves the sums as they were, while an empty one writes a
// total of 0.
void TeamDataInfoUI::Init(const std::vector<MemberInfo>* members, const TeamInfo* info) {
    if (info != nullptr) {
        if (requiredLvTex) requiredLvTex->SetText(std::to_string(info->requiredLevel));
        if (teamTypeTex) teamTypeTex->SetText(TeamTypeText(info->type));
    }
    if (members == nullptr) return;
    int levels = 0;
    int helps = 0;
    for (const MemberInfo& member : *members) {
        // Plain totals over the list given: members at levels 120 and 80 show 200.
        levels += member.projection.User.maxlv;
        helps += member.projection.Team.Helps;
    }
    if (lvTex) lvTex->SetText(CountText(levels));
    if (helpsTex) helpsTex->SetText(CountText(helps));
}

}  // namespace zindora::teams
