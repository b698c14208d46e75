#pragma once

#include <any>
#include <optional>
#include <string>

namespace zindora::Util {

/// Loose reads of values whose type a caller does not know: hand-over data between scenes, the
/// arguments of an event.
class Object {
public:
    /// The empty text for nothing, the text itself for a text, and nothing for any other value.
    [[nodiscard]] static std::optional<std::string> AsString(const std::any& data);
    /// False for nothing; the truth value it holds otherwise. Throws `std::bad_any_cast` for a value
    /// that is no truth value.
    [[nodiscard]] static bool AsBool(const std::any& data);
};

}  // namespace zindora::Util
