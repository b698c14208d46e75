#pragma once

#include <string>

namespace zindora::ads {

/// The boot's start of the outside services, in their order: the attribution service (whose start
/// finishing starts its ad-revenue module), the ad manager, the app-events service, Firebase, and
/// the product analytics service unless the account is being cleared.
void SdkStart(bool isClearAccount);

/// The start-up analytics, near the end of the boot: the start's reports, then "af_First_Login",
/// which goes out on every start.
void LogStart();

/// What the analytics services know the device by: a one-way hash of the install's id, since the
/// id itself is a guest's credential.
[[nodiscard]] std::string AnalyticsDeviceId();

/// Forgets the ad and analytics state of a game that ended: the managers, the gate's cool-down,
/// the bridges' callbacks and the messages not yet delivered.
void ResetAdsAndAnalytics();

}  // namespace zindora::ads
