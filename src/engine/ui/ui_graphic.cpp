/*
 * Holds what graphics share: the tint, the flag that asks for a new mesh, and the step that
 * carries a finished mesh from node units into the batcher. Alpha from groups is applied in that
 * last step, so a fading group does not make meshes rebuild.
 */
#include "engine/ui/ui_graphic.h"

#include "engine/animation/animatable.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"

namespace zindora {

// Images and labels alike fade and tint under a clip.
ZINDORA_ANIMATABLE(UiGraphic, "color", &UiGraphic::SetColor);
ZINDORA_ANIMATABLE(UiGraphic, "alpha", &UiGraphic::SetAlpha);

void UiDrawContext::Add(TextureId texture, const UiMesh& mesh) const {
    if (mesh.IsEmpty() || alpha <= 0.0f) return;
    scratch->clear();
    for (const UiMeshVertex& vertex : mesh.vertices) {
        // Group alpha multiplies the vertex's own: 0.5 under a group at 0.5 gives 0.25.
        scratch->push_back({UiCanvas::Apply(toCanvas, vertex.position), vertex.uv,
                            ColorBytes(vertex.color.WithAlpha(vertex.color.a * alpha)), clip});
    }
    batcher->Add(texture, *scratch, mesh.indices, clip);
}

void UiGraphic::Declare(Declaration<UiGraphic>& declare) {
    declare.Field("color", &UiGraphic::_color);
    declare.Field("raycastTarget", &UiGraphic::_raycastTarget);
}

void UiGraphic::SetColor(const Color& color) {
    if (color == _color) return;
    _color = color;
    _dirty = true;
}

// Adds the rectangle when the node has none, so even this const call can change the node.
UiRect& UiGraphic::Rect() const {
    return GetNode().GetOrAddComponent<UiRect>();
}

bool UiGraphic::Hits(Vec2 local) const {
    return Rect().LocalRect().Contains(local);
}

bool UiGraphic::TakeDirty() {
    // Asking for the revision first brings the rectangle up to date, so a change of the parent's
    // size is noticed here too.
    const std::uint32_t revision = Rect().Revision();
    const bool dirty = _dirty || revision != _rectRevision;
    // Reading clears the flag, so a caller that gets true has to rebuild; a second call would
    // return false.
    _dirty = false;
    _rectRevision = revision;
    return dirty;
}

void UiGraphic::ApplyMeshEffects(UiMesh& mesh) const {
    // Effects run one after another on the same mesh, each seeing what the one before it left.
    for (IMeshEffect* effect : GetNode().GetComponents<IMeshEffect>()) effect->ModifyMesh(mesh);
}

}  // namespace zindora
