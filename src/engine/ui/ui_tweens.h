#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"

namespace zindora {

class Group;
class Image;
class LineLayoutComponent;
class UiGraphic;
class UiRect;

/// The tweens of interface values, beside the node tweens: a dialog's mask that dims, a panel that
/// fades, a bar that fills, a badge that slides in. Each has the component it changes as its target,
/// so `Tweens::Kill(component.Id())` stops it, and `owner` as its owner, whose going ends it. A
/// tween whose component has gone meanwhile does nothing more. Sizes and positions are in UI units.
class UiTweens {
public:
    /// The graphic's own alpha.
    static Tween Fade(const Object& owner, UiGraphic& graphic, float alpha, float duration);
    /// The group's alpha: everything below it.
    static Tween Fade(const Object& owner, Group& group, float alpha, float duration);
    static Tween Colour(const Object& owner, UiGraphic& graphic, const Color& color, float duration);
    /// The rectangle's real size, about its pivot.
    static Tween Size(const Object& owner, UiRect& rect, Vec2 size, float duration);
    static Tween Fill(const Object& owner, Image& image, float amount, float duration);
    /// The gap between the children of a row or a column.
    static Tween Spacing(const Object& owner, LineLayoutComponent& layout, float spacing, float duration);
    static Tween MoveAnchored(const Object& owner, UiRect& rect, Vec2 position, float duration);
};

}  // namespace zindora
