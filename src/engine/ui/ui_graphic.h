#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/component_type.h"
#include "engine/ui/ui_batcher.h"
#include "engine/ui/ui_mesh.h"

namespace zindora {

class UiRect;

/// Where a graphic draws this frame: from its node's UI units into the canvas, under the groups'
/// alpha and the clips above it, into the layer's batcher.
struct UiDrawContext {
    Mat4 toCanvas{1.0f};
    float alpha = 1.0f;
    Rect clip = UiDrawList::kNoClip;
    UiBatcher* batcher = nullptr;
    /// Reused from frame to frame, so that drawing allocates nothing once it has warmed up.
    std::vector<UiVertex>* scratch = nullptr;

    /// Appends a picture's mesh, given in the node's own units.
    void Add(TextureId texture, const UiMesh& mesh) const;
};

/// Changes a graphic's geometry after the graphic has built it, on the same node: a colour
/// gradient across a picture. It runs whenever the mesh is rebuilt.
class IMeshEffect {
public:
    virtual ~IMeshEffect() = default;
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};

/// Something the interface draws on its node's rectangle, and which may take taps there: an image,
/// a label. Its colour tints what it draws; a graphic that is no raycast target lets taps through.
class UiGraphic : public Component {
public:
    static void Declare(Declaration<UiGraphic>& declare);

    [[nodiscard]] const Color& GetColor() const { return _color; }
    void SetColor(const Color& color);
    [[nodiscard]] float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    [[nodiscard]] bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    [[nodiscard]] UiRect& Rect() const;

    virtual void Draw(const UiDrawContext& context) = 0;
    /// Whether a tap at this point of the node's own space lands on the graphic; inside its
    /// rectangle by default.
    [[nodiscard]] virtual bool Hits(Vec2 local) const;
    /// The mesh is rebuilt when next drawn: an effect on the node changed.
    void SetVerticesDirty() { MarkDirty(); }

protected:
    /// Something that shapes the mesh changed: it is rebuilt when next drawn.
    void MarkDirty() { _dirty = true; }
    /// True once after each change, and whenever the rectangle changed.
    [[nodiscard]] bool TakeDirty();
    /// Lets the node's mesh effects change a freshly built mesh.
    void ApplyMeshEffects(UiMesh& mesh) const;

private:
    Color _color = kWhite;
    bool _raycastTarget = true;
    bool _dirty = true;
    std::uint32_t _rectRevision = 0;
};

}  // namespace zindora
