#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

Tween FadeTo(UiGraphic& graphic, float alpha, float duration) {
    return Tweens::Get().To(
        graphic.Id(), [&graphic] { return graphic.Alpha(); }, [&graphic](float at) { graphic.SetAlpha(at); },
        alpha, duration);
}

Tween FadeTo(Group& group, float alpha, float duration) {
    return Tweens::Get().To(
        group.Id(), [&group] { return group.Alpha(); }, [&group](float at) { group.SetAlpha(at); }, alpha,
        duration);
}

Tween ColorTo(UiGraphic& graphic, const Color& color, float duration) {
    return Tweens::Get().To(
        graphic.Id(), [&graphic] { return graphic.GetColor(); },
        [&graphic](Color at) { graphic.SetColor(at); }, color, duration);
}

Tween SizeTo(UiRect& rect, Vec2 size, float duration) {
    return Tweens::Get().To(
        rect.Id(), [&rect] { return rect.Size(); }, [&rect](Vec2 at) { rect.SetSize(at); }, size, duration);
}

Tween FillTo(Image& image, float amount, float duration) {
    return Tweens::Get().To(
        image.Id(), [&image] { return image.FillAmount(); }, [&image](float at) { image.SetFillAmount(at); },
        amount, duration);
}

Tween MoveAnchoredTo(UiRect& rect, Vec2 position, float duration) {
    return Tweens::Get().To(
        rect.Id(), [&rect] { return rect.AnchoredPosition(); },
        [&rect](Vec2 at) { rect.SetAnchoredPosition(at); }, position, duration);
}

}  // namespace zindora
