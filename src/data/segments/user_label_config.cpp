/*
 * Builds the segmentation configuration from a JSON tree. FromJson reads filters, rules and groups
 * in turn, and its helpers read single values, giving a default for an absent key and throwing
 * Error for a value they cannot use. A section that is absent or of another kind leaves its part
 * empty. Groups refer to filters and rules by text, and nothing here checks that those exist.
 */
#include "data/segments/user_label_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace zindora::nuvok::user_label {
namespace {

std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return {};
    if (!found->is_string()) throw Error("\"{}\" wants a text", key);
    return found->get<std::string>();
}

std::vector<std::string> Texts(const Json& object, const char* key) {
    std::vector<std::string> texts;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return texts;
    if (!found->is_array()) throw Error("\"{}\" wants an array of texts", key);
    // An entry that is not text is kept as its JSON text, so the number 7 becomes the text 7.
    for (const Json& entry : *found)
        texts.push_back(entry.is_string() ? entry.get<std::string>() : JsonText(entry));
    return texts;
}

EquationType EquationOf(const Json& object) {
    const auto found = object.find("equation");
    if (found == object.end()) return EquationType::Full;
    if (found->is_string()) {
        // Text that names no comparison falls through and is tried as a number before the error.
        if (const auto named = ParseEnum<EquationType>(found->get<std::string>())) return *named;
    }
    if (const auto number = JsonToInt(*found)) return static_cast<EquationType>(*number);
    throw Error("\"equation\" names no comparison");
}

}  // namespace

UserLabelConfig UserLabelConfig::FromJson(const Json& in) {
    if (!in.is_object()) throw Error("the segmentation must be a JSON object");
    UserLabelConfig config;
    if (const auto filters = in.find("filters"); filters != in.end() && filters->is_object()) {
        for (const auto& [name, entry] : filters->items()) {
            UserFilter filter{Text(entry, "name"),    Text(entry, "field"),       EquationOf(entry),
                              Texts(entry, "values"), entry.value("emit", false), Text(entry, "param")};
            // The entry's key, not its name text, identifies the filter.
            config.filters.insert_or_assign(name, std::move(filter));
        }
    }
    if (const auto rules = in.find("rules"); rules != in.end() && rules->is_object()) {
        for (const auto& [name, entry] : rules->items()) {
            UserRule rule{Text(entry, "name"), {}};
            if (const auto replacements = entry.find("replacements"); replacements != entry.end()) {
                for (const auto& [from, to] : replacements->items()) {
                    // A replacement that is not text is left out without an error.
                    if (to.is_string()) rule.Replacements.insert_or_assign(from, to.get<std::string>());
                }
            }
            config.rules.insert_or_assign(name, std::move(rule));
        }
    }
    if (const auto groups = in.find("groups"); groups != in.end() && groups->is_array()) {
        for (const Json& entry : *groups) {
            // The values must follow the member order of UserGroup, since the braces fill it by
            // position; a priority that does not read as an integer becomes 0.
            config.groups.push_back({Texts(entry, "required"), Texts(entry, "excluded"),
                                     JsonToInt(entry.value("priority", Json(0))).value_or(0),
                                     Text(entry, "rule")});
        }
    }
    return config;
}

}  // namespace zindora::nuvok::user_label
