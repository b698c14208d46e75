#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace zindora {

/// Small helpers for the objects that outlive scenes.
class GUtils {
public:
    /// The node of that name, or a new one, under the world's persistent root in either case.
    static Node& GetDontDestroyObject(std::string_view name);

    /// The `T` of the persistent node named after `T`, added when missing.
    template <class T>
    static T& GetDontDestroyObjectWithMono() {
        return GetDontDestroyObject(TypeName(typeid(T))).template GetOrAddComponent<T>();
    }

    /// The integers between the separators, empty parts included. At the first part that is no
    /// integer it logs an engine error and stops, leaving that part and the rest at 0.
    [[nodiscard]] static std::vector<int> strSplit2Int(std::string_view text, char separator);
};

}  // namespace zindora
