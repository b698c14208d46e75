#pragma once

#include <functional>
#include <string>
#include <string_view>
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
    /// Empties the container and fills it from the resource; a missing resource leaves it empty.
    /// Throws `Error` naming the file, the row and the field of data that does not read.
    void Load();

    [[nodiscard]] static const std::vector<DesignTableBase*>& All();

protected:
    virtual void Fill(const Json& document) = 0;

private:
    std::string _name;
    std::function<void()> _then;
};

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

protected:
    void Fill(const Json& document) override { ReadTable(document, static_cast<Container&>(*this)); }
};

}  // namespace zindora
