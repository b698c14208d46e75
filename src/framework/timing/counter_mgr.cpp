/*
 * Keeps counted latches in one static map and runs a latch's callback when its count returns to 0.
 * Callbacks may change the map themselves, so Del and Finish copy what they need out of the latch
 * before calling.
 */
#include "framework/timing/counter_mgr.h"

namespace zindora {

std::string CounterMgr::KeyOf(std::string_view key) {
    // After Create has returned "3", an empty key means "3", even if that latch is already gone.
    return key.empty() ? std::to_string(_sign) : std::string(key);
}

StructCounterOne* CounterMgr::Find(std::string_view key) {
    const auto found = _stream.find(KeyOf(key));
    return found != _stream.end() ? &found->second : nullptr;
}

std::string CounterMgr::Create(Callback<> func, bool destroy) {
    std::string key = std::to_string(++_sign);
    Create(std::move(func), key, destroy);
    return key;
}

StructCounterOne& CounterMgr::Create(Callback<> func, std::string_view key, bool destroy) {
    StructCounterOne& latch = _stream[std::string(key)];
    // Reusing a key drops its old callback and count.
    latch = {std::move(func), 0, destroy};
    return latch;
}

void CounterMgr::Add(std::string_view key) {
    if (StructCounterOne* latch = Find(key)) ++latch->count;
}

void CounterMgr::Del(std::string_view key) {
    StructCounterOne* latch = Find(key);
    // Counts 2, 1, 0: the second Del completes. A Del at 0 gives -1 and runs nothing.
    if (latch == nullptr || --latch->count != 0) return;
    const Callback<> func = latch->func;
    if (latch->destroy) _stream.erase(KeyOf(key));
    func();
}

bool CounterMgr::Finish(std::string_view key) {
    StructCounterOne* latch = Find(key);
    if (latch == nullptr || latch->count != 0) return false;
    // Resolved before func runs, since func may create a numbered latch and so change what an
    // empty key means.
    const std::string name = KeyOf(key);
    const bool destroy = latch->destroy;
    const Callback<> func = latch->func;
    func();
    if (destroy) _stream.erase(name);
    return true;
}

std::int32_t CounterMgr::Count(std::string_view key) {
    const StructCounterOne* latch = Find(key);
    return latch != nullptr ? latch->count : 0;
}

void CounterMgr::Init(std::string_view key) {
    // An empty key is looked up as it stands here, not as the last numbered latch.
    const auto found = _stream.find(key);
    if (found != _stream.end()) found->second.count = 0;
}

void CounterMgr::Clear(std::string_view key) {
    if (const auto found = _stream.find(KeyOf(key)); found != _stream.end()) _stream.erase(found);
}

}  // namespace zindora
