/*
 * Puts one tinted picture into the world's draw list. While enabled, the component is registered
 * with the shared World3D, and each collection builds the sprite afresh from the node's pose and
 * the public fields, so a changed field shows at the next one.
 */
#include "engine/world3d/sprite_view.h"

#include "engine/scene/node.h"
#include "engine/world3d/world3d.h"

namespace zindora {

ZINDORA_COMPONENT(SpriteView);

void SpriteView::Declare(Declaration<SpriteView>& declare) {
    declare.Field("texture", &SpriteView::texture);
    declare.Field("color", &SpriteView::color);
    declare.Field("size", &SpriteView::size);
    declare.Field("facing", &SpriteView::facing);
    declare.Field("additive", &SpriteView::additive);
}

void SpriteView::SetTexture(std::string path) {
    texture = std::move(path);
    if (!texture.empty()) (void)World3D::Get().Resources().Texture(texture);
}

void SpriteView::Collect(WorldDrawList& list, LayerMask cameraMask) const {
    const Node& node = GetNode();
    const LayerMask layer = LayerBit(node.Layer());
    if ((layer & cameraMask) == 0) return;
    // The picture lies in the x-z plane, so size.y scales z: size {2, 3} on an unscaled node gives
    // {2, 1, 3}.
    const Vec3 scale = node.LossyScale() * Vec3(size.x, 1.0f, size.y);
    const Quat rotation = facing == SpriteFacing::Flat ? node.Rotation() : kNoRotation;
    WorldSprite sprite;
    sprite.texture = texture.empty() ? kWhiteTexture : World3D::Get().Resources().Texture(texture);
    sprite.matrix = ComposeMatrix(node.Position(), rotation, scale);
    sprite.color = color;
    sprite.blend = additive ? Blend::Additive : Blend::Alpha;
    sprite.layer = layer;
    list.AddSprite(sprite);
}

void SpriteView::Enabled() {
    World3D::Get().Draw().Add(*this, *this);
}

void SpriteView::Disabled() {
    // World3D may already be gone, and then there is no collection to leave.
    if (World3D::Exists()) World3D::Get().Draw().Remove(*this);
}

}  // namespace zindora
