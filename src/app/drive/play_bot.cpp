/*
 * Picks the next tap for a level from what is on the board and in the tray. NextTap follows a
 * running guide first; otherwise Reachable lists the tappable pieces by kind, InTray counts the
 * held kinds and free slots, and ToWin or ToLose chooses between them. Nothing is remembered
 * between calls, so each choice rests on the state at that moment.
 */
#include "app/drive/play_bot.h"

#include <map>
#include <vector>

#include "engine/world3d/body.h"
#include "engine/world3d/world3d.h"
#include "engine/world3d/world_camera.h"
#include "framework/scenes/scene_mgr.h"
#include "game/play/element.h"
#include "game/play/element_guide_mgr.h"
#include "game/play/elements_mgr.h"
#include "game/play/finger_touch_mgr.h"
#include "game/play/place_point.h"
#include "game/play/platform_mgr.h"

namespace zindora::app {
namespace {

// A piece farther along the ray than this counts as unreachable.
constexpr float kRayLength = 100.0f;

struct Seen {
    Element* element = nullptr;
    Vec2 point{};
};

/// The shown pieces that a tap at their middle reaches, by kind, in the board's order.
std::map<int, std::vector<Seen>> Reachable() {
    std::map<int, std::vector<Seen>> seen;
    const WorldCamera* camera = SceneMgr::mainCamera.Get();
    const ElementsMgr* elements = ElementsMgr::I();
    if (camera == nullptr || elements == nullptr) return seen;
    for (const auto& [id, list] : elements->Data().DisplayedElementsId) {
        for (Element* element : list) {
            if (element->IsLocked || !element->Self || !element->Self->IsActiveInTree()) continue;
            const Vec2 point = camera->WorldToUi(element->Self->Position());
            // The ray must hit the piece's own node; a piece whose middle lies behind another body
            // is left out.
            const auto hit = World3D::Get().CastRay(camera->UiRay(point), kRayLength,
                                                    static_cast<LayerMask>(FingerTouchMgr::kNormalMask));
            if (hit && hit->body != nullptr && &hit->body->GetNode() == element->Self.Get())
                seen[id].push_back({element, point});
        }
    }
    return seen;
}

/// How many of each kind the tray holds, and how many slots are free.
std::map<int, int> InTray(int& freeSlots) {
    std::map<int, int> counts;
    freeSlots = 0;
    const PlatformMgr* tray = PlatformMgr::I();
    if (tray == nullptr) return counts;
    for (const auto& point : tray->points) {
        if (point->IsFree) {
            ++freeSlots;
        } else if (point->PlacedElement != nullptr) {
            ++counts[point->PlacedElement->Id()];
        }
    }
    return counts;
}

std::optional<Vec2> ToWin(const std::map<int, std::vector<Seen>>& seen, const std::map<int, int>& tray,
                          int freeSlots) {
    // Finish what the tray holds, fullest kinds first, when the board shows enough of them.
    for (const int held : {2, 1}) {
        // Three of a kind complete a set: a kind held twice needs one piece in sight, a kind held
        // once needs two.
        for (const auto& [id, count] : tray) {
            const auto found = seen.find(id);
            if (count != held || found == seen.end()) continue;
            if (static_cast<int>(found->second.size()) >= 3 - held) return found->second.front().point;
        }
    }
    // Start the kind seen most, when the tray has room to finish it.
    const Seen* best = nullptr;
    std::size_t most = 0;
    for (const auto& [id, list] : seen) {
        const int held = tray.contains(id) ? tray.at(id) : 0;
        // With one held and one slot free, 1 < 2 skips the kind, as its two missing pieces would
        // not fit.
        if (held > 0 && freeSlots < 3 - held) continue;
        // Strictly greater, so among equal counts the lowest id wins.
        if (list.size() > most) {
            most = list.size();
            best = &list.front();
        }
    }
    if (best != nullptr) return best->point;
    // Every kind in sight was skipped for lack of room; tap the first one anyway.
    for (const auto& [id, list] : seen) return list.front().point;
    return std::nullopt;
}

std::optional<Vec2> ToLose(const std::map<int, std::vector<Seen>>& seen, const std::map<int, int>& tray) {
    for (const auto& [id, list] : seen) {
        if (!tray.contains(id)) return list.front().point;
    }
    for (const auto& [id, list] : seen) {
        // The first loop found no kind outside the tray, so at() cannot throw here. Kinds held
        // twice are passed over, since a third would complete them.
        if (tray.at(id) < 2) return list.front().point;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> PlayBot::NextTap(Goal goal) {
    // A guide lets only its piece be touched, and points at it: the player follows the pointer.
    if (const ElementGuideMgr* guide = ElementGuideMgr::I(); guide != nullptr && guide->IsRunning()) {
        const Element* guided = guide->Guided();
        const WorldCamera* camera = SceneMgr::mainCamera.Get();
        // While a guide runs, a missing or locked piece means no tap at all, not a choice from the
        // board.
        if (guided == nullptr || guided->IsLocked || !guided->Self || camera == nullptr) return std::nullopt;
        return camera->WorldToUi(guided->Self->Position());
    }
    const auto seen = Reachable();
    int freeSlots = 0;
    // Fills freeSlots as well, so it must run before ToWin is called.
    const auto tray = InTray(freeSlots);
    return goal == Goal::Win ? ToWin(seen, tray, freeSlots) : ToLose(seen, tray);
}

std::vector<Vec2> PlayBot::ReachablePoints() {
    std::vector<Vec2> points;
    for (const auto& [id, list] : Reachable()) {
        for (const Seen& seen : list) points.push_back(seen.point);
    }
    return points;
}

}  // namespace zindora::app
