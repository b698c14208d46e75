#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zindora {

/// Rows that a virtualised list made and does not show now, kept by kind: a chat row is only ever
/// reused for a chat entry, a heading only for a heading.
template <class Row>
class RowPool {
public:
    void Give(int kind, Row row) { _rows[kind].push_back(std::move(row)); }

    /// A row of this kind to reuse, or nothing when a new one must be made.
    [[nodiscard]] std::optional<Row> Take(int kind) {
        const auto found = _rows.find(kind);
        if (found == _rows.end() || found->second.empty()) return std::nullopt;
        Row row = std::move(found->second.back());
        found->second.pop_back();
        return row;
    }

    [[nodiscard]] std::size_t CountOf(int kind) const {
        const auto found = _rows.find(kind);
        return found == _rows.end() ? 0 : found->second.size();
    }

    /// Every pooled row, for the list to destroy them.
    [[nodiscard]] std::vector<Row> TakeAll() {
        std::vector<Row> all;
        for (auto& [kind, rows] : _rows) {
            for (Row& row : rows) all.push_back(std::move(row));
        }
        _rows.clear();
        return all;
    }

private:
    std::unordered_map<int, std::vector<Row>> _rows;
};

}  // namespace zindora
