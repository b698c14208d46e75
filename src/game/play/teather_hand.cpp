/*
 * Leads the player through a queue of pieces with a tapping hand. AddElements fills guideElements
 * and turns on the mask and the button; a press lifts the front piece, and a release takes it off
 * the queue, sends it to the tray and moves the hand to the next. The front of the queue is the
 * piece the hand points at, and the mask goes when the queue runs out. The queue holds plain
 * pointers and does not own the pieces.
 */
#include "game/play/teather_hand.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "framework/sound/audio_mgr.h"
#include "framework/ui/m_button.h"
#include "game/play/element.h"
#include "game/play/game_mgr.h"
#include "game/play/platform_mgr.h"

namespace zindora {
namespace {

/// The main camera shows the interface at 100 units to a world unit, its y along the world's z.
constexpr float kUiUnitsPerWorld = 100.0f;
constexpr float kHandNearer = 0.07f;
constexpr float kPressDip = 18.0f;
constexpr float kPressSeconds = 0.35f;

bool IsPlaying() {
    const GameMgr* game = GameMgr::I();
    return game != nullptr && game->Status() == GameStatus::Playing;
}

void PlaceAt(const Ref<Node>& node, Vec2 at) {
    if (auto* rect = node ? node->GetComponent<UiRect>() : nullptr) rect->SetAnchoredPosition(at);
}

}  // namespace

ZINDORA_COMPONENT(TeatherHand);

void TeatherHand::Declare(Declaration<TeatherHand>& declare) {
    declare.Field("hand", &TeatherHand::hand);
    declare.Field("btn", &TeatherHand::btn);
    declare.Field("uiMask", &TeatherHand::uiMask);
}

void TeatherHand::Created() {
    _instance = this;
    if (btn) {
        btn->onDown.Add({this, [this](MButton&) { Press(); }});
        btn->onUp.Add({this, [this](MButton&) { Release(); }});
    }
    SetMask(false);
    Hide(true);
}

void TeatherHand::Destroyed() {
    _tap.Kill();
    // Cleared only while it still points here, so a newer hand created before this one is
    // destroyed stays reachable.
    if (_instance.Get() == this) _instance = nullptr;
}

void TeatherHand::SetMask(bool on) {
    if (uiMask) uiMask->GetNode().SetActive(on);
    if (btn) btn->GetNode().SetActive(on);
}

void TeatherHand::AddElements(const std::vector<Element*>& elements) {
    // An empty list leaves any guidance under way as it is; a filled one replaces the queue.
    if (elements.empty()) return;
    guideElements = elements;
    SetMask(true);
    if (guideElements.front()->Self) Show(guideElements.front()->Self->Position());
}

// Takes a world position: x 1.5 and z 2.07 give (150, 200), since 0.07 comes off z before the
// scaling. Button and hand share the spot, so the tap lands where the hand points.
void TeatherHand::Show(Vec3 position) {
    const Vec2 at{position.x * kUiUnitsPerWorld, (position.z - kHandNearer) * kUiUnitsPerWorld};
    PlaceAt(btn ? Ref<Node>(&btn->GetNode()) : Ref<Node>(), at);
    PlaceAt(hand, at);
    Hide(false);
    // The hand taps the spot again and again, so that the eye goes there.
    _tap.Kill();
    auto* rect = hand ? hand->GetComponent<UiRect>() : nullptr;
    if (rect == nullptr) return;
    // The loop has no end of its own, so it holds a Ref and tests it at each step in case the hand
    // is gone.
    const Ref<UiRect> held = rect;
    const auto move = [this, held, at](float from, float to) {
        return Tweens::Get()
            .FromTo(
                Id(),
                [held, at](float dip) {
                    if (held) held->SetAnchoredPosition({at.x, at.y - dip});
                },
                from, to, kPressSeconds)
            .SetEase(Ease::InOutQuad);
    };
    _tap = Tweens::Get().NewSequence(Id());
    _tap.Append(move(0.0f, kPressDip)).Append(move(kPressDip, 0.0f)).SetLoops(-1);
}

void TeatherHand::Hide(bool hidden) {
    if (hand) hand->SetActive(!hidden);
    if (hidden) _tap.Kill();
}

void TeatherHand::SkipTaken() {
    // A lesson piece that something else sent to the tray meanwhile is no longer the hand's.
    const auto taken = [](const Element* element) {
        return element->IsLocked || element->IsPlaced || !element->Self;
    };
    // Only a taken front moves the hand; one further back waits until it gets there. The sweep
    // then drops all taken pieces at once, so the new front has a valid Self.
    if (guideElements.empty() || !taken(guideElements.front())) return;
    std::erase_if(guideElements, taken);
    if (!guideElements.empty()) {
        Show(guideElements.front()->Self->Position());
    } else {
        Hide(true);
        SetMask(false);
    }
}

void TeatherHand::Press() {
    SkipTaken();
    if (!IsPlaying() || guideElements.empty()) return;
    guideElements.front()->Selected();
}

void TeatherHand::Release() {
    SkipTaken();
    if (!IsPlaying() || guideElements.empty()) return;
    if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound("selected");
    Hide(true);
    Element* element = guideElements.front();
    // Taken off before Place runs, so whatever Place sets off already sees the shorter queue.
    guideElements.erase(guideElements.begin());
    element->CancelSelected();
    if (PlatformMgr* tray = PlatformMgr::I()) tray->Place(*element, false);
    if (!guideElements.empty() && guideElements.front()->Self) {
        Show(guideElements.front()->Self->Position());
    } else {
        // Also reached when the next piece has no Self; clearing the queue keeps IsGuiding in step
        // with the mask.
        guideElements.clear();
        SetMask(false);
    }
}

}  // namespace zindora
