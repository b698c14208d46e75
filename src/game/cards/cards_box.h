#pragma once

#include <optional>
#include <vector>

#include "data/design/card_rows.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template_ref.h"
#include "framework/ui/ui_grid_view_controller.h"

namespace zindora {
class DialogShow;
class Label;
class MButton;
class UIGridView;
}  // namespace zindora

namespace zindora::rewards {
class RewardItem;
}

namespace zindora::cards {

class CardItem;

/// The cards of the page the album shows, in a recycling grid.
class CardSystemCardsGridController : public Component, public UIGridViewController {
public:
    static void Declare(Declaration<CardSystemCardsGridController>& declare);

    TemplateRef _template;
    Ref<UIGridView> _gridView;

    /// Shows the cards of the page now selected.
    void UpdateInfo();

    [[nodiscard]] TemplateRef GetItemTemplate() const override { return _template; }
    std::optional<Routine> OnItemShown(Node& item, int index) override;
    [[nodiscard]] int GetItemCount() const override { return static_cast<int>(_cards.size()); }

protected:
    void Created() override;
    void Enabled() override;

private:
    void Reload();

    std::vector<CardSystemCards> _cards;
    /// The cards whose new badge this page has shown.
    std::vector<int> _newShown;
};

/// One page of the album: its cards, the reward for completing it with the button that takes it,
/// arrows to the neighbouring pages and, while the page is not complete, the way to the store's
/// card boxes. A card tapped shows large over the page.
class CardsBox : public Component {
public:
    static constexpr std::string_view kStoreTemplate = "Templates/StorePopDialog";

    static void Declare(Declaration<CardsBox>& declare);

    Ref<Label> _name;
    Ref<MButton> _stroe;
    std::vector<Ref<rewards::RewardItem>> _rewards;
    Ref<MButton> _getRewardButton;
    Ref<MButton> _truenLeft;
    Ref<MButton> _turnRight;
    Ref<CardSystemCardsGridController> _cardListView;
    /// The large card over the page, and the card in it.
    Ref<Node> _cardInfoView;
    Ref<CardItem> _showItem;

    void ClickClose();
    void ClickStore();
    void ClickTurnLeft();
    void ClickTurnRight();
    void ClickGetReward();
    void ClickHideCard();

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    void Refresh();
    void Turn(int direction);
    void ShowCardInfo(int cardId);
    void RewardClosed();

    Ref<DialogShow> _pDialog;
};

}  // namespace zindora::cards
