#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/design/json_io.h"
#include "engine/core/error.h"
#include "engine/core/format.h"

namespace zindora {

/// One design table's container as `DataCfg` loads it: the tables make themselves known in the order
/// they are declared, which is the order of the load.
class DesignTableBase {
public:
    /// `then` runs after the table has loaded: the constant sets that follow it.
    DesignTableBase(std::string name, std::function<void()> then);
    virtual ~DesignTableBase() = default;
    DesignTableBase(const DesignTableBase&) = delete;
    DesignTableBase& operator=(const DesignTableBase&) = delete;

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// "Json/" + the name.
    [[nodiscard]] std::string Path() const { return "Json/" + _name; }
    virtual void Clear() = 0;
    /// The members that a row of this table may hold, so that a misspelt one in a file is caught.
    [[nodiscard]] virtual std::vector<std::string> Columns() const = 0;
    /// Empties the container and fills it from the resource; a missing resource leaves it empty.
    /// Throws `Error` naming the file, the row and the field of data that does not read.
    void Load();
    /// Throws `Error` naming the row and field, as `Load` would, when the document does not read as
    /// this table; the rows in use stay as they are.
    virtual void Check(const Json& document) const = 0;

    [[nodiscard]] static const std::vector<DesignTableBase*>& All();

protected:
    virtual void Fill(const Json& document) = 0;

private:
    std::string _name;
    std::function<void()> _then;
};

/// The JSON keys of a row type's members, in declaration order.
template <RowType Row>
[[nodiscard]] std::vector<std::string> ColumnNames() {
    std::vector<std::string> names;
    Row row{};
    Row::VisitColumns(row,
                      [&names](const char* name, auto& /*member*/) { names.emplace_back(ColumnKey(name)); });
    return names;
}

/// The row type of a container: the elements of a list, the values of a map, through both levels of
/// a map of lists.
template <class T>
[[nodiscard]] constexpr auto RowOf() {
    if constexpr (kIsVector<T>) {
        return RowOf<typename T::value_type>();
    } else if constexpr (kIsOrderedMap<T>) {
        return RowOf<typename T::mapped_type>();
    } else {
        return std::type_identity<T>{};
    }
}

/// Reads a whole table: an array of rows, or an object of rows or of arrays of rows by key.
template <class Container>
void ReadTable(const Json& document, Container& table) {
    auto readRow = [](const Json& in, auto& row, std::string_view where) {
        try {
            ReadJson(in, row);
        } catch (const Error& error) {
            throw Error("row {}, {}", where, error.what());
        }
    };
    if constexpr (kIsVector<Container>) {
        if (!json_io::IsArray(document)) throw Error("wants an array of rows");
        for (std::size_t index = 0; index < json_io::Size(document); ++index) {
            readRow(json_io::At(document, index), table.emplace_back(), std::to_string(index + 1));
        }
    } else {
        if (!json_io::IsObject(document)) throw Error("wants an object of rows by key");
        json_io::ForEachMember(document, [&](const std::string& key, const Json& in) {
            typename Container::mapped_type rows{};
            readRow(in, rows, key);
            table.insert_or_assign(detail::KeyFrom<typename Container::key_type>(key), std::move(rows));
        });
    }
}

template <class Container>
class DesignTable : public Container, public DesignTableBase {
public:
    explicit DesignTable(std::string name, std::function<void()> then = {})
        : DesignTableBase(std::move(name), std::move(then)) {}

    void Clear() override { Container::clear(); }
    void Check(const Json& document) const override {
        Container rows;
        ReadTable(document, rows);
    }
    [[nodiscard]] std::vector<std::string> Columns() const override {
        return ColumnNames<typename decltype(RowOf<Container>())::type>();
    }

protected:
    void Fill(const Json& document) override { ReadTable(document, static_cast<Container&>(*this)); }
};

}  // namespace zindora
