#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/design/activity_rows.h"
#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"
#include "game/popups/function_type.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::calendar {

/// One competition's card in the activity hub: its name, a line about it, a themed background,
/// and either a lock with the level that opens it or a button that enters it. Each competition's
/// card derives from this one and decides its lock, its button and what the button opens; the
/// base only fills what the design table says.
class EntranceItem : public Component {
public:
    /// Sent when what a card opened leads away from the hub, so that the hub closes.
    static constexpr std::string_view kEnterOtherPageEvent = "ActivityEntrance_ActivityEnterOtherPage";

    static void Declare(Declaration<EntranceItem>& declare);

    Ref<MButton> enterBtn;
    Ref<Label> nameTex;
    Ref<Label> descTex;
    Ref<Node> lockObj;
    Ref<Label> lvTex;
    Ref<Image> bgImg;
    FunctionType type = FunctionType::None;
    /// The card's row, kept by `Init`.
    std::optional<cfgActivityEntranceInformation> Cfg;

    /// Title and background from the row; nothing for none. A card calls this first.
    virtual void Init(const cfgActivityEntranceInformation* cfg);
    virtual void ClickEnter(MButton& btn);
    /// The description's text, or its default with each written "\n" made a line break.
    void SetDesc(const std::string& desc, const std::string& defaultDesc);

    /// The one row of the type; none when there is none or more than one.
    [[nodiscard]] static const cfgActivityEntranceInformation* FindRow(FunctionType type);

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void Clicked(MButton& btn);
};

/// The activity hub: the competitions as cards, opened from the home page's button.
class ActivityEntranceDialog : public DialogBase {
public:
    static constexpr std::string_view kTemplate = "Templates/Activity/Entrance/ActivityEntranceDialog";

    static void Declare(Declaration<ActivityEntranceDialog>& declare);

    void Show();
    void ClickClose();

protected:
    void Created() override;
    void Destroyed() override;
};

/// The home page's button that opens the activity hub.
class ActivityTotalEntrance : public Component {
public:
    static void Declare(Declaration<ActivityTotalEntrance>& declare);

    void Click();
};

}  // namespace zindora::calendar
