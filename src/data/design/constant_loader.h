#pragma once

#include <string>
#include <string_view>

#include "data/design/json_io.h"
#include "engine/core/error.h"

namespace zindora {

/// Loads the constants of a class from its JSON object by member name. A resource that cannot be
/// found changes nothing; a member that does not read as its constant throws `Error` naming the
/// file and the constant, and the load stops there.
class ConstantLoader {
public:
    template <class Constants>
    static void Load() {
        const auto doc = Read(Constants::kPath);
        if (!doc) return;
        Constants::VisitConstants([&](const char* name, auto& constant) {
            const Json* found = json_io::Find(doc->Root(), name);
            if (found == nullptr) return;
            try {
                ReadJson(*found, constant);
            } catch (const Error& error) {
                throw Error("{}.json, constant {}: {}", Constants::kPath, name, error.what());
            }
        });
    }

    /// Throws `Error` naming the constant, as `Load` would, when the document does not read as the
    /// class's constants; the constants in use stay as they are.
    template <class Constants>
    static void Check(const Json& document) {
        if (!json_io::IsObject(document)) throw Error("must hold one JSON object");
        Constants::VisitConstants([&](const char* name, const auto& constant) {
            const Json* found = json_io::Find(document, name);
            if (found == nullptr) return;
            auto copy = constant;
            try {
                ReadJson(*found, copy);
            } catch (const Error& error) {
                throw Error("constant {}: {}", name, error.what());
            }
        });
    }

    /// The names a class declares, for the check of the shipped files.
    template <class Constants>
    [[nodiscard]] static std::vector<std::string> Names() {
        std::vector<std::string> names;
        Constants::VisitConstants([&](const char* name, auto& /*constant*/) { names.emplace_back(name); });
        return names;
    }

private:
    /// Nothing when the resource is missing; throws `Error` when it is no JSON object.
    [[nodiscard]] static std::optional<JsonDoc> Read(std::string_view path);
};

}  // namespace zindora
