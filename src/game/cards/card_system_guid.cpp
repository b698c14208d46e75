/*
 * Slides a strip of two pages behind a visible area and keeps the arrows and dots in step with it.
 * Start measures the page width and the strip's resting place, and must do so before the first
 * slide, because both turns aim at positions derived from these values.
 */
#include "game/cards/card_system_guid.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/ui/m_button.h"

namespace zindora::cards {

ZINDORA_COMPONENT(CardSystemGuid);

void CardSystemGuid::Declare(Declaration<CardSystemGuid>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("_close", &CardSystemGuid::_close);
    declare.Field("_left", &CardSystemGuid::_left);
    declare.Field("_right", &CardSystemGuid::_right);
    declare.Field("_point1", &CardSystemGuid::_point1);
    declare.Field("_point2", &CardSystemGuid::_point2);
    declare.Field("_yellow", &CardSystemGuid::_yellow);
    declare.Field("_blue", &CardSystemGuid::_blue);
    declare.Field("_content", &CardSystemGuid::_content);
    declare.Field("_packet1", &CardSystemGuid::_packet1);
    declare.Handler("ClickClose", &CardSystemGuid::ClickClose);
    declare.Handler("ClickLeft", &CardSystemGuid::ClickLeft);
    declare.Handler("ClickRight", &CardSystemGuid::ClickRight);
}

void CardSystemGuid::Created() {
    // Set ahead of the base call, so that DialogBase::Created already finds this dialog's own mask
    // alpha.
    fMaskAlpha = 0.8f;
    DialogBase::Created();
    // The guide opens on the first page, where there is nothing to the left.
    if (_left) _left->SetInteractable(false);
}

void CardSystemGuid::Start() {
    // The visible area has its size once the layout has run.
    if (_content) _moveDistanceX = _content->Size().x + kPageGap;
    // Remembered while the strip is still at rest; ClickLeft returns to exactly this x.
    if (_packet1) _firstPageX = _packet1->AnchoredPosition().x;
    Open_();
}

// Only one arrow is active at a time, which limits the strip to its two pages. With a visible
// width of 600 and a first page at x 0, the strip slides to -622.
void CardSystemGuid::ClickRight() {
    if (_left) _left->SetInteractable(true);
    if (_right) _right->SetInteractable(false);
    if (_point1) _point1->SetSprite(_blue);
    if (_point2) _point2->SetSprite(_yellow);
    Slide(_firstPageX - _moveDistanceX);
}

void CardSystemGuid::ClickLeft() {
    if (_right) _right->SetInteractable(true);
    if (_left) _left->SetInteractable(false);
    if (_point1) _point1->SetSprite(_yellow);
    if (_point2) _point2->SetSprite(_blue);
    Slide(_firstPageX);
}

void CardSystemGuid::Slide(float x) {
    if (!_packet1) return;
    // Toward the page's own place, so that a turn back during a slide ends where it should.
    UiTweens::MoveAnchored(*this, *_packet1, {x, _packet1->AnchoredPosition().y}, kSlideSeconds);
}

void CardSystemGuid::ClickClose() {
    Close_();
}

}  // namespace zindora::cards
