#include "game/play/function_controls.h"

#include <algorithm>
#include <map>
#include <string>

#include "data/design/cf_const.h"
#include "engine/core/clock.h"
#include "engine/tween/tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/place_point.h"
#include "game/play/platform_mgr.h"

namespace zindora {
namespace {

constexpr Vec3 kStirImpulse{0.0f, 9.0f, 0.0f};
constexpr int kTriple = 3;

bool IsPlaying() {
    const GameMgr* game = GameMgr::I();
    return game != nullptr && game->Status() == GameStatus::Playing;
}

}  // namespace

bool IsFreeOnBoard(const Element& element) {
    return element.Self && !element.IsLocked && !element.IsSelected && !element.IsGuided && !element.IsPlaced;
}

void FreezeControl::Init() {
    Routines::Get().Stop(_countdown);
    _isExecuting = false;
    _left = 0.0f;
}

void FreezeControl::Use(int value) {
    DispatcherMgr::Emit("GameScene_Prop_Cool", std::string("Freeze"), static_cast<float>(value));
    _left = static_cast<float>(value);
    if (_isExecuting) return;
    _isExecuting = true;
    DispatcherMgr::Emit("GameScene_Freeze_Start");
    if (GameMgr* game = GameMgr::I()) _countdown = Routines::Get().Start(*game, Countdown());
}

Routine FreezeControl::Countdown() {
    while (_left > 0.0f) {
        co_await NextFrame();
        if (IsPlaying()) _left -= Clock::Get().Delta();
    }
    EndFreeze_();
}

void FreezeControl::EndFreeze_() {
    _isExecuting = false;
    DispatcherMgr::Emit("GameScene_Freeze_End");
}

std::vector<Element*> RandomHintControl::GetHintElements() {
    std::vector<Element*> result;
    const ElementsMgr* elements = ElementsMgr::I();
    const PlatformMgr* tray = PlatformMgr::I();
    if (elements == nullptr || tray == nullptr) return result;
    const int room = static_cast<int>(tray->points.size()) - tray->OccupiedCount();
    // The kind with the most pieces in the tray is finished first, so that the tray empties.
    std::map<int, int> inTray;
    for (const auto& point : tray->points) {
        if (point && !point->IsFree && point->PlacedElement != nullptr) ++inTray[point->PlacedElement->Id()];
    }
    int bestHeld = -1;
    for (const auto& [id, list] : elements->Data().DisplayedElementsId) {
        const auto held = inTray.find(id);
        const int have = held == inTray.end() ? 0 : held->second % kTriple;
        const int need = kTriple - have;
        if (need > room || have <= bestHeld) continue;
        std::vector<Element*> picked;
        for (Element* element : list) {
            if (element->Type != ElementType::Ordinary || !IsFreeOnBoard(*element)) continue;
            picked.push_back(element);
            if (static_cast<int>(picked.size()) == need) break;
        }
        if (static_cast<int>(picked.size()) != need) continue;
        bestHeld = have;
        result = picked;
    }
    return result;
}

bool RandomHintControl::JudgeCanUse() {
    _hints = GetHintElements();
    return !_hints.empty();
}

void RandomHintControl::Use(bool isJudge) {
    if (isJudge && !JudgeCanUse()) return;
    if (_hints.empty()) _hints = GetHintElements();
    PlatformMgr* tray = PlatformMgr::I();
    const std::vector<Element*> hints = std::exchange(_hints, {});
    if (tray == nullptr) return;
    for (Element* element : hints) {
        element->Highlight(false);
        tray->Place(*element, false);
    }
}

void RefreshControl::Init() {
    _cool.Kill();
    _isCooling = false;
}

bool RefreshControl::JudgeCanUse() const {
    if (_isCooling) return false;
    const ElementsMgr* elements = ElementsMgr::I();
    if (elements == nullptr) return false;
    for (const auto& [id, list] : elements->Data().DisplayedElementsId) {
        for (const Element* element : list) {
            if (IsFreeOnBoard(*element)) return true;
        }
    }
    return false;
}

void RefreshControl::Use(bool isJudge) {
    if (isJudge && !JudgeCanUse()) return;
    const auto seconds = static_cast<float>(cf_const::refreshCoolTime);
    DispatcherMgr::Emit("GameScene_Prop_Cool", std::string("Refresh"), seconds);
    if (const ElementsMgr* elements = ElementsMgr::I()) {
        for (const auto& [id, list] : elements->Data().DisplayedElementsId) {
            for (Element* element : list) {
                if (IsFreeOnBoard(*element)) element->AddForce(kStirImpulse, ForceMode::Impulse);
            }
        }
    }
    if (seconds <= 0.0f) return;
    _isCooling = true;
    _cool.Kill();
    if (const GameMgr* game = GameMgr::I())
        _cool = Tweens::Get().Delay(game->Id(), seconds, Callback<>(game, [this] { _isCooling = false; }));
}

}  // namespace zindora
