/*
 * Sorts the player into a group by matching labels against configured filters, and lets that
 * group's rule redirect resource paths. UserLabelInitialized drives the boot: LoadConfig puts the
 * configuration in place, then Initialized fetches the labels, picks the rule and reports the
 * outcome to analytics. The getters compute the labels from player tables, the platform and stored
 * values, and the manager keeps them by field name. Once a rule is set, GetRealPath answers from
 * it alone, without consulting labels or configuration. WorthGroupMgr copies one filter to judge a
 * campaign name and raise the gift stalls.
 */
#include "data/segments/user_label_manager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "data/sync/data_analytics.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/platform/device_facts.h"
#include "framework/device/native_platform.h"
#include "framework/resources/load_mgr.h"
#include "framework/resources/storage_mgr.h"

namespace zindora {
namespace {

constexpr int kPercentageEnd = 100;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // tolower is defined only for EOF and unsigned char values, so bytes above 127 have to go in
    // as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Takes exactly two bounds, both inclusive. "min" in first place or "max" in second is replaced by
// the label's own number, so that side holds by itself: with {"min", "50"} a label of 50 passes
// and 51 does not. A label or bound that ParseInt rejects means no match.
bool InRange(std::string_view label, std::span<const std::string> values) {
    if (values.size() != 2) return false;
    const auto value = ParseInt(label);
    if (!value) return false;
    const auto low = values[0] == "min" ? std::optional(*value) : ParseInt(values[0]);
    const auto high = values[1] == "max" ? std::optional(*value) : ParseInt(values[1]);
    return low && high && *value >= *low && *value <= *high;
}

}  // namespace

UserLabelManager& UserLabelManager::Instance() {
    static UserLabelManager manager;
    // A second static registers the mapping once, after manager is built. The callback calls
    // Instance() itself, so it must not run before this initialisation has ended.
    static const bool mapped = [] {
        LoadMgr::SetPathMapping([](std::string_view path) { return Instance().GetRealPath(path); });
        return true;
    }();
    (void)mapped;
    return manager;
}

// Overwrites field by field: a label whose getter is not in the list keeps its earlier value. A
// getter's empty optional is stored too, and Compare treats it like a field never fetched.
void UserLabelManager::FetchLabels(std::span<const UserLabelGetter> getters) {
    for (const auto& getter : getters) _fieldLabels.insert_or_assign(getter.field, getter.get());
}

void UserLabelManager::RefreshMatchedRule() {
    // Returning before the reset keeps the rule matched earlier when there is no configuration.
    if (!_config) return;
    _matchedRule.reset();
    const UserGroup* best = nullptr;
    for (const UserGroup& group : _config->groups) {
        // The strict comparison lets the first group win a tie: with priorities 5, 9 and 9 the
        // second group is taken.
        if (IsMatchWith(group) && (best == nullptr || group.Priority > best->Priority)) best = &group;
    }
    if (best != nullptr) SetRule(best->RuleName);
}

void UserLabelManager::SetRule(std::string_view name) {
    _matchedRule.reset();
    if (!_config) return;
    const auto found = _config->rules.find(std::string(name));
    // The rule is copied, so it outlives a later SetConfig or Clear. An unknown name leaves no
    // rule at all.
    if (found != _config->rules.end()) _matchedRule = found->second;
}

std::string UserLabelManager::GetRealPath(std::string_view origin) const {
    if (!_matchedRule) return std::string(origin);
    // The lookup needs the exact path and is done once; a replacement is not itself looked up
    // again.
    const auto found = _matchedRule->Replacements.find(std::string(origin));
    if (found == _matchedRule->Replacements.end()) return std::string(origin);
    if (!PathInside("resources", found->second)) {
        Log::Warning("The group's rule maps {} out of the game's files; the path is kept", origin);
        return std::string(origin);
    }
    return found->second;
}

std::optional<std::string> UserLabelManager::GetFieldValue(std::string_view field) const {
    if (!_config) return std::string();
    const auto found = _fieldLabels.find(std::string(field));
    return found != _fieldLabels.end() ? found->second : std::nullopt;
}

// The pointer leads into _config, so SetConfig and Clear invalidate it; copy the filter to keep it
// longer.
const UserLabelManager::UserFilter* UserLabelManager::TryGetFilterByLabel(std::string_view name) const {
    if (!_config) return nullptr;
    const auto found = _config->filters.find(std::string(name));
    return found != _config->filters.end() ? &found->second : nullptr;
}

const UserLabelManager::UserFilter* UserLabelManager::TryGetFilterByField(std::string_view field) const {
    if (!_config) return nullptr;
    // When several filters share a field, the first in the map's order is returned.
    for (const auto& [name, filter] : _config->filters) {
        if (filter.Field == field) return &filter;
    }
    return nullptr;
}

bool UserLabelManager::Compare(const UserFilter& filter) const {
    if (!_config) return false;
    const auto found = _fieldLabels.find(filter.Field);
    if (found == _fieldLabels.end() || !found->second) return false;
    return Compare(*found->second, filter.Equation, filter.Values);
}

bool UserLabelManager::Compare(std::string_view value, const UserFilter& filter) const {
    return _config && Compare(value, filter.Equation, filter.Values);
}

// Full and both StartContain tests respect case, while the two Contain tests lower both sides: the
// label "US-West" contains the value "us" but does not start with it. The Target forms look for
// the configured value in the label, the Field forms for the label in the configured value. One
// matching value is enough, and an empty list matches nothing.
bool UserLabelManager::Compare(std::string_view value, EquationType equation,
                               std::span<const std::string> values) {
    // An empty label has to be stopped here, since every string contains and starts with the empty
    // string.
    if (value.empty()) return false;
    const std::string lower = Lower(value);
    const auto any = [&](auto test) { return std::any_of(values.begin(), values.end(), test); };
    switch (equation) {
        case EquationType::Full: return any([&](const std::string& v) { return v == value; });
        case EquationType::ContainTarget:
            return any([&](const std::string& v) { return lower.find(Lower(v)) != std::string::npos; });
        case EquationType::ContainField:
            return any([&](const std::string& v) { return Lower(v).find(lower) != std::string::npos; });
        case EquationType::StartContainTarget:
            return any([&](const std::string& v) { return value.starts_with(v); });
        case EquationType::StartContainField:
            return any([&](const std::string& v) { return std::string_view(v).starts_with(value); });
        case EquationType::RangeInt: return InRange(value, values);
    }
    return false;
}

// A group matches when its required filters all pass and its excluded ones all fail. With both
// lists empty it matches everyone.
bool UserLabelManager::IsMatchWith(const UserGroup& group) const {
    if (!_config) return false;
    // Compare gives false for a missing label as well as for a failed test, which would let an
    // unlabelled player pass an exclusion. Checking the label first makes an unknown filter or
    // missing label fail the group in both loops.
    const auto labelled = [&](const std::string& name) -> const UserFilter* {
        const UserFilter* filter = TryGetFilterByLabel(name);
        if (filter == nullptr) return nullptr;
        const auto label = _fieldLabels.find(filter->Field);
        return label != _fieldLabels.end() && label->second ? filter : nullptr;
    };
    for (const std::string& name : group.FiltersRequired) {
        const UserFilter* filter = labelled(name);
        if (filter == nullptr || !Compare(*filter)) return false;
    }
    for (const std::string& name : group.FiltersExcluded) {
        const UserFilter* filter = labelled(name);
        if (filter == nullptr || Compare(*filter)) return false;
    }
    return true;
}

void UserLabelManager::Clear() {
    _fieldLabels.clear();
    _config.reset();
}

void UserLabelInitialized::LoadConfig(UserLabelManager& manager) {
    // Dropping the old configuration first is what leaves none after the early return or a read
    // error.
    manager.SetConfig(std::nullopt);
    try {
        const Json document = LoadMgr::LoadJson(kConfigPath);
        if (document.is_null()) return;
        manager.SetConfig(UserLabelManager::UserLabelConfig::FromJson(document));
    } catch (const Error& error) {
        Log::Error("{}.json does not read: {}", kConfigPath, error.what());
    }
}

void UserLabelInitialized::Initialized(UserLabelManager& manager) {
    const auto getters = UserLabelGetters::All();
    // Matching reads the labels and the report reads the matched rule, so these three calls depend
    // on their order. LoadConfig has to come before them, or there are no groups to match.
    manager.FetchLabels(getters);
    manager.RefreshMatchedRule();
    LogLables(manager);
}

void UserLabelInitialized::LogLables(const UserLabelManager& manager) {
    std::string passing;
    if (manager.Config()) {
        for (const auto& [name, filter] : manager.Config()->filters) {
            // Names are joined with a leading mark each, so passing filters A and B give "#A#B".
            if (manager.Compare(filter)) passing += "#" + filter.Name;
        }
    }
    DataAnalytics::SetUserProperty("UserLabel", passing);
    for (const auto& [field, label] : manager.FieldLabels()) {
        if (label && !label->empty()) DataAnalytics::SetUserProperty("Label_" + field, *label);
    }
    DataAnalytics::SetUserProperty("UserRule",
                                   manager.MatchedRule() ? manager.MatchedRule()->Name : "default");
}

std::optional<std::string> UserLabelGetters::GetRegionLabel() {
    // The platform's country, else the region of the device's regional settings.
    std::string country = NativePlatform::Helper::GetCountryCode();
    if (country.empty()) country = LocaleRegion();
    // Full comparison respects case, so region values in the configuration must be lower case to
    // match there.
    return Lower(country);
}

std::optional<std::string> UserLabelGetters::GetAdFreeLabel() {
    // The empty string still counts as a label, unlike an empty optional. It passes no filter, yet
    // a group that excludes an ad_free filter can still accept this player.
    return DB::User.Get() != nullptr && DB::User->AdFree ? "free" : "";
}

std::optional<std::string> UserLabelGetters::GetCampaignLabel() {
    return Campaign();
}

std::optional<std::string> UserLabelGetters::GetCostLevelLabel() {
    const float paid = DB::Track.Get() != nullptr ? DB::Track->PayTotalMoney.Get() : 0.0f;
    // Rounding to a whole number gives text that InRange can parse. In the default rounding mode
    // halves go to the even neighbour: 4.99 gives "5" and 2.5 gives "2".
    return std::to_string(static_cast<long long>(std::nearbyint(paid)));
}

std::optional<std::string> UserLabelGetters::GetPercentageLabel() {
    // A stored 0 means no bucket was drawn yet. The draw is saved at once, so later calls return
    // the same bucket.
    if (Percentage() == 0) SetPercentage(Random::Game().Range(1, kPercentageEnd));
    return std::to_string(Percentage());
}

std::optional<std::string> UserLabelGetters::GetPlayDay() {
    return std::to_string(DB::Track.Get() != nullptr ? DB::Track->PlayDays.Get() : 0);
}

std::string UserLabelGetters::Campaign() {
    return StorageMgr::GetString(kCampaignKey);
}

void UserLabelGetters::SetCampaign(std::string_view campaign) {
    // A stored campaign of nothing but blanks counts as none and is replaced.
    if (Trim(Campaign()).empty()) StorageMgr::SetString(kCampaignKey, campaign);
}

int UserLabelGetters::Percentage() {
    return StorageMgr::GetInt(kPercentageKey);
}

void UserLabelGetters::SetPercentage(int bucket) {
    StorageMgr::SetInt(kPercentageKey, bucket);
}

// These names are the keys of the label map, so a filter's Field must equal one of them to find
// its label.
std::vector<UserLabelGetter> UserLabelGetters::All() {
    return {{"region", GetRegionLabel},         {"ad_free", GetAdFreeLabel},
            {"campaign", GetCampaignLabel},     {"total_consume", GetCostLevelLabel},
            {"percentage", GetPercentageLabel}, {"play_day", GetPlayDay}};
}

// Renews the labels only; the matched rule stays as it is until RefreshMatchedRule runs.
void UserLabelGetters::Fetch() {
    const auto getters = All();
    UserLabelManager::Instance().FetchLabels(getters);
}

WorthGroupMgr& WorthGroupMgr::I() {
    static WorthGroupMgr manager;
    return manager;
}

// The filter is copied once, at the first I(), so the configuration must be loaded by then.
// Without that filter both methods below return at once, and SetWorth stores no campaign.
WorthGroupMgr::WorthGroupMgr() {
    if (const auto* found = UserLabelManager::Instance().TryGetFilterByLabel("high-value")) filter = *found;
}

void WorthGroupMgr::SetWorth(const std::string& campaign) {
    if (!filter) return;
    // Read before SetCampaign, which may store the new name and make the two equal. A repeat of
    // the stored campaign triggers nothing.
    const std::string before = UserLabelGetters::Campaign();
    UserLabelGetters::SetCampaign(campaign);
    if (campaign != before && UserLabelManager::Instance().Compare(campaign, *filter)) RefreshData();
}

void WorthGroupMgr::RefreshData() {
    if (!filter) return;
    // The count starts at 2: the first call brings it to 1 and stops, the second reaches 0 and
    // goes on, as do those after it.
    if (--nTriggerCount > 0) return;
    const auto tier = ParseInt(filter->Param);
    if (!tier || DB::GiftStalls.Get() == nullptr) return;
    // The tier is only ever raised: with a Param of "3", 2 stalls become 3 and 4 stay 4.
    if (DB::GiftStalls->Stalls < *tier) DB::GiftStalls->SetStalls(*tier);
}

}  // namespace zindora
