#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/text_input_queue.h"
#include "engine/render/texture_id.h"
#include "engine/ui/edit_focus.h"
#include "engine/ui/font_library.h"
#include "engine/ui/pointer_tracker.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_draw_collector.h"
#include "engine/ui/ui_theme.h"

namespace zindora {

class InputField;
class Node;
class TouchInput;
class UiCanvas;
class UiTextureHost;

/// What the test tool learns when it asks to tap a node by path.
enum class TapVerdict {
    /// A tap at `point` reaches the node or something of it.
    Tappable,
    /// Something else lies on top there: `by` names it.
    Covered,
    /// Nothing there takes taps: the node has no graphic that takes them, or a group lets them through.
    NotTappable,
    /// The node is not shown.
    Hidden,
    Missing,
};

struct TapProbe {
    TapVerdict verdict = TapVerdict::Missing;
    /// The middle of the node's rectangle, in canvas units.
    Vec2 point{};
    /// The path of the node that took the tap instead.
    std::string by;
};

/// One node as the test tool's `screen` lists it.
struct UiNodeView {
    std::string path;
    /// In canvas units, by its upright bounds.
    Rect rect;
    /// A label's text; empty for anything else.
    std::string text;
};

/// The interface as a whole: its canvases, its pictures and fonts, the pointers and the keyboard,
/// and what it hands the renderer. The engine owns one and drives it each frame:
///
///     touches.BeginFrame();
///     ui.HandleInput(touches, typing);   // taps and typing, before the components' updates
///     world.RunUpdates(); ... world.RunLatePhase();
///     ui.LateUpdate();                   // layouts and rectangles, after the tweens
///     auto layers = ui.Collect();        // the lists for the frame, just before drawing
///
/// Canvases join it when they are enabled, so it is made before the world's scenes and outlives
/// the world. A `GlyphAtlas` must exist for labels to draw.
class UiSystem : public Current<UiSystem> {
public:
    /// `packageRoot` holds the art packages (fonts) that the assets do not have yet.
    explicit UiSystem(UiTextureHost& textures, std::filesystem::path packageRoot = ".");
    ~UiSystem();

    [[nodiscard]] SpriteLibrary& Sprites() { return _sprites; }
    [[nodiscard]] FontLibrary& Fonts() { return _fonts; }
    [[nodiscard]] UiTheme& Theme() { return _theme; }
    /// Where pictures that are no sprite become textures: a video's frames.
    [[nodiscard]] UiTextureHost& Textures() { return _textures; }
    /// The texture of a page of the current `GlyphAtlas`, made on first use.
    [[nodiscard]] TextureId GlyphPage(int page);

    void AddCanvas(UiCanvas& canvas);
    void RemoveCanvas(UiCanvas& canvas);
    [[nodiscard]] std::span<const Ref<UiCanvas>> Canvases() const { return _canvases; }

    /// Where the mouse hovers, for the wheel, which turns with no button down.
    void MouseMoved(Vec2 point) { _mousePosition = point; }
    /// This frame's touches, wheel and typing go to the components that take them.
    void HandleInput(const TouchInput& touches, TextInputQueue* typing = nullptr);
    /// Layouts, then every rectangle and the node positions that follow from them.
    void LateUpdate();
    /// The lists to draw, valid until the next call. Glyphs new in this frame are uploaded here.
    [[nodiscard]] std::span<const std::unique_ptr<UiLayer>> Collect();

    /// The node of the topmost graphic that takes a tap at this canvas point.
    [[nodiscard]] Node* HitTest(Vec2 point) const;
    [[nodiscard]] bool IsOverUi(Vec2 point) const { return HitTest(point) != nullptr; }
    /// For the play scene's touch code: a finger on a button must not also pick a piece.
    [[nodiscard]] bool IsFingerOverUi(int fingerId) const;
    /// Where a tap on the node at `path` (from the world's root) would land, through the real hit test.
    [[nodiscard]] TapProbe Probe(std::string_view path) const;

    /// The nodes that draw something now, in drawing order: what the player sees, for the test tool.
    void VisibleNodes(std::vector<UiNodeView>& into) const;

    /// The field takes the keyboard; another that had it ends its editing first.
    void Focus(InputField& field);
    /// Return, or code: the focused field ends its editing.
    void EndEdit();
    [[nodiscard]] InputField* FocusedField() const { return _focusedField.Get(); }

private:
    void HandleTouch(const struct Touch& touch);
    void HandleWheel(float notches);
    void BuildRoute(Node* hit);
    void Deliver(const PointerEvent& event);
    void PressBegins();
    void Type(std::span<const TextInputEvent> events);
    [[nodiscard]] Node* Known(ObjectId id) const;
    void Arrange(Node& node);

    SpriteLibrary _sprites;
    FontLibrary _fonts;
    UiTheme _theme;
    UiTextureHost& _textures;
    std::vector<TextureId> _glyphPages;
    std::vector<std::uint8_t> _glyphScratch;
    std::vector<Ref<UiCanvas>> _canvases;
    UiDrawCollector _collector;

    PointerTracker _tracker;
    std::vector<RouteStep> _route;
    std::vector<Ref<Node>> _known;
    std::vector<PointerEvent> _events;
    Vec2 _mousePosition{};
    EditFocus _focus;
    Ref<InputField> _focusedField;
    std::vector<TextInputEvent> _typed;
};

}  // namespace zindora
