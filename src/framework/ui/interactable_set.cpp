/*
 * Switches one aspect of a node each between an enabled and a disabled state. For pictures, sizes,
 * colours and positions, InitSet records the enabled value and a declared field holds the disabled
 * one. InitSet therefore has to run before Interactable, while the node still has its enabled
 * look. The classes that show or hide nodes record nothing and only set them active or inactive.
 */
#include "framework/ui/interactable_set.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

ZINDORA_COMPONENT(InteractableSetImage);
ZINDORA_COMPONENT(InteractableSetSize);
ZINDORA_COMPONENT(InteractableSetText);
ZINDORA_COMPONENT(InteractableSetOutLine);
ZINDORA_COMPONENT(InteractableSetShadow);
ZINDORA_COMPONENT(InteractableSetPos);
ZINDORA_COMPONENT(InteractableSetShow);
ZINDORA_COMPONENT(InteractableSetSingleShow);
ZINDORA_COMPONENT(InteractableSetSHowOrHide);

void InteractableSetImage::Declare(Declaration<InteractableSetImage>& declare) {
    declare.Inherit<InteractableSetImageBase>();
    declare.Field("sprite", &InteractableSetImage::sprite);
}

void InteractableSetImage::InitSet() {
    _image = GetComponent<Image>();
    if (Image* image = _image.Get()) _sprite_old = image->SpritePath();
}

void InteractableSetImage::Interactable(bool on) {
    Image* image = _image.Get();
    // Without an image the listeners are not told either.
    if (image == nullptr) return;
    image->SetSprite(on ? _sprite_old : sprite);
    // Called after the change, in both directions, so a listener finds the new picture in place.
    onLoadCompleted(*this);
}

void InteractableSetSize::Declare(Declaration<InteractableSetSize>& declare) {
    declare.Inherit<InteractableSetImageBase>();
    declare.Field("size", &InteractableSetSize::size);
}

void InteractableSetSize::InitSet() {
    _image = GetComponent<Image>();
    _rect = GetComponent<UiRect>();
    // The zero size is never applied, because Interactable returns early when there is no rect.
    _size_old = _rect ? _rect->Size() : Vec2{};
}

void InteractableSetSize::Interactable(bool on) {
    UiRect* rect = _rect.Get();
    if (rect == nullptr) return;
    rect->SetSize(on ? _size_old : size);
    onLoadCompleted(*this);
}

void InteractableSetText::Declare(Declaration<InteractableSetText>& declare) {
    declare.Inherit<InteractableSetBase>();
    declare.Field("color", &InteractableSetText::color);
}

void InteractableSetText::InitSet() {
    _text = GetComponent<Label>();
    if (Label* text = _text.Get()) _color_old = text->GetColor();
}

void InteractableSetText::Interactable(bool on) {
    if (Label* text = _text.Get()) text->SetColor(on ? _color_old : color);
}

namespace {

/// The labels of the node with an outline (or a drop), and the colour each has now.
template <class Read>
void RecordTexts(Node& node, std::vector<Ref<Label>>& labels, std::vector<Color>& colors, Read read) {
    // Cleared so that a repeated InitSet starts afresh. The two lists stay in step, labels[i] with
    // colors[i]: of three labels whose second has no outline, the first and third are kept, at 0
    // and 1.
    labels.clear();
    colors.clear();
    for (Label* label : node.GetComponents<Label>()) {
        const std::optional<Color> color = read(label->Style());
        if (!color) continue;
        labels.emplace_back(label);
        colors.push_back(*color);
    }
}

}  // namespace

void InteractableSetOutLine::Declare(Declaration<InteractableSetOutLine>& declare) {
    declare.Inherit<InteractableSetBase>();
    declare.Field("color", &InteractableSetOutLine::color);
}

void InteractableSetOutLine::InitSet() {
    RecordTexts(GetNode(), _labels, _colors, [](const TextStyle& style) -> std::optional<Color> {
        if (!style.outline) return std::nullopt;
        return style.outline->color;
    });
}

void InteractableSetOutLine::Interactable(bool on) {
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        Label* label = _labels[i].Get();
        // A label that has gone keeps its place in the list, so the later indices still find their
        // own colours.
        if (label == nullptr) continue;
        // Works on a copy of the present outline and changes only its colour, so its other
        // settings survive. An outline removed since InitSet is not put back.
        std::optional<TextOutline> outline = label->Style().outline;
        if (!outline) continue;
        outline->color = on ? _colors[i] : color;
        label->SetOutline(outline);
    }
}

void InteractableSetShadow::Declare(Declaration<InteractableSetShadow>& declare) {
    declare.Inherit<InteractableSetBase>();
    declare.Field("color", &InteractableSetShadow::color);
}

void InteractableSetShadow::InitSet() {
    RecordTexts(GetNode(), _labels, _colors, [](const TextStyle& style) -> std::optional<Color> {
        if (!style.shadow) return std::nullopt;
        return style.shadow->color;
    });
}

void InteractableSetShadow::Interactable(bool on) {
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        Label* label = _labels[i].Get();
        if (label == nullptr) continue;
        // Read again from the label each time, so changes made to the shadow since InitSet are
        // kept, apart from its colour.
        std::optional<TextShadow> shadow = label->Style().shadow;
        if (!shadow) continue;
        shadow->color = on ? _colors[i] : color;
        label->SetShadow(shadow);
    }
}

void InteractableSetPos::Declare(Declaration<InteractableSetPos>& declare) {
    declare.Inherit<InteractableSetBase>();
    declare.Field("pos", &InteractableSetPos::pos);
}

void InteractableSetPos::InitSet() {
    if (auto* rect = GetComponent<UiRect>()) oldPos = rect->AnchoredPosition();
}

void InteractableSetPos::Interactable(bool on) {
    // The disabled position is absolute, not an offset: with oldPos (0, 10) and pos (0, 4) the
    // node moves between y 10 and y 4.
    if (auto* rect = GetComponent<UiRect>()) rect->SetAnchoredPosition(on ? oldPos : pos);
}

void InteractableSetShow::Declare(Declaration<InteractableSetShow>& declare) {
    declare.Inherit<InteractableSetBase>();
    declare.Field("objOn", &InteractableSetShow::objOn);
    declare.Field("objOff", &InteractableSetShow::objOff);
}

void InteractableSetShow::Interactable(bool on) {
    // The two nodes are opposites, and either may be left empty to switch just the other.
    if (Node* shown = objOn.Get()) shown->SetActive(on);
    if (Node* hidden = objOff.Get()) hidden->SetActive(!on);
}

void InteractableSetSingleShow::Declare(Declaration<InteractableSetSingleShow>& declare) {
    declare.Inherit<InteractableSetBase>();
    declare.Field("obj", &InteractableSetSingleShow::obj);
}

void InteractableSetSingleShow::Interactable(bool on) {
    if (Node* node = obj.Get()) node->SetActive(on);
}

}  // namespace zindora
