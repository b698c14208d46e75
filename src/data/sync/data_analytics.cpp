/*
 * Passes events and user properties on to the hooks set by SetSinks, and drops a call silently
 * while its hook is empty.
 */
#include "data/sync/data_analytics.h"

namespace zindora {

void DataAnalytics::SetSinks(EventSink events, PropertySink properties) {
    _events = std::move(events);
    _properties = std::move(properties);
}

void DataAnalytics::LogEvent(std::string_view event, std::string_view parameter, int value) {
    if (_events) _events(event, parameter, value);
}

void DataAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (_properties) _properties(name, value);
}

}  // namespace zindora
