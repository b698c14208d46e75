#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace zindora {

class Group;
class Image;
class UiGraphic;
class UiRect;

// Tweens of interface values, in the shape of the node tweens: each is owned by the component it
// changes and targets it, so it ends with it and `Tweens::Kill(component.Id())` stops it.

/// The graphic's own alpha: a mask that dims, a label that fades.
Tween FadeTo(UiGraphic& graphic, float alpha, float duration);
/// The group's alpha: a dialog with everything on it.
Tween FadeTo(Group& group, float alpha, float duration);
Tween ColorTo(UiGraphic& graphic, const Color& color, float duration);
/// The rectangle's real size, about its pivot.
Tween SizeTo(UiRect& rect, Vec2 size, float duration);
Tween FillTo(Image& image, float amount, float duration);
Tween MoveAnchoredTo(UiRect& rect, Vec2 position, float duration);

}  // namespace zindora
