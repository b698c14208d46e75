/*
 * Registers the fixture's two components and ties four track names to the image's setters, so that
 * clips can drive a ClipTestImage by name.
 */
#include "unit/engine/animation/clip_fixture.h"

#include "engine/animation/animatable.h"

namespace zindora::test {

ZINDORA_COMPONENT(ClipTestImage);
ZINDORA_COMPONENT(ChestProbe);
ZINDORA_ANIMATABLE(ClipTestImage, "sprite", &ClipTestImage::SetSprite);
ZINDORA_ANIMATABLE(ClipTestImage, "color", &ClipTestImage::SetColor);
ZINDORA_ANIMATABLE(ClipTestImage, "alpha", &ClipTestImage::SetAlpha);
ZINDORA_ANIMATABLE(ClipTestImage, "fill", &ClipTestImage::SetFill);

}  // namespace zindora::test
