/*
 * Switches a panel's looks between chosen and not chosen. The text and image looks find their
 * target on their own node and do nothing without one; the image look also keeps the sprite path
 * from before the selection, so that it can be put back.
 */
#include "framework/ui/select_base.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zindora {

ZINDORA_COMPONENT(SelectActivateNode);
ZINDORA_COMPONENT(SelectAddOutline);
ZINDORA_COMPONENT(SelectReplaceImage);

void SelectAddOutline::Declare(Declaration<SelectAddOutline>& declare) {
    declare.Inherit<SelectBase>();
    declare.Field("color", &SelectAddOutline::color);
    declare.Field("distance", &SelectAddOutline::distance);
}

void SelectAddOutline::Select(bool isSelected) {
    Label* label = GetComponent<Label>();
    if (label == nullptr) return;
    if (!isSelected) {
        label->SetOutline(std::nullopt);
        return;
    }
    // Signs are dropped: a distance of {2, -3} gives a width of 3.
    label->SetOutline(TextOutline{color, std::max(std::abs(distance.x), std::abs(distance.y))});
}

void SelectReplaceImage::Declare(Declaration<SelectReplaceImage>& declare) {
    declare.Inherit<SelectBase>();
    declare.Field("selectedSprite", &SelectReplaceImage::selectedSprite);
}

void SelectReplaceImage::Select(bool isSelected) {
    if (!_image) _image = GetComponent<Image>();
    Image* image = _image.Get();
    if (image == nullptr) return;
    if (isSelected) {
        // Selected twice, the picture to return to is still the one from before the first time.
        if (!_selected) _remembered = image->SpritePath();
        image->SetSprite(selectedSprite);
    } else if (_remembered) {
        // Deselecting before any selection leaves the picture alone, as nothing was remembered.
        image->SetSprite(*_remembered);
    }
    _selected = isSelected;
}

}  // namespace zindora
