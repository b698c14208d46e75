#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/input/text_input_queue.h"
#include "engine/input/touch_input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_textures.h"

namespace zindora::test {

/// Writes what it hears into a journal shared by all of them, as "Name.Event".
class ProbeButton : public Component,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
public:
    static std::vector<std::string>& Journal();

    void PointerDown(const UiPointer& pointer) override;
    void PointerUp(const UiPointer& pointer) override;
    void PointerClick(const UiPointer& pointer) override;

    /// Run inside the press and the click, for tests that act at that moment.
    std::function<void()> onDown;
    std::function<void()> onClick;

private:
    void Note(std::string_view what) const;
};

/// A world with a 720 x 1280 canvas and the interface, without a window, on a made-up clock.
class UiTest : public ::testing::Test {
protected:
    UiTest();

    /// A child with a rectangle: anchors, pivot, anchored position and size as a template writes them.
    Node& AddRect(Node& parent, std::string name, const RectLayout& layout = {});
    /// A child with a rectangle and a plain image.
    Node& AddImage(Node& parent, std::string name, const RectLayout& layout = {});

    /// One frame of the engine, in its order.
    void Frame(double seconds = 1.0 / 60.0);
    void Press(Vec2 at, int finger = 0);
    void MoveTo(Vec2 at, int finger = 0);
    void Release(Vec2 at, int finger = 0);
    void Tap(Vec2 at);
    [[nodiscard]] std::string HitName(Vec2 at) const;

    Assets _assets{{"tests/fixtures/ui"}};
    DeviceTime _now;
    Clock _clock{_now};
    GlyphAtlas _atlas;
    Tweens _tweens;
    TouchInput _touches;
    TextInputQueue _typing;
    NoTextures _textures;
    UiSystem _ui{_textures};
    World _world;
    Node* _canvasNode = nullptr;
    UiCanvas* _canvas = nullptr;
    /// Stretched over the canvas, as the game's main root is.
    Node* _main = nullptr;
};

}  // namespace zindora::test
