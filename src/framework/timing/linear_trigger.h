#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"

namespace zindora {

/// Steps run one at a time: each `Next` runs the following step, which calls `Next` again when it
/// is done. The victory and failure screens chain their banner, rewards and progress with it.
class LinearTriggerOne {
public:
    LinearTriggerOne() = default;
    explicit LinearTriggerOne(std::string key) : key(std::move(key)) {}

    LinearTriggerOne& Push(Callback<> action);
    LinearTriggerOne& Prepend(Callback<> action);
    /// Nothing once every step has run; a step whose owner has gone is passed over silently.
    void Next();
    [[nodiscard]] bool IsComplete() const { return _index == _methods.size(); }
    /// From the first step again.
    void Init() { _index = 0; }
    /// Removes the steps; the position stays.
    void Clear() { _methods.clear(); }

    /// Its name in `LinearTrigger`; empty for a list made directly.
    std::string key;

private:
    std::size_t _index = 0;
    std::vector<Callback<>> _methods;
};

/// Step lists by name. An empty key means the list made last without a key.
class LinearTrigger {
public:
    /// The key's list, made when missing, emptied of its steps.
    static LinearTriggerOne& Create(std::string_view key = {});
    static void Clear(std::string_view key);
    static void Clear(const LinearTriggerOne& list);
    static void Push(Callback<> action, std::string_view key = {});
    static void Prepend(Callback<> action, std::string_view key = {});
    static void Next(std::string_view key = {});

private:
    static LinearTriggerOne* Find(std::string_view key);

    /// Held by pointer, so that a step that makes another list cannot move the running one.
    static inline std::map<std::string, std::unique_ptr<LinearTriggerOne>, std::less<>> _stream;
    static inline int _sign = 0;
};

}  // namespace zindora
