#pragma once

#include <vector>

#include "data/design/card_rows.h"
#include "game/rewards/reward_unify_dialog.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::cards {
class CardItem;
}

namespace zindora::rewards {

/// The reward dialog of a list that holds card boxes: each box is opened as the list is granted,
/// and its cards come out under the other rewards one after another, with a line that tells a
/// first box from the later ones. While the album is switched off the boxes are dropped.
class RewardCardBoxDialog : public RewardUnifyDialog {
public:
    static void Declare(Declaration<RewardCardBoxDialog>& declare);

    Ref<cards::CardItem> cardTemplate;
    Ref<GridLayoutCenter> pCardGridLayout;
    Ref<Node> objPropTile;
    Ref<Label> ttCardTileHint;
    /// The box's picture over the dialog, of the first box's quality.
    Ref<Image> imgBox;

    /// The cards drawn from every box of the list, in order.
    [[nodiscard]] const std::vector<CardSystemCards>& RewCards() const { return _rewCards; }

protected:
    void Created() override;
    void InitItems() override;
    void PlayItemMoveAnimation() override;
    bool GrantCardPack(int quality) override;

private:
    static constexpr int kCardColumns = 4;

    std::vector<CardSystemCards> _rewCards;
    bool bFirstOpenCardBox = false;
};

}  // namespace zindora::rewards
