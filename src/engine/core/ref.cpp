#include "engine/core/ref.h"

#include <vector>

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace zindora {
namespace {

struct SlotTable {
    /// Slot 0 is never handed out and matches no id, so an unset id reads as dead.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> vacant;
};

/// Never destroyed, because static objects hold references until the very end of the process.
SlotTable& Slots() {
    static union Immortal {
        Immortal() : table() {}
        ~Immortal() {}
        SlotTable table;
    } immortal;
    return immortal.table;
}

}  // namespace

bool ObjectId::IsAlive() const {
    return Slots().generations[slot] == generation;
}

Object::Object() {
    SlotTable& slots = Slots();
    if (slots.vacant.empty()) {
        slots.vacant.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    _id = {slots.vacant.back(), slots.generations[slots.vacant.back()]};
    slots.vacant.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!_id.IsAlive()) return;
    ++Slots().generations[_id.slot];
    Slots().vacant.push_back(_id.slot);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw Error("used an empty reference to {}", name);
}

}  // namespace zindora
