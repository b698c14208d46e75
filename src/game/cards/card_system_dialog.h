#pragma once

#include <optional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template_ref.h"
#include "framework/ui/ui_grid_view_controller.h"

namespace zindora {
class Label;
class MButton;
class UIGridView;
}  // namespace zindora

namespace zindora::cards {

/// The album's pages as tiles in a recycling grid, the page with id i + 1 at index i.
class CardSystemGroupGridControll : public Component, public UIGridViewController {
public:
    static void Declare(Declaration<CardSystemGroupGridControll>& declare);

    TemplateRef _template;
    Ref<UIGridView> _gridView;

    [[nodiscard]] TemplateRef GetItemTemplate() const override { return _template; }
    std::optional<Routine> OnItemShown(Node& item, int index) override;
    [[nodiscard]] int GetItemCount() const override;

protected:
    void Created() override;
    void Enabled() override;
    void Destroyed() override;

private:
    void Reload();
};

/// The album: every page as a tile with its progress, or a lock over all of it below the level
/// that opens the album, or a notice while the album is switched off. The first time the pages
/// show, the two-page guide explains the album; its button brings the guide back.
class CardSystemDialog : public Component {
public:
    static constexpr std::string_view kTemplate = "Templates/CardSystem/CardSystemDialog";
    static constexpr std::string_view kGuideTemplate = "Templates/CardSystem/CardSystemGuid";

    static void Declare(Declaration<CardSystemDialog>& declare);

    Ref<Node> objNotOpen;
    Ref<Node> objLevelLock;
    Ref<Node> objLockView;
    Ref<Node> objCardGroupView;
    Ref<MButton> btnHint;
    /// The way to the store's card boxes, shown with the pages.
    Ref<MButton> btnStore;
    /// The lock's text; its own key takes the album's unlock level.
    Ref<Label> _clockText;

    void ClickHint();
    void ClickStore();

protected:
    void Start() override;
};

/// The home page's entrance to the album.
class CardSystemEntrance : public Component {
public:
    static void Declare(Declaration<CardSystemEntrance>& declare);

    void Click();
};

}  // namespace zindora::cards
