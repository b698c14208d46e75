#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/design/json_io.h"
#include "engine/core/ordered_map.h"

namespace zindora {

/// Time groups by country ("Json/cfgTimeGroup"): after some days of play a player who does not pay
/// moves to the country's group; a paying player keeps it only for the days the entry allows.
class TimeGroupMgr {
public:
    static constexpr const char* kPath = "Json/cfgTimeGroup";
    static constexpr const char* kIsChangeKey = "TimeGroup.isChange";
    static constexpr const char* kBackDaysKey = "TimeGroup.BackDays";

    using Group = OrderedMap<std::string, std::string>;

    [[nodiscard]] static TimeGroupMgr& I();

    [[nodiscard]] static bool IsChange();
    [[nodiscard]] static int BackDays();

    [[nodiscard]] std::optional<Group> SetGroup(bool isPayingUser, int playDays,
                                                std::string_view country) const;
    void SetConfigBackDays(int playDays, std::string_view country) const;

private:
    TimeGroupMgr();

    struct Entry {
        int changeDays = 0;
        int backDays = -1;
        Group group;
    };
    [[nodiscard]] std::optional<Entry> Find(std::string_view country) const;

    std::optional<JsonDoc> _cfgs;
};

}  // namespace zindora
