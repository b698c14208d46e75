/*
 * Lays the badge table out in rows and announces the badge that is tapped.
 * `TeamSelectBadgeScrollView` copies the table in `Start` and cuts it into slices in `BindRow`;
 * `TeamBadgeCellItem` keeps its slice and turns a button's tag back into a badge. The choice
 * travels as `kPickedEvent` on the dispatcher, so cells and dialog hold no reference to each
 * other. The dialog itself only closes on the event and ignores the name.
 */
#include "game/teams/team_select_badge.h"

#include "data/design/data_cfg.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/ui/m_button.h"
#include "game/teams/team_data_mgr.h"

namespace zindora::teams {

ZINDORA_COMPONENT(TeamBadgeCellItem);
ZINDORA_COMPONENT(TeamSelectBadgeScrollView);
ZINDORA_COMPONENT(TeamSelectBadge);

void TeamBadgeCellItem::Declare(Declaration<TeamBadgeCellItem>& declare) {
    declare.Field("buttons", &TeamBadgeCellItem::buttons);
    declare.Handler("ClickCell", &TeamBadgeCellItem::ClickCell);
}

void TeamBadgeCellItem::Created() {
    infos.clear();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        MButton* button = buttons[i].Get();
        if (button == nullptr) continue;
        // `ClickCell` serves all the buttons of the row and tells them apart by this tag alone.
        button->nTag = static_cast<int>(i);
        Node* icon = button->GetNode().FindChild("Icon");
        infos.push_back(
            {icon != nullptr ? icon->GetComponent<Image>() : nullptr, button, &button->GetNode()});
    }
}

void TeamBadgeCellItem::Init(const std::vector<cfg_TeamBadge>& badges) {
    if (badges.empty()) return;
    _badges = badges;
    // A row needs at least as many cells as badges; with fewer, its pictures stay as they were.
    if (infos.size() < badges.size()) return;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // Two badges in a row of four cells leave cells 2 and 3 inactive, while a fuller slice
        // bound later turns them on again.
        const bool shown = i < badges.size();
        if (infos[i].obj) infos[i].obj->SetActive(shown);
        if (shown && infos[i].iconImg)
            infos[i].iconImg->SetSprite(std::string(TeamDataMgr::kBadgeFolder) + badges[i].iconName);
    }
}

void TeamBadgeCellItem::ClickCell(MButton& button) {
    const auto index = static_cast<std::size_t>(button.nTag);
    // A negative tag turns into a huge `std::size_t`, so this one test rejects it along with an
    // index past the end.
    if (index >= _badges.size()) return;
    DispatcherMgr::Emit(TeamSelectBadge::kPickedEvent, _badges[index].iconName);
}

void TeamSelectBadgeScrollView::Declare(Declaration<TeamSelectBadgeScrollView>& declare) {
    declare.Field("list", &TeamSelectBadgeScrollView::list);
    declare.Field("cellInclusionNum", &TeamSelectBadgeScrollView::cellInclusionNum);
}

void TeamSelectBadgeScrollView::Start() {
    _badges.assign(DataCfg::cfg_TeamBadges.begin(), DataCfg::cfg_TeamBadges.end());
    if (!list || cellInclusionNum <= 0) return;
    list->bindRow = {this, &TeamSelectBadgeScrollView::BindRow};
    const std::size_t per = static_cast<std::size_t>(cellInclusionNum);
    // Rounds up so that a partly filled last row counts: 10 badges at 4 to a row give (10 + 3) / 4
    // = 3 rows.
    const std::vector<int> kinds((_badges.size() + per - 1) / per, 0);
    list->SetRows(kinds);
}

void TeamSelectBadgeScrollView::BindRow(Node& row, int index) {
    auto* cells = row.GetComponent<TeamBadgeCellItem>();
    if (cells == nullptr || index < 0) return;
    const std::size_t per = static_cast<std::size_t>(cellInclusionNum);
    const std::size_t from = static_cast<std::size_t>(index) * per;
    if (from >= _badges.size()) return;
    // With 10 badges at 4 to a row, row 2 starts at 8 and ends at min(10, 12) = 10, so it gets two
    // badges.
    const std::size_t to = std::min(_badges.size(), from + per);
    cells->Init(std::vector<cfg_TeamBadge>(_badges.begin() + static_cast<std::ptrdiff_t>(from),
                                           _badges.begin() + static_cast<std::ptrdiff_t>(to)));
}

void TeamSelectBadge::Declare(Declaration<TeamSelectBadge>& declare) {
    declare.Inherit<DialogBase>();
    declare.Handler("ClickClose", &TeamSelectBadge::ClickClose);
}

void TeamSelectBadge::Created() {
    DialogBase::Created();
    DispatcherMgr::On(kPickedEvent, this, &TeamSelectBadge::Picked);
}

void TeamSelectBadge::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off(kPickedEvent, this, &TeamSelectBadge::Picked);
}

void TeamSelectBadge::Show() {
    Open_();
}

void TeamSelectBadge::ClickClose() {
    Close_();
}

void TeamSelectBadge::Picked(const std::string& /*name*/) {
    Close_();
}

}  // namespace zindora::teams
