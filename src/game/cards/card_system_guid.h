#pragma once

#include <string>

#include "engine/core/ref.h"
#include "framework/dialogs/dialog_base.h"

namespace zindora {
class Image;
class MButton;
class UiRect;
}  // namespace zindora

namespace zindora::cards {

/// The album's guide: two pages side by side on a strip that slides between them, with a dot for
/// each page, the page shown yellow. Shown by itself on the first visit and by the album's button.
class CardSystemGuid : public DialogBase {
public:
    static void Declare(Declaration<CardSystemGuid>& declare);

    Ref<MButton> _close;
    Ref<MButton> _left;
    Ref<MButton> _right;
    Ref<Image> _point1;
    Ref<Image> _point2;
    std::string _yellow;
    std::string _blue;
    /// The visible area; a page is its width and the strip's gap wide.
    Ref<UiRect> _content;
    Ref<UiRect> _packet1;
    float _moveDistanceX = 0.0f;

    void ClickClose();
    void ClickLeft();
    void ClickRight();

protected:
    void Created() override;
    void Start() override;

private:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kPageGap = 22.0f;

    /// Slides the strip to where its left edge stands at `x`.
    void Slide(float x);

    float _firstPageX = 0.0f;
};

}  // namespace zindora::cards
