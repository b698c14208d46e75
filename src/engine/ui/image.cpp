/*
 * Draws a sprite or a plain colour on a node's rectangle and decides which points of it take a
 * tap. The setters for sprite, shape and fill mark the graphic dirty; drawing rebuilds the mesh
 * only then and otherwise submits the one it kept. The mesh and the tap test read the same frame
 * and shape, so the two agree on where the picture lies.
 */
#include "engine/ui/image.h"

#include "engine/animation/animatable.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace zindora {

ZINDORA_COMPONENT(Image);
ZINDORA_ANIMATABLE(Image, "sprite", &Image::SetSprite);
ZINDORA_ANIMATABLE(Image, "fill", &Image::SetFillAmount);

void Image::Declare(Declaration<Image>& declare) {
    declare.Inherit<UiGraphic>();
    declare.Field("sprite", &Image::_sprite);
    declare.Field("type", &Image::_type);
    declare.Field("preserveAspect", &Image::_preserveAspect);
    declare.Field("cover", &Image::_cover);
    declare.Field("fillCenter", &Image::_fillCenter);
    declare.Field("fillMethod", &Image::_fillMethod);
    declare.Field("fillOrigin", &Image::_fillOrigin);
    declare.Field("fillAmount", &Image::_fillAmount);
    declare.Field("fillClockwise", &Image::_fillClockwise);
    declare.Field("border", &Image::_border);
    declare.Field("alphaHitThreshold", &Image::_alphaHitThreshold);
    declare.Field("nativeSize", &Image::_nativeSize);
}

void Image::Created() {
    if (_nativeSize) SetNativeSize();
}

void Image::SetSprite(std::string_view path) {
    if (path == _sprite) return;
    _sprite = path;
    // Drops the cached lookup; without this the old sprite would stay on screen under the new
    // path.
    _isResolved = false;
    MarkDirty();
}

void Image::SetShape(const ImageShape& shape) {
    _type = shape.type;
    _preserveAspect = shape.preserveAspect;
    _cover = shape.cover;
    _fillCenter = shape.fillCenter;
    _fillMethod = shape.fillMethod;
    _fillOrigin = shape.fillOrigin;
    _fillAmount = shape.fillAmount;
    _fillClockwise = shape.fillClockwise;
    MarkDirty();
}

void Image::SetFillAmount(float amount) {
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    MarkDirty();
}

// Looks the sprite up on first use. A lookup that finds nothing is remembered as well, so null
// stays until `SetSprite` names another path.
const Sprite* Image::Resolve() const {
    if (!_isResolved) {
        _isResolved = true;
        _resolved =
            _sprite.empty() || !UiSystem::Exists() ? nullptr : UiSystem::Get().Sprites().Find(_sprite);
    }
    return _resolved;
}

SpriteFrame Image::Frame() const {
    const Sprite* sprite = Resolve();
    SpriteFrame frame = sprite != nullptr ? sprite->frame : SpriteFrame{};
    // The override needs all four numbers; a list of any other length leaves the sprite's own
    // border in place.
    if (_border.size() == 4) frame.border = {_border[0], _border[1], _border[2], _border[3]};
    return frame;
}

Vec2 Image::NativeSize() {
    return Frame().NativeSize();
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps the size it has.
    if (Resolve() != nullptr) Rect().SetSize(NativeSize());
}

void Image::Draw(const UiDrawContext& context) {
    // Returns before the dirty mark is taken, so a change made while the image is fully
    // transparent still rebuilds the mesh once it shows.
    if (GetColor().a <= 0.0f) return;
    if (TakeDirty()) {
        _mesh.Clear();
        BuildImageMesh(Rect().LocalRect(), Frame(), Shape(), GetColor(), _mesh);
        ApplyMeshEffects(_mesh);
    }
    const Sprite* sprite = Resolve();
    context.Add(sprite != nullptr ? sprite->texture : kWhiteTexture, _mesh);
}

bool Image::Hits(Vec2 local) const {
    const zindora::Rect& rect = Rect().LocalRect();
    if (!rect.Contains(local)) return false;
    const Sprite* sprite = Resolve();
    // With no sprite there is no alpha to read, so the whole rectangle takes the tap.
    if (sprite == nullptr || _alphaHitThreshold <= 0.0f) return true;
    return AlphaHitTest(rect, Frame(), Shape(), *sprite->alpha, local, _alphaHitThreshold);
}

}  // namespace zindora
