/*
 * Changes one part of a node's transform, interface rectangle or label style by reading the
 * current value, replacing that part and writing the result back. The rectangle setters go through
 * Need, so a node without a UiRect ends in an Error before anything is written.
 */
#include "framework/extend/engine_extend.h"

#include "engine/tween/tweens.h"

namespace zindora {

void EngineExtend::DestroysInChildren(const Node& self) {
    for (int index = 0; index < self.ChildCount(); ++index) {
        Node& child = self.Child(index);
        Tweens::Get().Kill(child.Id());
        child.Destroy();
    }
}

void EngineExtend::SetLocPos(Node& self, float x, float y) {
    const Vec3 position = self.LocalPosition();
    self.SetLocalPosition({x, y, position.z});
}

void EngineExtend::SetLocPosX(Node& self, float x) {
    Vec3 position = self.LocalPosition();
    position.x = x;
    self.SetLocalPosition(position);
}

void EngineExtend::SetLocPosY(Node& self, float y) {
    Vec3 position = self.LocalPosition();
    position.y = y;
    self.SetLocalPosition(position);
}

void EngineExtend::SetScale(Node& self, float v) {
    const Vec3 scale = self.LocalScale();
    // Only z is read back, so unequal x and y scales become equal: (1, 2, 3) with v = 4 turns into
    // (4, 4, 3).
    self.SetLocalScale({v, v, scale.z});
}

// Callers get a reference and need no null check of their own; the Error carries the node's name.
UiRect& EngineExtend::Need(const Node& self) {
    UiRect* rect = RT(self);
    if (rect == nullptr) throw Error("{} has no interface rectangle", self.Name());
    return *rect;
}

void EngineExtend::SetWidth(const Node& self, float width) {
    UiRect& rect = Need(self);
    rect.SetSizeDelta({width, rect.SizeDelta().y});
}

void EngineExtend::SetHeight(const Node& self, float height) {
    UiRect& rect = Need(self);
    rect.SetSizeDelta({rect.SizeDelta().x, height});
}

void EngineExtend::SetAnchorPosX(const Node& self, float x) {
    UiRect& rect = Need(self);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void EngineExtend::SetAnchorPosY(const Node& self, float y) {
    UiRect& rect = Need(self);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void EngineExtend::SetShadowColors(const Node& self, const Color& color) {
    // Labels on inactive nodes are included, so they already have the new colour when they are
    // shown later.
    for (Label* label : self.GetComponentsInChildren<Label>(Inactive::Include)) {
        const TextStyle style = label->Style();
        // Only an outline that exists is recoloured and set again, with its other settings as
        // read; a label without one gains none. The shadow below follows the same rule.
        if (auto outline = style.outline) {
            outline->color = color;
            label->SetOutline(outline);
        }
        if (auto shadow = style.shadow) {
            shadow->color = color;
            label->SetShadow(shadow);
        }
    }
}

}  // namespace zindora
