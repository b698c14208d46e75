/*
 * Keeps the list of placed pieces that undo works on, newest at the back. Record adds an entry,
 * StartMove and StopMove mark it while the piece travels, and Drop or Back takes it off through
 * _remove. Record and _remove also send the lock state, so the button follows whether infos is
 * empty.
 */
#include "game/play/back_mgr.h"

#include "engine/core/error.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "game/play/element.h"
#include "game/play/game_mgr.h"
#include "game/play/platform_mgr.h"

namespace zindora {

ZINDORA_COMPONENT(BackMgr);

void BackMgr::Declare(Declaration<BackMgr>&) {}

void BackMgr::Created() {
    _instance = this;
    infos.clear();
}

void BackMgr::Destroyed() {
    if (_instance.Get() == this) _instance = nullptr;
}

void BackMgr::SetLocked(bool locked) {
    if (GameMgr::I() != nullptr) DispatcherMgr::Emit("GameScene_Back_Lock", locked);
}

void BackMgr::_clear() {
    infos.clear();
    SetLocked(true);
}

void BackMgr::Record(Element& element) {
    infos.push_back({element.Id(), false, &element});
    SetLocked(false);
}

// Matches by address, since several pieces can share an id. The pointer goes stale with the next
// push or erase on infos.
BackMgr::OperationInfo* BackMgr::_getInfo(const Element& element) {
    for (OperationInfo& info : infos) {
        if (info.element == &element) return &info;
    }
    return nullptr;
}

void BackMgr::StartMove(const Element& element) {
    if (OperationInfo* info = _getInfo(element)) info->isMove = true;
}

void BackMgr::StopMove(const Element& element) {
    if (OperationInfo* info = _getInfo(element)) info->isMove = false;
}

void BackMgr::Drop(const Element& element) {
    if (const OperationInfo* info = _getInfo(element)) _remove(info);
}

void BackMgr::_remove(const OperationInfo* info) {
    std::erase_if(infos, [info](const OperationInfo& entry) { return &entry == info; });
    if (infos.empty()) SetLocked(true);
}

bool BackMgr::Judge() const {
    return !infos.empty() && !infos.back().isMove;
}

void BackMgr::Back() {
    try {
        // Ends in this method's own catch, so a call with no entries is logged and changes
        // nothing.
        if (infos.empty()) throw Error("nothing to take back");
        // A copy, because the tray call below may drop the entry and leave a reference into infos
        // dangling.
        const OperationInfo last = infos.back();
        Logs::Common().Info("undo takes back a piece of {0}", last.id);
        if (last.element != nullptr) {
            if (PlatformMgr* tray = PlatformMgr::I()) tray->OutAppointElement(*last.element);
        }
        // The tray may have dropped it already; otherwise the newest entry goes now.
        if (!infos.empty() && infos.back().element == last.element) _remove(&infos.back());
    } catch (const std::exception&) {
        Logs::Common().Error("back element error!");
    }
}

}  // namespace zindora
