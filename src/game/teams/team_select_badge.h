#pragma once

#include <string>
#include <vector>

#include "data/design/progress_rows.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {
class Image;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::teams {

/// One row of the badge picker: up to `cellInclusionNum` badges side by side, each a button.
class TeamBadgeCellItem : public Component {
public:
    static void Declare(Declaration<TeamBadgeCellItem>& declare);

    struct Cell {
        Ref<Image> iconImg;
        Ref<MButton> button;
        Ref<Node> obj;
    };

    /// The cells' buttons, left to right; each cell's picture is the button's child "Icon".
    std::vector<Ref<MButton>> buttons;
    std::vector<Cell> infos;
    std::vector<cfg_TeamBadge> _badges;

    void Init(const std::vector<cfg_TeamBadge>& badges);
    void ClickCell(MButton& button);

protected:
    void Created() override;
};

/// The rows of badges, filled from the badge table.
class TeamSelectBadgeScrollView : public Component {
public:
    static void Declare(Declaration<TeamSelectBadgeScrollView>& declare);

    Ref<ListView> list;
    /// Badges to a row; the row template holds as many cells.
    int cellInclusionNum = 4;
    std::vector<cfg_TeamBadge> _badges;

protected:
    void Start() override;

private:
    void BindRow(Node& row, int index);
};

/// The picker a leader opens from a team form: a badge tapped is announced and the picker closes.
class TeamSelectBadge : public DialogBase {
public:
    static void Declare(Declaration<TeamSelectBadge>& declare);

    static constexpr const char* kTemplate = "Templates/GameTeam/TeamSelectBadge";
    static constexpr const char* kPickedEvent = "TeamSelectedBadge";

    void Show();
    void ClickClose();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Picked(const std::string& name);
};

}  // namespace zindora::teams
