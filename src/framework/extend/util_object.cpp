/*
 * Unwraps `std::any` values by their exact type: text must be held as `std::string` or `const
 * char*`, and an int does not pass for a bool.
 */
#include "framework/extend/util_object.h"

namespace zindora::Util {

std::optional<std::string> Object::AsString(const std::any& data) {
    if (!data.has_value()) return std::string();
    if (const auto* text = std::any_cast<std::string>(&data)) return *text;
    if (const auto* literal = std::any_cast<const char*>(&data)) return std::string(*literal);
    return std::nullopt;
}

bool Object::AsBool(const std::any& data) {
    return data.has_value() && std::any_cast<bool>(data);
}

}  // namespace zindora::Util
