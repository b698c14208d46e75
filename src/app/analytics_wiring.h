#pragma once

namespace zindora::app {

/// The player data reports lives spent, the account's login and the player's labels, but lives
/// below the analytics; this hands its reports to the analytics facade, as events and user
/// properties of the product analytics service.
void WireDataAnalytics();

}  // namespace zindora::app
