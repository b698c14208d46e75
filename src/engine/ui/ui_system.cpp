/*
 * Runs the interface for a frame: input comes in through HandleInput, LateUpdate arranges the
 * rectangles, and Collect gathers the layers to draw and uploads changed glyphs. Touches are
 * hit-tested into a route of nodes, the tracker turns route and movement into events, and Deliver
 * calls the handlers on the target nodes. One input field at a time holds the focus and receives
 * typed text. LateUpdate should come before Collect, so that drawing finds settled positions.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/input/touch_input.h"
#include "engine/scene/find_shown.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_hit_test.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_textures.h"

namespace zindora {
namespace {

/// The node's first live component of kind `T`.
template <class T>
T* HandlerOn(const Node& node) {
    // Component order decides when several would do. Disabled components are passed over, so one
    // behind them can still answer.
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<T*>(&component)) return handler;
    }
    return nullptr;
}

UiPointer PointerOf(const PointerEvent& event) {
    // The last value is the wheel's movement, which is zero for taps and drags; HandleWheel fills
    // it in itself.
    return {event.pointerId, event.position, event.delta, event.pressPosition, 0.0f};
}

// Follows the same rules for activity, rectangles and group alpha as the drawing walk. Clips play
// no part, so a node scrolled out of its mask is listed too.
void ListVisible(const UiCanvas& canvas, Node& node, float alpha, std::vector<UiNodeView>& into) {
    auto* rect = node.GetComponent<UiRect>();
    if (!node.IsActiveInTree() || rect == nullptr) return;
    if (const auto* group = node.GetComponent<Group>(); group != nullptr && group->IsActiveAndEnabled())
        alpha = group->IgnoresParentGroups() ? group->Alpha() : alpha * group->Alpha();
    if (alpha <= 0.0f) return;
    const auto* graphic = node.GetComponent<UiGraphic>();
    // A graphic's own alpha hides just that graphic. It is not passed down, so the children are
    // still visited.
    if (graphic != nullptr && graphic->IsActiveAndEnabled() && graphic->Alpha() > 0.0f) {
        const Mat4 toCanvas = canvas.ToCanvas(node);
        const Rect& local = rect->LocalRect();
        const Vec2 a = UiCanvas::Apply(toCanvas, local.min);
        const Vec2 b = UiCanvas::Apply(toCanvas, local.max);
        const auto* label = dynamic_cast<const Label*>(graphic);
        into.push_back(
            {node.Path(), {glm::min(a, b), glm::max(a, b)}, label != nullptr ? label->Text() : ""});
    }
    for (int i = 0; i < node.ChildCount(); ++i) ListVisible(canvas, node.Child(i), alpha, into);
}

}  // namespace

UiSystem::UiSystem(UiTextureHost& textures, std::filesystem::path packageRoot)
    : _sprites(textures), _fonts(std::move(packageRoot)), _textures(textures) {}

UiSystem::~UiSystem() = default;

TextureId UiSystem::GlyphPage(int page) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // Pages are added in order, so that a page's number is its index. Asking for page 2 first
    // uploads 0, 1 and 2.
    while (static_cast<int>(_glyphPages.size()) <= page) {
        const int index = static_cast<int>(_glyphPages.size());
        // The whole page goes up as it stands. Its pending changes are then taken and dropped, or
        // Collect would send the same pixels again.
        _glyphPages.push_back(_textures.AddCoverage(atlas.PageSize(), atlas.PageSize(), atlas.Pixels(index)));
        (void)atlas.TakeChanges(index);
    }
    return _glyphPages[static_cast<std::size_t>(page)];
}

void UiSystem::AddCanvas(UiCanvas& canvas) {
    // A canvas is listed once even if it registers twice; otherwise it would be drawn and searched
    // twice.
    if (std::ranges::find(_canvases, Ref<UiCanvas>(canvas)) == _canvases.end())
        _canvases.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(UiCanvas& canvas) {
    std::erase(_canvases, Ref<UiCanvas>(canvas));
}

Node* UiSystem::HitTest(Vec2 point) const {
    return UiHitTest::At(_canvases, point);
}

bool UiSystem::IsFingerOverUi(int fingerId) const {
    // A finger that is not being tracked counts as not over the interface.
    const Touch* touch = TouchInput::Get().Find(fingerId);
    return touch != nullptr && IsOverUi(touch->position);
}

// Tests the middle of the node's rectangle with the same search that real taps use, so the answer
// takes clips, groups and covering graphics into account. The current world is searched before the
// persistent root.
TapProbe UiSystem::Probe(std::string_view path) const {
    const World& world = World::Get();
    Node* node = FindShown(world.Root(), path);
    if (node == nullptr) node = FindShown(world.PersistentRoot(), path);
    if (node == nullptr) return {};
    auto* rect = node->GetComponent<UiRect>();
    const UiCanvas* canvas = UiCanvas::Of(*node);
    if (!node->IsActiveInTree() || rect == nullptr || canvas == nullptr) return {TapVerdict::Hidden};
    const Vec2 point = UiCanvas::Apply(canvas->ToCanvas(*node), rect->LocalRect().Center());
    Node* hit = HitTest(point);
    // A hit on something below the node counts as well, such as the label inside a button.
    if (hit == node || (hit != nullptr && node->IsAncestorOf(*hit))) return {TapVerdict::Tappable, point};
    if (hit == nullptr) return {TapVerdict::NotTappable, point};
    return {TapVerdict::Covered, point, hit->Path()};
}

void UiSystem::VisibleNodes(std::vector<UiNodeView>& into) const {
    into.clear();
    for (const Ref<UiCanvas>& canvas : _canvases) {
        if (!canvas) continue;
        Node& root = canvas->GetNode();
        for (int i = 0; i < root.ChildCount(); ++i) ListVisible(*canvas, root.Child(i), 1.0f, into);
    }
}

void UiSystem::Focus(InputField& field) {
    if (_focusedField == &field) return;
    const ObjectId ended = _focus.Focus(field.Id());
    InputField* previous = _focusedField.Get();
    // The new field is in place before the old one finishes, so code run by FinishEdit already
    // sees the new focus.
    _focusedField = &field;
    if (previous != nullptr && previous->Id() == ended) previous->FinishEdit();
}

void UiSystem::EndEdit() {
    (void)_focus.EndEdit();
    // The field is let go before it finishes, so an EndEdit called from within FinishEdit finds
    // none and does not finish it twice.
    if (InputField* field = std::exchange(_focusedField, nullptr).Get()) field->FinishEdit();
}

void UiSystem::HandleInput(const TouchInput& touches, TextInputQueue* typing) {
    World::HookScope hooks(World::Get());
    for (const Touch& touch : touches.Touches()) HandleTouch(touch);
    if (touches.WheelDelta() != 0.0f) HandleWheel(touches.WheelDelta());
    // Events during a press name their nodes by id, so the references last until no finger is
    // down. The wheel adds to them too, which is why this comes after it.
    if (_tracker.PressedCount() == 0) _known.clear();
    if (typing != nullptr) {
        // Typing follows the touches, so text goes to the field that this frame's tap has focused.
        typing->TakeAll(_typed);
        Type(_typed);
    }
}

void UiSystem::HandleTouch(const Touch& touch) {
    // Finger 0 stands in for the mouse: its last position tells the wheel where to scroll.
    if (touch.fingerId == 0) _mousePosition = touch.position;
    _events.clear();
    switch (touch.phase) {
        case TouchPhase::Began:
            BuildRoute(HitTest(touch.position));
            // An edit that this press ends is finished before any handler hears of the press.
            PressBegins();
            _tracker.Down(touch.fingerId, touch.position, _route, _events);
            break;
        case TouchPhase::Moved: _tracker.Move(touch.fingerId, touch.position, _events); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
            // The release gets a route of its own, since the finger may have moved to other nodes
            // since the press.
            BuildRoute(HitTest(touch.position));
            _tracker.Up(touch.fingerId, touch.position, _route, _events);
            break;
        case TouchPhase::Canceled: _tracker.Cancel(touch.fingerId, _events); break;
    }
    // Handlers run once the tracker has finished its step, not in the middle of it.
    for (const PointerEvent& event : _events) Deliver(event);
}

void UiSystem::HandleWheel(float notches) {
    BuildRoute(HitTest(_mousePosition));
    const ObjectId target = PointerTracker::WheelTarget(_route);
    Node* node = Known(target);
    if (node == nullptr) return;
    if (auto* handler = HandlerOn<IScrollHandler>(*node)) {
        // There is no press behind a wheel turn, so the pointer has no delta and its press
        // position is simply where the mouse is.
        Guarded("scroll", [&] { handler->Scroll({0, _mousePosition, {}, _mousePosition, notches}); });
    }
}

// Lists the hit node and its ancestors, innermost first, stopping below the canvas: a label in a
// button in a panel gives label, button, panel. With no hit the route is empty. Each node is also
// remembered in `_known`, without duplicates, because events carry just an id.
void UiSystem::BuildRoute(Node* hit) {
    _route.clear();
    const UiCanvas* canvas = hit != nullptr ? UiCanvas::Of(*hit) : nullptr;
    for (Node* node = hit; node != nullptr && canvas != nullptr && node != &canvas->GetNode();
         node = node->Parent()) {
        const auto* drag = HandlerOn<IDragHandler>(*node);
        const PointerHandlers handles{
            HandlerOn<IPointerDownHandler>(*node) != nullptr,  HandlerOn<IPointerUpHandler>(*node) != nullptr,
            HandlerOn<IPointerClickHandler>(*node) != nullptr, drag != nullptr,
            HandlerOn<IScrollHandler>(*node) != nullptr,       drag != nullptr && drag->DragsAtOnce()};
        _route.push_back({node->Id(), handles});
        if (std::ranges::find(_known, Ref<Node>(node)) == _known.end()) _known.emplace_back(node);
    }
}

// Looks for the nearest input field on the route and tells the focus about it; a press outside any
// field passes an unset id. When the focus reports no ended edit, the current one goes on.
void UiSystem::PressBegins() {
    ObjectId pressedField;
    for (const RouteStep& step : _route) {
        Node* node = Known(step.target);
        if (auto* field = node != nullptr ? HandlerOn<InputField>(*node) : nullptr) {
            pressedField = field->Id();
            break;
        }
    }
    if (!_focus.PressBegins(pressedField).IsSet()) return;
    if (InputField* field = std::exchange(_focusedField, nullptr).Get()) {
        Guarded("end of edit", [&] { field->FinishEdit(); });
    }
}

// Turns an event's id back into a node. The result is null for an id that was not remembered or a
// reference that has gone empty, so callers must check it.
Node* UiSystem::Known(ObjectId id) const {
    for (const Ref<Node>& node : _known) {
        if (node.Id() == id) return node.Get();
    }
    return nullptr;
}

// The handler is looked up at delivery, not when the route was built, because an earlier event may
// have disabled it. An event without a live handler is dropped.
void UiSystem::Deliver(const PointerEvent& event) {
    Node* node = Known(event.target);
    if (node == nullptr) return;
    const UiPointer pointer = PointerOf(event);
    Guarded("tap", [&] {
        switch (event.kind) {
            case PointerEventKind::Down:
                if (auto* handler = HandlerOn<IPointerDownHandler>(*node)) handler->PointerDown(pointer);
                break;
            case PointerEventKind::Up:
                if (auto* handler = HandlerOn<IPointerUpHandler>(*node)) handler->PointerUp(pointer);
                break;
            case PointerEventKind::Click:
                if (auto* handler = HandlerOn<IPointerClickHandler>(*node)) handler->PointerClick(pointer);
                break;
            case PointerEventKind::Grab:
                if (auto* handler = HandlerOn<IDragHandler>(*node)) handler->Grab(pointer);
                break;
            case PointerEventKind::BeginDrag:
                if (auto* handler = HandlerOn<IDragHandler>(*node)) handler->BeginDrag(pointer);
                break;
            case PointerEventKind::Drag:
                if (auto* handler = HandlerOn<IDragHandler>(*node)) handler->Drag(pointer);
                break;
            case PointerEventKind::EndDrag:
                if (auto* handler = HandlerOn<IDragHandler>(*node)) handler->EndDrag(pointer);
                break;
        }
    });
}

void UiSystem::Type(std::span<const TextInputEvent> events) {
    for (const TextInputEvent& event : events) {
        // Read anew for each event, since the one before may have ended the edit. For "a", Return,
        // "b", the field gets "a" and finishes, and "b" is dropped unless finishing gave the focus
        // to another field.
        InputField* field = _focusedField.Get();
        if (field == nullptr) return;
        if (event.key == EditKey::Return) {
            Guarded("end of edit", [&] { EndEdit(); });
            continue;
        }
        Guarded("typing", [&] { field->Apply(event); });
    }
}

void UiSystem::LateUpdate() {
    World::HookScope hooks(World::Get());
    for (const Ref<UiCanvas>& canvas : _canvases) {
        if (!canvas) continue;
        Node& root = canvas->GetNode();
        for (int i = 0; i < root.ChildCount(); ++i) Arrange(root.Child(i));
    }
}

// Settles a node before its children, whose rectangles depend on it. An inactive node or one
// without a rectangle ends the branch.
void UiSystem::Arrange(Node& node) {
    if (!node.IsActiveInTree()) return;
    auto* rect = node.GetComponent<UiRect>();
    if (rect == nullptr) return;
    // Sizes first, so that the node's layouts place its children in the size it ends up with.
    for (const bool fitters : {true, false}) {
        for (int i = 0; i < node.ComponentCount(); ++i) {
            Component& component = node.ComponentAt(i);
            auto* controller = dynamic_cast<ILayoutController*>(&component);
            if (controller == nullptr || !component.IsActiveAndEnabled()) continue;
            // The first pass lets only the size fitters through, the second only the other
            // controllers, so each runs once.
            if ((dynamic_cast<ContentSizeFitter*>(&component) != nullptr) != fitters) continue;
            Guarded("layout", [&] { controller->Arrange(); });
        }
    }
    // Also moves the node to its pivot, so that world matrices read later are right even if
    // nothing asked for this rectangle.
    rect->Refresh();
    for (int i = 0; i < node.ChildCount(); ++i) Arrange(node.Child(i));
}

std::span<const std::unique_ptr<UiLayer>> UiSystem::Collect() {
    // Drawing goes first: glyphs it adds to the atlas are then uploaded below, before the layers
    // are handed back.
    const auto layers = _collector.Collect(_canvases);
    if (!GlyphAtlas::Exists()) return layers;
    GlyphAtlas& atlas = GlyphAtlas::Get();
    // Covers the pages that already have a texture; others go up whole when GlyphPage first meets
    // them.
    for (int page = 0; page < static_cast<int>(_glyphPages.size()); ++page) {
        const auto changed = atlas.TakeChanges(page);
        if (!changed) continue;
        const auto pixels = atlas.Pixels(page);
        _glyphScratch.clear();
        // Copies the changed part row by row into a tight block, as its rows lie a full page width
        // apart. On a page 1024 wide, a change at x 10, y 2 and 3 wide starts at 2 * 1024 + 10 =
        // 2058 and takes pixels 2058 to 2060 from that row.
        for (int row = changed->y; row < changed->y + changed->height; ++row) {
            const auto start =
                pixels.begin() + static_cast<std::ptrdiff_t>(row) * atlas.PageSize() + changed->x;
            _glyphScratch.insert(_glyphScratch.end(), start, start + changed->width);
        }
        _textures.UpdateCoverage(_glyphPages[static_cast<std::size_t>(page)], changed->x, changed->y,
                                 changed->width, changed->height, _glyphScratch);
    }
    return layers;
}

}  // namespace zindora
