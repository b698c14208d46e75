#include "app/analytics_wiring.h"

#include <string_view>

#include "data/sync/data_analytics.h"
#include "services/analytics/log_event.h"

namespace zindora::app {

void WireDataAnalytics() {
    DataAnalytics::SetSinks(
        [](std::string_view event, std::string_view parameter, int value) {
            // The data layer's events are of the level being played, as the bag's lives are spent.
            LogEvent& builder = LogEvent::I().Track(event);
            if (!parameter.empty()) builder.Add(parameter, value);
            builder.CommonAttr(false).Send();
        },
        [](std::string_view name, std::string_view value) {
            LogEvent::I().Track("").Add(name, value).UserSet();
        });
}

}  // namespace zindora::app
