#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace zindora::nuvok::user_label {

/// How a filter compares the player's label with its values.
ZINDORA_ENUM(EquationType, Full = 1, ContainTarget = 2, ContainField = 3, StartContainTarget = 4,
             StartContainField = 5, RangeInt = 6);

/// A test of one label ("region", "ad_free", "campaign", "total_consume", "percentage", "play_day").
struct UserFilter {
    std::string Name;
    std::string Field;
    EquationType Equation = EquationType::Full;
    std::vector<std::string> Values;
    bool Emit = false;
    /// The high-value filter gives the gift tier here.
    std::string Param;
};

/// Which design files a group loads in place of which.
struct UserRule {
    std::string Name;
    OrderedMap<std::string, std::string> Replacements;
};

struct UserGroup {
    std::vector<std::string> FiltersRequired;
    std::vector<std::string> FiltersExcluded;
    int Priority = 0;
    std::string RuleName;
};

/// The segmentation configuration ("Json/cfgUserGroup").
struct UserLabelConfig {
    OrderedMap<std::string, UserFilter> filters;
    OrderedMap<std::string, UserRule> rules;
    std::vector<UserGroup> groups;

    /// Throws `Error` naming the part that does not read.
    [[nodiscard]] static UserLabelConfig FromJson(const Json& in);
};

}  // namespace zindora::nuvok::user_label
