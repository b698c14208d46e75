#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zindora {

/// Where the player data reports to analytics, which lives above it: the app fills the two slots.
/// Until then nothing is sent.
class DataAnalytics {
public:
    using EventSink = std::function<void(std::string_view event, std::string_view parameter, int value)>;
    using PropertySink = std::function<void(std::string_view name, std::string_view value)>;

    static void SetSinks(EventSink events, PropertySink properties);
    static void LogEvent(std::string_view event, std::string_view parameter, int value);
    static void SetUserProperty(std::string_view name, std::string_view value);

private:
    static inline EventSink _events;
    static inline PropertySink _properties;
};

}  // namespace zindora
