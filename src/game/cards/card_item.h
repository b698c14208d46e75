#pragma once

#include <optional>
#include <vector>

#include "data/design/card_rows.h"
#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::cards {

/// One card as the player sees it: the toy on a background of its own, framed and named in its
/// quality's colour, with a star for each quality step. In the album a card not owned is locked
/// and cannot be tapped, a card owned twice or more shows its count, and one first received in this
/// run wears a badge once; the box's reward dialog shows the face alone.
class CardItem : public Component {
public:
    static void Declare(Declaration<CardItem>& declare);

    /// The background picture, named by the card's `background` with two digits.
    Ref<Image> _background;
    std::vector<Ref<Node>> _stars;
    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _nameOutline;
    Ref<Node> _has;
    Ref<Node> frontLock;
    Ref<Label> _cardCount;
    Ref<Node> _countBg;
    Ref<Node> _isNew;
    Ref<MButton> button;
    /// One colour a quality, 1 to 6; a template may give others.
    std::vector<Color> _colors;

    /// A card tile of the page's grid: the face, then what the player owns of it.
    void SetInfo(const CardSystemCards& cardInfo);
    /// The face alone.
    void ShowCardInfo(const CardSystemCards& cardInfo);
    /// The tile's tap: the card large, unless `_has` stands over it.
    void ClickShowCardInfo();

    /// The colour of a quality, the first for one out of range.
    [[nodiscard]] Color QualityColor(int quality) const;
    [[nodiscard]] const std::optional<CardSystemCards>& CardInfo() const { return _cardInfo; }

private:
    std::optional<CardSystemCards> _cardInfo;
};

}  // namespace zindora::cards
