/*
 * Brings a wave onto the board and reports when it has landed. `Display` lets the caller pose each
 * piece through `attribute`, then activates it and starts its fall. The poses come either from
 * random draws inside the drop box or from a fixed table walked by an index, which must be reset
 * before the table is used again.
 */
#include "game/play/element_display.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/random.h"
#include "game/play/element.h"
#include "game/play/game_scene_config.h"

namespace zindora {
namespace {

constexpr float kFallSeconds = 1.0f;

struct Pose {
    Vec3 position;
    Vec3 angles;
};

constexpr std::array<Pose, FirstLevelDisplay::kPoses> kFirstLevelPoses{{
    {{-1.5f, 1.0f, 3.0f}, {-120.0f, 0.0f, 180.0f}},
    {{0.0f, 1.0f, 3.0f}, {-120.0f, 0.0f, 180.0f}},
    {{1.5f, 1.0f, 3.0f}, {-120.0f, 0.0f, 180.0f}},
    {{0.0f, 1.0f, -1.0f}, {80.0f, 0.0f, 0.0f}},
    {{0.0f, 1.0f, 1.0f}, {80.0f, 0.0f, 0.0f}},
    {{1.5f, 1.0f, 1.0f}, {80.0f, 0.0f, 0.0f}},
    {{-1.5f, 1.0f, -1.0f}, {150.0f, 0.0f, 0.0f}},
    {{-1.5f, 1.0f, 1.0f}, {150.0f, 0.0f, 0.0f}},
    {{1.5f, 1.0f, -1.0f}, {150.0f, 0.0f, 0.0f}},
}};

/// A whole number of tenths between the two bounds, the lower one included.
float Tenths(float one, float other) {
    // Bounds may come in either order: 1.5 and -1.5 become -15 and 15, and a draw of 7 gives 0.7.
    const auto a = static_cast<int>(one * 10.0f);
    const auto b = static_cast<int>(other * 10.0f);
    return static_cast<float>(Random::Game().Range(std::min(a, b), std::max(a, b))) / 10.0f;
}

}  // namespace

void ElementDisplayMode::Display(const Object& owner, std::span<Element* const> elements,
                                 const std::function<void(Element&)>& attribute, Callback<> completed) {
    // With no pieces no landing would ever count down, so an empty wave completes at once.
    if (elements.empty()) {
        completed();
        return;
    }
    // The landing callbacks share one counter and one `completed`, both of which outlive this
    // call. Nine pieces start it at 9, and the landing that brings it to 0 calls back.
    auto left = std::make_shared<int>(static_cast<int>(elements.size()));
    auto done = std::make_shared<Callback<>>(std::move(completed));
    for (Element* element : elements) {
        attribute(*element);
        element->SetActive(true);
        element->FallDown(kFallSeconds, Callback<>(&owner, [left, done] {
                              if (--*left == 0) (*done)();
                          }));
    }
}

Vec3 FallFromSkyDisplay::GetPosition() {
    return GetPositionLimitMinY(GameSceneConfig::CreateDownBoundary);
}

Vec3 FallFromSkyDisplay::GetPositionLimitMinY(float minY) {
    const float x = Tenths(GameSceneConfig::CreateLeftBoundary, GameSceneConfig::CreateRightBoundary);
    const float y = Random::Game().Range(minY, GameSceneConfig::CreateUpBoundary);
    // The drop box's z runs from its far edge to its near one.
    const float z = Tenths(GameSceneConfig::CreateForwardBoundary, GameSceneConfig::CreateBackBoundary);
    return {x, y, z};
}

Vec3 FallFromSkyDisplay::GetRandomAngle() {
    RandomStream& chance = Random::Game();
    // Braces evaluate left to right, so the three draws take x, y and z from the stream in a fixed
    // order.
    return {static_cast<float>(chance.Range(0, 360)), static_cast<float>(chance.Range(0, 360)),
            static_cast<float>(chance.Range(0, 360))};
}

bool FirstLevelDisplay::SetPositionAndAngle(Element& element) {
    // Past the ninth piece the index stays put, and any further piece lands on this one spare
    // spot.
    if (_index >= kPoses) {
        element.SetPosition({0.0f, 1.0f, 0.0f}, true);
        element.SetAngle({0.0f, 1.0f, 0.0f});
        return false;
    }
    const Pose& pose = kFirstLevelPoses[static_cast<std::size_t>(_index)];
    element.SetPosition(pose.position, true);
    element.SetAngle(pose.angles);
    // The test sees the index before it moves on: 0, 1 and 2 give true, 3 to 8 give false.
    return _index++ < 3;
}

}  // namespace zindora
