#pragma once

#include <string>
#include <typeinfo>

namespace zindora {

/// A type's name as the source writes it inside our namespace: "GTimer", "play::GameMgr".
[[nodiscard]] std::string TypeName(const std::type_info& type);

}  // namespace zindora
