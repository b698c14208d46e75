#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image_geometry.h"
#include "engine/ui/ui_graphic.h"

namespace zindora {

struct Sprite;

/// A picture on a rectangle: a button's face, a dialog's frame (nine-sliced), a progress bar or a
/// timer ring (filled), an icon (kept in proportion), or a plain colour when it names no sprite. An
/// image may take taps only where its picture is opaque enough, so that round buttons are round.
class Image : public UiGraphic {
public:
    static void Declare(Declaration<Image>& declare);

    [[nodiscard]] const std::string& SpritePath() const { return _sprite; }
    /// A resource path under the assets; empty for a plain colour.
    void SetSprite(std::string_view path);
    [[nodiscard]] ImageShape Shape() const {
        return {_type,       _preserveAspect, _cover,      _fillCenter,
                _fillMethod, _fillOrigin,     _fillAmount, _fillClockwise};
    }
    void SetShape(const ImageShape& shape);
    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] float AlphaHitThreshold() const { return _alphaHitThreshold; }
    void SetAlphaHitThreshold(float threshold) { _alphaHitThreshold = threshold; }

    /// The sprite's own size: two sprite pixels to a UI unit.
    [[nodiscard]] Vec2 NativeSize();
    /// Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    void Draw(const UiDrawContext& context) override;
    [[nodiscard]] bool Hits(Vec2 local) const override;

protected:
    void Created() override;

private:
    [[nodiscard]] const Sprite* Resolve() const;
    [[nodiscard]] SpriteFrame Frame() const;

    std::string _sprite;
    ImageType _type = ImageType::Simple;
    bool _preserveAspect = false;
    bool _cover = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Bottom;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    /// Nine-slice borders in sprite pixels (left, bottom, right, top) that override the side file's.
    std::vector<float> _border;
    float _alphaHitThreshold = 0.0f;
    bool _nativeSize = false;

    mutable const Sprite* _resolved = nullptr;
    mutable bool _isResolved = false;
    UiMesh _mesh;
};

}  // namespace zindora
