/*
 * Runs lists of callbacks one step per `Next`, with a position that moves through the list. The
 * static functions find a list by name and pass the call on, and do nothing for a name that is
 * unknown.
 */
#include "framework/timing/linear_trigger.h"

namespace zindora {

LinearTriggerOne& LinearTriggerOne::Push(Callback<> action) {
    _methods.push_back(std::move(action));
    return *this;
}

LinearTriggerOne& LinearTriggerOne::Prepend(Callback<> action) {
    // Goes in front of the steps already there, so of two prepended before the start the later one
    // runs first.
    _methods.insert(_methods.begin(), std::move(action));
    return *this;
}

void LinearTriggerOne::Next() {
    // The position moves on before the step runs, so a step may call `Next` itself: with steps A
    // and B, a `Next` inside A runs B before A returns.
    if (_index >= _methods.size()) return;
    // Copied, since the step may clear or grow the list.
    const Callback<> step = _methods[_index++];
    // No member is touched after this call, so a step may erase its own list.
    step();
}

LinearTriggerOne* LinearTrigger::Find(std::string_view key) {
    const std::string name = key.empty() ? std::to_string(_sign) : std::string(key);
    const auto found = _stream.find(name);
    return found != _stream.end() ? found->second.get() : nullptr;
}

LinearTriggerOne& LinearTrigger::Create(std::string_view key) {
    const std::string name = key.empty() ? std::to_string(++_sign) : std::string(key);
    auto& list = _stream[name];
    if (!list) list = std::make_unique<LinearTriggerOne>(name);
    list->Clear();
    return *list;
}

void LinearTrigger::Clear(std::string_view key) {
    const std::string name = key.empty() ? std::to_string(_sign) : std::string(key);
    if (const auto found = _stream.find(name); found != _stream.end()) _stream.erase(found);
}

void LinearTrigger::Clear(const LinearTriggerOne& list) {
    // A stored list is destroyed here, and the caller's reference with it. One made directly has
    // an empty key, which `Create` never stores, so nothing is erased.
    if (const auto found = _stream.find(list.key); found != _stream.end()) _stream.erase(found);
}

void LinearTrigger::Push(Callback<> action, std::string_view key) {
    if (LinearTriggerOne* list = Find(key)) list->Push(std::move(action));
}

void LinearTrigger::Prepend(Callback<> action, std::string_view key) {
    if (LinearTriggerOne* list = Find(key)) list->Prepend(std::move(action));
}

void LinearTrigger::Next(std::string_view key) {
    if (LinearTriggerOne* list = Find(key)) list->Next();
}

}  // namespace zindora
