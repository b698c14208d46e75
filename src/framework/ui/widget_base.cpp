/*
 * Multiplies a node's scale and its rectangle's size once, at creation, by factors picked from
 * `SceneMgr::scale`. `Created` takes the two steps independently, each with its own mode but both
 * with the one rule, and both ask the static `Factors`. `SceneMgr::scale` must be set before the
 * component is created, as nothing here applies it again later.
 */
#include "framework/ui/widget_base.h"

#include "engine/ui/ui_rect.h"
#include "framework/scenes/scene_mgr.h"

namespace zindora {

ZINDORA_COMPONENT(WidgetBase);

void WidgetBase::Declare(Declaration<WidgetBase>& declare) {
    declare.Field("kScaleRule", &WidgetBase::kScaleRule);
    declare.Field("kScaleMode", &WidgetBase::kScaleMode);
    declare.Field("kSizeMode", &WidgetBase::kSizeMode);
}

Vec2 WidgetBase::Factors(EnumMode mode, EnumRule rule, const UiScaleFactors& scale) {
    const bool uniform = rule == EnumRule::Uniform;
    // The rules for a single axis count only for the smallest and largest factor. `ScaleX` and
    // `ScaleY` just ask whether the rule is `Uniform`: with scale.x at 1.2, `ScaleX` gives {1.2,
    // 1.2} if so and {1.2, 1} otherwise.
    const auto extreme = [rule](float factor) -> Vec2 {
        switch (rule) {
            case EnumRule::notUniformX: return {factor, 1.0f};
            case EnumRule::notUniformY: return {1.0f, factor};
            default: return {factor, factor};
        }
    };
    switch (mode) {
        case EnumMode::ScaleX: return {scale.x, uniform ? scale.x : 1.0f};
        case EnumMode::ScaleY: return {uniform ? scale.y : 1.0f, scale.y};
        case EnumMode::ScaleMin: return extreme(scale.min);
        case EnumMode::ScaleMax: return extreme(scale.max);
        default: return {1.0f, 1.0f};
    }
}

void WidgetBase::Created() {
    if (kScaleMode != EnumMode::None) {
        const Vec2 factors = Factors(kScaleMode, kScaleRule, SceneMgr::scale);
        const Vec3 scale = GetNode().LocalScale();
        GetNode().SetLocalScale({scale.x * factors.x, scale.y * factors.y, scale.z});
    }
    if (kSizeMode != EnumMode::None) {
        const Vec2 factors = Factors(kSizeMode, kScaleRule, SceneMgr::scale);
        auto& rect = GetNode().GetOrAddComponent<UiRect>();
        const Vec2 size = rect.Size();
        rect.SetSize({size.x * factors.x, size.y * factors.y});
    }
}

}  // namespace zindora
