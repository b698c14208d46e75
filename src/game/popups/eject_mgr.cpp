/*
 * Decides which feature dialogs open unasked when the player arrives home. Refresh updates the
 * entrances, then tries the scene hand-over, the login guide and the queue in that order, stopping
 * at the first that takes the arrival. Queue fills the line from the configured order, and Next
 * shows one dialog at a time; EjectItem::End calls Next again when that dialog closes.
 */
#include "game/popups/eject_mgr.h"

#include <algorithm>
#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "framework/scenes/scene_mgr.h"
#include "game/account/login_mgr.h"

namespace zindora::popups {

ZINDORA_COMPONENT(EjectMgr);

void EjectMgr::Declare(Declaration<EjectMgr>& /*declare*/) {}

void EjectMgr::Created() {
    I = this;
}

void EjectMgr::Destroyed() {
    if (I == this) I = nullptr;
}

bool EjectMgr::Alive(const Ref<EjectItem>& item) {
    const EjectItem* entrance = item.Get();
    // A node marked for destruction can still be reached through its reference, so both checks are
    // needed.
    return entrance != nullptr && !entrance->GetNode().IsMarkedForDestruction();
}

void EjectMgr::SetItems(const std::vector<EjectItem*>& entrances) {
    _items.clear();
    for (EjectItem* entrance : entrances) _items.emplace_back(entrance);
}

std::optional<std::vector<int>> EjectMgr::ParseOrder(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<int> order;
    for (const std::string_view group : Split(text, '|')) {
        // The groups only separate the text and are joined into one list: "7,2|5" gives 7, 2, 5,
        // while "7,,5" gives none.
        for (const std::string_view part : Split(group, ',')) {
            const std::optional<int> number = ParseInt(Trim(part));
            if (!number) return std::nullopt;
            order.push_back(*number);
        }
    }
    return order;
}

void EjectMgr::Refresh(bool isCheck) {
    for (const Ref<EjectItem>& item : _items) {
        if (Alive(item)) item->Init();
    }
    if (SceneMgr::IsDialogShowing() || !isCheck) return;

    const std::string handOver = SceneMgr::GetData().value_or(std::string());
    for (const Ref<EjectItem>& item : _items) {
        if (Alive(item) && handOver == std::string(kOpenPrefix) + std::string(EnumName(item->functionType))) {
            item->ForceEject();
            return;
        }
    }

    // A purchase made inside a level offers the platform login on the way home; an invitation that
    // opens has this arrival to itself.
    if (DB::Login->IsCostInGameScene && account::LoginMgr::I().ShowLoginGuide()) return;
    Queue();
}

void EjectMgr::Queue() {
    // A table that gives no budget or no whole order shows nothing on this arrival.
    _maxShowNum = cf_const::autoEjectDialogMaxNum;
    const std::optional<std::vector<int>> order = ParseOrder(cf_const::autoEjectDialogOrder);
    if (!order) return;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        for (std::size_t j = i + 1; j < _items.size(); ++j) {
            // Two living entrances with the same number would make the order ambiguous, so nothing
            // pops up then.
            if (Alive(_items[i]) && Alive(_items[j]) && _items[i]->functionType == _items[j]->functionType)
                return;
        }
    }
    for (const int number : *order) {
        const auto found = std::find_if(_items.begin(), _items.end(), [number](const Ref<EjectItem>& item) {
            return Alive(item) && static_cast<int>(item->functionType) == number;
        });
        if (found != _items.end()) Add(*found);
    }
    Next(EjectType::Continue);
}

// Runs once to start the queue and once after each closed dialog. With a budget of 2, the call
// after the second dialog finds 0 left, skips the loop and clears whoever is still waiting.
void EjectMgr::Next(EjectType type) {
    if (type == EjectType::Break) {
        Clear();
        return;
    }
    while (_maxShowNum > 0) {
        const Ref<EjectItem> item = Execute();
        if (!item) {
            if (Count() == 0) return;
            continue;
        }
        // An entrance whose page went while it waited is skipped at no cost.
        if (!Alive(item)) continue;
        // An entrance that declines leaves the budget as it is and the loop asks the next one; one
        // that shows its dialog ends the loop until End calls back.
        if (item->Eject()) {
            --_maxShowNum;
            return;
        }
    }
    Clear();
}

}  // namespace zindora::popups
