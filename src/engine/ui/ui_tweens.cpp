/*
 * Builds tweens for single properties of interface components. Each public method supplies a
 * getter, a setter and an end value, and TweenOf wraps them into one tween that belongs to `owner`
 * and has the component as its target. The component is held through a Ref and looked up again at
 * each read and write, so it may be destroyed while the tween still exists.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace zindora {
namespace {

/// A tween of one property of a component, which does nothing once the component has gone.
template <class T, class C, class Read, class Write>
Tween TweenOf(const Object& owner, C& component, Read read, Write write, T to, float duration) {
    // Both lambdas copy this Ref, since they run after the call has returned and a captured
    // `component` reference could dangle.
    const Ref<C> target(component);
    Tween tween = Tweens::Get().To(
        owner.Id(), [target, read] { return target ? read(*target) : T{}; },
        [target, write](T at) {
            if (C* alive = target.Get()) write(*alive, at);
        },
        to, duration);
    // Tweens on one component share its id as target, so killing by that id stops a graphic's Fade
    // and its Colour together.
    tween.SetTarget(component.Id());
    return tween;
}

}  // namespace

Tween UiTweens::Fade(const Object& owner, UiGraphic& graphic, float alpha, float duration) {
    return TweenOf(
        owner, graphic, [](const UiGraphic& g) { return g.Alpha(); },
        [](UiGraphic& g, float at) { g.SetAlpha(at); }, alpha, duration);
}

Tween UiTweens::Fade(const Object& owner, Group& group, float alpha, float duration) {
    return TweenOf(
        owner, group, [](const Group& g) { return g.Alpha(); }, [](Group& g, float at) { g.SetAlpha(at); },
        alpha, duration);
}

Tween UiTweens::Colour(const Object& owner, UiGraphic& graphic, const Color& color, float duration) {
    // TweenOf takes its end value by value, so `color` is copied and T becomes plain Color, as the
    // setter expects.
    return TweenOf(
        owner, graphic, [](const UiGraphic& g) { return g.GetColor(); },
        [](UiGraphic& g, Color at) { g.SetColor(at); }, color, duration);
}

Tween UiTweens::Size(const Object& owner, UiRect& rect, Vec2 size, float duration) {
    return TweenOf(
        owner, rect, [](UiRect& r) { return r.Size(); }, [](UiRect& r, Vec2 at) { r.SetSize(at); }, size,
        duration);
}

Tween UiTweens::Fill(const Object& owner, Image& image, float amount, float duration) {
    return TweenOf(
        owner, image, [](const Image& i) { return i.FillAmount(); },
        [](Image& i, float at) { i.SetFillAmount(at); }, amount, duration);
}

Tween UiTweens::Spacing(const Object& owner, LineLayoutComponent& layout, float spacing, float duration) {
    return TweenOf(
        owner, layout, [](const LineLayoutComponent& l) { return l.Spacing(); },
        [](LineLayoutComponent& l, float at) { l.SetSpacing(at); }, spacing, duration);
}

Tween UiTweens::MoveAnchored(const Object& owner, UiRect& rect, Vec2 position, float duration) {
    return TweenOf(
        owner, rect, [](const UiRect& r) { return r.AnchoredPosition(); },
        [](UiRect& r, Vec2 at) { r.SetAnchoredPosition(at); }, position, duration);
}

}  // namespace zindora
