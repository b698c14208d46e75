/*
 * Turns the compiler's encoded type name into a readable one and drops the leading namespace.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace zindora {

std::string TypeName(const std::type_info& type) {
    constexpr std::string_view kOurs = "zindora::";
    const std::unique_ptr<char, decltype(&std::free)> plain(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    // The demangler returns null when it fails, and the encoded name then serves instead.
    std::string name = plain ? plain.get() : type.name();
    return name.starts_with(kOurs) ? name.substr(kOurs.size()) : name;
}

}  // namespace zindora
