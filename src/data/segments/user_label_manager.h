#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/segments/user_label_config.h"
#include "engine/core/ordered_map.h"

namespace zindora {

/// A function that computes one label of the player, tagged with the label's field.
struct UserLabelGetter {
    std::string field;
    std::function<std::optional<std::string>()> get;
};

/// Splits players into groups for variants of the design data: the player's labels are matched
/// against the filters of "Json/cfgUserGroup", the best group's rule maps design paths to its own,
/// and the resource loader asks `GetRealPath` for every text it loads. A mapped path that would
/// leave the resource folder maps to nothing but itself.
class UserLabelManager {
public:
    using UserFilter = nuvok::user_label::UserFilter;
    using UserGroup = nuvok::user_label::UserGroup;
    using UserRule = nuvok::user_label::UserRule;
    using UserLabelConfig = nuvok::user_label::UserLabelConfig;
    using EquationType = nuvok::user_label::EquationType;

    /// Made at first use; from then on the resource loader maps its paths through it.
    [[nodiscard]] static UserLabelManager& Instance();

    [[nodiscard]] const OrderedMap<std::string, std::optional<std::string>>& FieldLabels() const {
        return _fieldLabels;
    }
    [[nodiscard]] const std::optional<UserLabelConfig>& Config() const { return _config; }
    [[nodiscard]] const std::optional<UserRule>& MatchedRule() const { return _matchedRule; }

    void FetchLabels(std::span<const UserLabelGetter> getters);
    void RefreshMatchedRule();
    void SetRule(std::string_view name);
    [[nodiscard]] std::string GetRealPath(std::string_view origin) const;
    /// "" without a configuration; nothing when the field has no label.
    [[nodiscard]] std::optional<std::string> GetFieldValue(std::string_view field) const;
    [[nodiscard]] const UserFilter* TryGetFilterByLabel(std::string_view name) const;
    [[nodiscard]] const UserFilter* TryGetFilterByField(std::string_view field) const;
    void SetConfig(std::optional<UserLabelConfig> config) { _config = std::move(config); }
    [[nodiscard]] bool Compare(const UserFilter& filter) const;
    [[nodiscard]] bool Compare(std::string_view value, const UserFilter& filter) const;
    [[nodiscard]] static bool Compare(std::string_view value, EquationType equation,
                                      std::span<const std::string> values);
    [[nodiscard]] bool IsMatchWith(const UserGroup& group) const;
    /// Drops the labels and the configuration; the matched rule stays.
    void Clear();

private:
    UserLabelManager() = default;

    OrderedMap<std::string, std::optional<std::string>> _fieldLabels;
    std::optional<UserLabelConfig> _config;
    std::optional<UserRule> _matchedRule;
};

/// The boot's three steps of the segmentation.
class UserLabelInitialized {
public:
    static constexpr const char* kConfigPath = "Json/cfgUserGroup";

    /// A missing or unreadable configuration leaves none.
    static void LoadConfig(UserLabelManager& manager);
    static void Initialized(UserLabelManager& manager);
    static void LogLables(const UserLabelManager& manager);
};

/// The six labels of the player.
class UserLabelGetters {
public:
    static constexpr const char* kCampaignKey = "UserGroup.sWorth";
    static constexpr const char* kPercentageKey = "UserGroup.Percentage";

    [[nodiscard]] static std::optional<std::string> GetRegionLabel();
    [[nodiscard]] static std::optional<std::string> GetAdFreeLabel();
    [[nodiscard]] static std::optional<std::string> GetCampaignLabel();
    [[nodiscard]] static std::optional<std::string> GetCostLevelLabel();
    [[nodiscard]] static std::optional<std::string> GetPercentageLabel();
    [[nodiscard]] static std::optional<std::string> GetPlayDay();

    [[nodiscard]] static std::string Campaign();
    /// Kept only while no campaign is stored: the first one received stays.
    static void SetCampaign(std::string_view campaign);
    [[nodiscard]] static int Percentage();
    static void SetPercentage(int bucket);

    [[nodiscard]] static std::vector<UserLabelGetter> All();
    static void Fetch();
};

/// Raises the gift tier of players whose install campaign counts as high-value.
class WorthGroupMgr {
public:
    [[nodiscard]] static WorthGroupMgr& I();

    void SetWorth(const std::string& campaign);
    /// The first call of a run only counts; later ones raise the tier to the filter's.
    void RefreshData();

private:
    WorthGroupMgr();

    int nTriggerCount = 2;
    std::optional<nuvok::user_label::UserFilter> filter;
};

}  // namespace zindora
