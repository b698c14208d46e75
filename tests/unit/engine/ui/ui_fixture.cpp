/*
 * Puts a world, a canvas and the interface under a test's control, with touches and time made up
 * by the test. The touch helpers hand one event to the touch input and then run a whole frame, in
 * which the interface reads it. Probes on the nodes write what reaches them into one static
 * journal, which a test reads afterwards.
 */
#include "unit/engine/ui/ui_fixture.h"

#include "engine/ui/image.h"

namespace zindora::test {

ZINDORA_COMPONENT(ProbeButton);

std::vector<std::string>& ProbeButton::Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void ProbeButton::Note(std::string_view what) const {
    Journal().push_back(GetNode().Name() + "." + std::string(what));
}

void ProbeButton::PointerDown(const UiPointer& /*pointer*/) {
    Note("Down");
    if (onDown) onDown();
}

void ProbeButton::PointerUp(const UiPointer& /*pointer*/) {
    Note("Up");
}

// The callback runs before the note, the reverse of a press, so whatever onClick writes to the
// journal stands ahead of this click's own entry.
void ProbeButton::PointerClick(const UiPointer& /*pointer*/) {
    if (onClick) onClick();
    Note("Click");
}

UiTest::UiTest() {
    // The journal is static and outlives the fixture; without this, entries of an earlier test in
    // the same process would still be in it.
    ProbeButton::Journal().clear();
    _canvasNode = &_world.Root().AddChild("Canvas");
    _canvas = &_canvasNode->AddComponent<UiCanvas>();
    _main = &AddRect(*_canvasNode, "Main", RectLayout::Stretched());
}

Node& UiTest::AddRect(Node& parent, std::string name, const RectLayout& layout) {
    Node& node = parent.AddChild(std::move(name));
    node.AddComponent<UiRect>().SetLayout(layout);
    return node;
}

Node& UiTest::AddImage(Node& parent, std::string name, const RectLayout& layout) {
    Node& node = AddRect(parent, std::move(name), layout);
    node.AddComponent<Image>();
    return node;
}

void UiTest::Frame(double seconds) {
    _now.uptime += seconds;
    _clock.Advance(_now);
    _touches.BeginFrame();
    _ui.HandleInput(_touches, &_typing);
    _world.RunStarts();
    _world.RunUpdates();
    _tweens.Update(_clock.Delta(), _clock.UnscaledDelta());
    _world.RunLatePhase();
    _ui.LateUpdate();
    _world.EndFrame();
}

void UiTest::Press(Vec2 at, int finger) {
    _touches.PointerDown(finger, at);
    Frame();
}

void UiTest::MoveTo(Vec2 at, int finger) {
    _touches.PointerMove(finger, at);
    Frame();
}

void UiTest::Release(Vec2 at, int finger) {
    _touches.PointerUp(finger, at);
    Frame();
}

void UiTest::Tap(Vec2 at) {
    Press(at);
    Release(at);
}

// An empty string means that nothing was hit.
std::string UiTest::HitName(Vec2 at) const {
    const Node* hit = _ui.HitTest(at);
    return hit != nullptr ? hit->Name() : "";
}

}  // namespace zindora::test
