#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/design/json_io.h"
#include "engine/core/error.h"
#include "engine/core/ordered_map.h"

namespace zindora {

/// Collects writes into one root record, addressed by dotted paths of member names ("user.lv"), and
/// applies them together. Each write carries an alias (the pool's name and the path unless given)
/// under which `callback_add` reports it, so that a caller can forward the change. A last segment
/// "|List<int>-3" addresses element 3 of the integer list named before it.
template <class T>
class DataBufferPool {
public:
    using AddCallback =
        std::function<void(const std::string& path, const std::string& alias, const Json& value)>;

    explicit DataBufferPool(std::string name) : _name(std::move(name)) {}

    void SetRoot(T root) { this->root = std::move(root); }

    void Add(const std::string& key, const Json& value, const std::string& alias) {
        dicts.insert_or_assign(key, JsonDoc(value));
        this->alias.insert_or_assign(key, alias);
    }
    void Add(const std::string& key, const Json& value) { Add(key, value, _name + "." + key); }
    void Add(const std::string& key, const Json& value, std::function<void()> callback) {
        Add(key, value, std::string());
        funcs.insert_or_assign(key, std::move(callback));
    }
    void ModifyInt(const std::string& key, int delta, const std::string& alias) {
        const auto buffered = dicts.find(key);
        const int start =
            buffered != dicts.end() ? json_io::GetInt(buffered->second.Root()) : _get_value(key);
        JsonDoc sum;
        json_io::Set(sum.Root(), static_cast<std::int32_t>(start + delta));
        Add(key, sum.Root(), alias);
    }
    void ModifyInt(const std::string& key, int delta) { ModifyInt(key, delta, _name + "." + key); }
    void Write(const std::string& key, const Json& value) {
        Add(key, value);
        Save();
    }

    /// The whole number at the path, or the list element of a trailing list segment.
    [[nodiscard]] int _get_value(const std::string& key) {
        int found = 0;
        Walk(key, [&](auto& member, std::optional<std::size_t> index) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, std::vector<int>>) {
                if (index && *index < member.size()) found = member[*index];
            } else if constexpr (std::is_integral_v<Member>) {
                if (!index) found = static_cast<int>(member);
            }
        });
        return found;
    }

    /// Applies every buffered write in order, then empties the buffer and runs `callback_send`.
    /// Throws `Error` for a path whose middle names no record member; what was not applied stays.
    void Save() {
        while (!dicts.empty()) {
            const auto first = dicts.begin();
            const std::string key = first->first;
            const JsonDoc value = first->second;
            Apply(key, value.Root());
            if (const auto callback = funcs.find(key); callback != funcs.end() && callback->second)
                callback->second();
            dicts.erase(key);
        }
        Clear();
        if (callback_send) callback_send();
    }

    void Clear() {
        dicts.clear();
        alias.clear();
        funcs.clear();
    }

    T root{};
    OrderedMap<std::string, JsonDoc> dicts;
    OrderedMap<std::string, std::string> alias;
    OrderedMap<std::string, std::function<void()>> funcs;
    std::function<void()> callback_init;
    std::function<void()> callback_send;
    AddCallback callback_add;

private:
    static constexpr std::string_view kIntList = "List<int>";

    void Apply(const std::string& key, const Json& value) {
        const std::string aliasOf = alias.contains(key) ? alias.at(key) : std::string();
        const auto list = key.find(".|");
        Walk(key, [&](auto& member, std::optional<std::size_t> index) {
            using Member = std::decay_t<decltype(member)>;
            if (index) {
                if constexpr (std::is_same_v<Member, std::vector<int>>) {
                    if (*index >= member.size()) return;
                    member[*index] = json_io::GetInt(value);
                    if (callback_add) callback_add(key.substr(0, list), aliasOf, value);
                }
                return;
            }
            ReadJson(value, member);
            if (callback_add) callback_add(key, aliasOf, value);
        });
    }

    /// Calls `reach` with the member the path ends at, and the list index of a trailing list segment.
    template <class Reach>
    void Walk(const std::string& key, Reach&& reach) {
        std::vector<std::string> segments;
        for (std::size_t start = 0;;) {
            const auto dot = key.find('.', start);
            segments.push_back(key.substr(start, dot - start));
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
        std::optional<std::size_t> index;
        if (segments.size() > 1 && segments.back().starts_with('|')) {
            const std::string list = segments.back().substr(1);
            segments.pop_back();
            const auto dash = list.rfind('-');
            if (dash == std::string::npos || list.substr(0, dash) != kIntList) return;
            index = static_cast<std::size_t>(json_io::KeyToInt(list.substr(dash + 1)));
        }
        WalkFrom(root, segments, 0, index, reach);
    }

    template <class Record, class Reach>
    static void WalkFrom(Record& record, const std::vector<std::string>& segments, std::size_t at,
                         std::optional<std::size_t> index, Reach& reach) {
        bool found = false;
        Record::VisitColumns(record, [&](const char* name, auto& member) {
            if (found || ColumnKey(name) != segments[at]) return;
            found = true;
            if (at + 1 == segments.size()) {
                reach(member, index);
            } else if constexpr (RowType<std::decay_t<decltype(member)>>) {
                WalkFrom(member, segments, at + 1, index, reach);
            } else {
                throw Error("\"{}\" holds no record", segments[at]);
            }
        });
        if (!found && at + 1 < segments.size()) throw Error("no member \"{}\" on the path", segments[at]);
    }

    std::string _name;
};

}  // namespace zindora
