#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/hook.h"

namespace zindora {

/// Where the player data reports to analytics, which lives above it: the app fills the two hooks.
class DataAnalytics {
public:
    using EventSink = std::function<void(std::string_view event, std::string_view parameter, int value)>;
    using PropertySink = std::function<void(std::string_view name, std::string_view value)>;

    static void SetSinks(EventSink events, PropertySink properties);
    static void LogEvent(std::string_view event, std::string_view parameter, int value);
    static void SetUserProperty(std::string_view name, std::string_view value);

private:
    static inline Hook<void(std::string_view event, std::string_view parameter, int value)> _events{
        "DataAnalytics::events"};
    static inline Hook<void(std::string_view name, std::string_view value)> _properties{
        "DataAnalytics::properties"};
};

}  // namespace zindora
