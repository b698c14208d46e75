#include "game/play/back_mgr.h"

#include <algorithm>

#include "framework/bus/dispatcher_mgr.h"
#include "game/play/element.h"
#include "game/play/place_point.h"
#include "game/play/platform_mgr.h"

namespace zindora {

ZINDORA_COMPONENT(BackMgr);

void BackMgr::Declare(Declaration<BackMgr>&) {}

void BackMgr::Created() {
    _instance = this;
}

void BackMgr::Destroyed() {
    if (_instance.Get() == this) _instance = nullptr;
}

void BackMgr::_clear() {
    _infos.clear();
    Announce();
}

void BackMgr::Record(Element& element) {
    _infos.push_back(&element);
    Announce();
}

void BackMgr::Drop(const Element& element) {
    std::erase(_infos, &element);
    Announce();
}

bool BackMgr::Judge() const {
    const PlatformMgr* tray = PlatformMgr::I();
    if (_infos.empty() || tray == nullptr) return false;
    const Element* newest = _infos.back();
    return std::ranges::any_of(tray->points, [newest](const Ref<PlacePoint>& point) {
        return point && !point->IsFree && !point->IsPlacing && point->PlacedElement == newest;
    });
}

void BackMgr::Back() {
    if (!Judge()) return;
    Element* newest = _infos.back();
    _infos.pop_back();
    if (PlatformMgr* tray = PlatformMgr::I()) tray->OutAppointElement(*newest);
    Announce();
}

void BackMgr::Announce() const {
    DispatcherMgr::Emit("GameScene_Back_Lock", _infos.empty());
}

}  // namespace zindora
