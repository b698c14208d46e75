/*
 * Builds the paused, endless timers of the team pages and flies a prop picture between two nodes,
 * whose places are compared in canvas coordinates.
 */
#include "game/teams/team_utils.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/extend/mmath.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/fly_item.h"

namespace zindora::teams {
namespace {

constexpr const char* kFlyItem = "Effect/Prop";

// The centre of the node's rectangle on its canvas, or a default `Vec2` when the node has no
// canvas or no `UiRect`.
Vec2 OnCanvas(const Node& node) {
    const UiCanvas* canvas = UiCanvas::Of(node);
    const auto* rect = node.GetComponent<UiRect>();
    if (canvas == nullptr || rect == nullptr) return {};
    return UiCanvas::Apply(canvas->ToCanvas(node), const_cast<UiRect*>(rect)->LocalRect().Center());
}

}  // namespace

Sequence TeamUtils::MakeLoop(const Component& owner, float seconds, Callback<> call, std::string_view id) {
    // The wait comes before the call, so with 30 seconds the first call comes 30 seconds after the
    // start, not at once.
    Sequence loop =
        Tweens::Get().NewSequence(owner.Id()).AppendInterval(seconds).AppendCallback(std::move(call));
    loop.SetLoops(kForever).SetId(id).Pause();
    return loop;
}

float TeamUtils::DrawSeconds(int min, int max) {
    // The + 1 keeps `max` in the draw: 3 and 5 ask for `Random(3, 6)`.
    return static_cast<float>(MMath::Random(min, max + 1));
}

void TeamUtils::ShowFlayItemAnim(Node& origin, Node* dest, int propID, Callback<> cback) {
    Node* top = SceneMgr::tfTopRoot.Get();
    auto* item = top != nullptr && dest != nullptr ? LoadMgr::LoadRes<FlyItem>(kFlyItem, *top) : nullptr;
    if (item == nullptr) {
        cback();
        return;
    }
    if (auto* image = item->GetNode().GetComponent<Image>())
        image->SetSprite(fmt::format("Props/prop{}", propID));
    // Both ends are taken relative to the top layer's centre: with it at (10, 20), an origin at
    // (110, 70) starts at (100, 50).
    const Vec2 base = OnCanvas(*top);
    const Vec2 start = OnCanvas(origin) - base;
    const Vec2 end = OnCanvas(*dest) - base;
    Ref<Node> flying = &item->GetNode();
    item->Fly2D(*top, Vec3(start, 0.0f), end, Unowned([flying, cback = std::move(cback)] {
        cback();
        // Looked up again after `cback`, since the node may be gone by now.
        if (Node* node = flying.Get()) node->Destroy();
    }));
}

}  // namespace zindora::teams
