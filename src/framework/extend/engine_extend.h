#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

/// Short forms of what the game does to nodes all the time: find a child's component by path, move
/// one axis, show and hide, destroy what hangs below.
class EngineExtend {
public:
    /// The node at a name or "A/B" path below the component's node; null when absent.
    [[nodiscard]] static Node* Find(const Component& self, std::string_view name) {
        return self.GetNode().Find(name);
    }
    /// The first `T` on the child at the path. Throws `Error` when there is no such child.
    template <class T>
    [[nodiscard]] static T* FindC(const Node& self, std::string_view name) {
        Node* child = self.Find(name);
        if (child == nullptr) throw Error("{} has no child {}", self.Name(), name);
        return child->GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] static T* FindC(const Component& self, std::string_view name) {
        return FindC<T>(self.GetNode(), name);
    }

    static void DestroySelf(const Component& self) { self.GetNode().Destroy(); }
    /// Kills the tweens of each direct child, unfinished, then destroys it.
    static void DestroysInChildren(const Node& self);

    [[nodiscard]] static bool IsActive(const Component& self) { return self.GetNode().IsActiveSelf(); }
    static void SetActive(const Component& self, bool value) { self.GetNode().SetActive(value); }
    static void Show(const Component& self) { SetActive(self, true); }
    static void Hide(const Component& self) { SetActive(self, false); }

    /// Local x and y; z stays.
    static void SetLocPos(Node& self, float x, float y);
    static void SetLocPosX(Node& self, float x);
    static void SetLocPosY(Node& self, float y);
    /// Local scale x and y; z stays.
    static void SetScale(Node& self, float v);
    static void SetScale3(Node& self, float v) { self.SetLocalScale(Vec3(v)); }

    /// The interface rectangle of the node; null for a node outside the interface.
    [[nodiscard]] static UiRect* RT(const Node& self) { return self.GetComponent<UiRect>(); }
    /// The helpers below throw `Error` for a node without an interface rectangle.
    [[nodiscard]] static Rect GetRect(const Node& self) { return Need(self).LocalRect(); }
    /// One axis of the size delta; the other stays.
    static void SetWidth(const Node& self, float width);
    static void SetHeight(const Node& self, float height);
    static void SetSize(const Node& self, float width, float height) {
        Need(self).SetSizeDelta({width, height});
    }
    static void SetAnchorPos(const Node& self, float x, float y) { Need(self).SetAnchoredPosition({x, y}); }
    static void SetAnchorPosX(const Node& self, float x);
    static void SetAnchorPosY(const Node& self, float y);

    /// The graphic's colour with another alpha.
    static UiGraphic& SetAlpha(UiGraphic& self, float alpha) {
        self.SetAlpha(alpha);
        return self;
    }
    /// The colour of every outline and drop on the labels of the node and below it.
    static void SetShadowColors(const Node& self, const Color& color);

private:
    [[nodiscard]] static UiRect& Need(const Node& self);
};

}  // namespace zindora
