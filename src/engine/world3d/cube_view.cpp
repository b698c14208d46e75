/*
 * Submits one cube per matching camera, with its picture taken from a resource path when `texture`
 * is set and from the stored texture and region otherwise.
 */
#include "engine/world3d/cube_view.h"

#include "engine/render/world_draw_list.h"
#include "engine/scene/node.h"
#include "engine/world3d/world3d.h"

namespace zindora {

ZINDORA_COMPONENT(CubeView);

void CubeView::Declare(Declaration<CubeView>& declare) {
    declare.Field("texture", &CubeView::texture);
    declare.Field("tint", &CubeView::tint);
    declare.Field("castShadows", &CubeView::castShadows);
}

void CubeView::SetTexture(std::string path) {
    texture = std::move(path);
    // Looks the texture up now so that a bad path fails here rather than in `Collect`, which looks
    // it up again by path.
    if (!texture.empty()) (void)World3D::Get().Resources().Texture(texture);
}

void CubeView::SetPicture(TextureId picture, const Rect& region) {
    // The path must be emptied, since `Collect` prefers it over `_picture`.
    texture.clear();
    _picture = picture;
    _region = region;
}

void CubeView::ClearPicture() {
    texture.clear();
    _picture = kWhiteTexture;
    _region = {{0.0f, 0.0f}, {1.0f, 1.0f}};
}

void CubeView::Collect(WorldDrawList& list, LayerMask cameraMask) const {
    const LayerMask layer = LayerBit(GetNode().Layer());
    if ((layer & cameraMask) == 0) return;
    if (texture.empty()) {
        list.AddCube({_picture, GetNode().WorldMatrix(), tint, layer, castShadows, _region});
        return;
    }
    list.AddCube(
        {World3D::Get().Resources().Texture(texture), GetNode().WorldMatrix(), tint, layer, castShadows});
}

void CubeView::Enabled() {
    World3D::Get().Draw().Add(*this, *this);
}

void CubeView::Disabled() {
    // The world may already be gone when a component is disabled, and calling `Get` then must be
    // avoided.
    if (World3D::Exists()) World3D::Get().Draw().Remove(*this);
}

}  // namespace zindora
