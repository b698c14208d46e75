/*
 * Sinks a button's face and content while it is held. Created hooks Down and Up to the MButton on
 * the same node, and _sunk pairs them so that their moves cancel out.
 */
#include "framework/ui/button_sink.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "framework/ui/m_button.h"

namespace zindora {

ZINDORA_COMPONENT(ButtonSink);

void ButtonSink::Declare(Declaration<ButtonSink>& declare) {
    declare.Field("pressedSprite", &ButtonSink::pressedSprite);
    declare.Field("depth", &ButtonSink::depth);
    declare.Field("content", &ButtonSink::content);
}

void ButtonSink::Created() {
    if (auto* button = GetComponent<MButton>()) {
        button->onDown.Add({this, &ButtonSink::Down});
        button->onUp.Add({this, &ButtonSink::Up});
    }
}

void ButtonSink::Down(MButton& /*button*/) {
    // A second Down in a row would move the content twice and record the pressed picture as the
    // one to restore.
    if (_sunk) return;
    _sunk = true;
    if (auto* face = GetComponent<Image>(); face != nullptr && !pressedSprite.empty()) {
        _spriteBefore = face->SpritePath();
        face->SetSprite(pressedSprite);
    }
    for (const Ref<Node>& each : content) {
        // Empty refs and nodes without a UiRect are skipped. At depth 5 a y of 20 becomes 15, and
        // Up adds the 5 back.
        if (auto* rect = each ? each->GetComponent<UiRect>() : nullptr) {
            rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2{0.0f, depth});
        }
    }
}

void ButtonSink::Up(MButton& /*button*/) {
    if (!_sunk) return;
    _sunk = false;
    if (auto* face = GetComponent<Image>(); face != nullptr && !_spriteBefore.empty())
        face->SetSprite(_spriteBefore);
    for (const Ref<Node>& each : content) {
        if (auto* rect = each ? each->GetComponent<UiRect>() : nullptr) {
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2{0.0f, depth});
        }
    }
}

}  // namespace zindora
