#pragma once

#include <functional>
#include <string>

#include "data/player/prop_id.h"

/// The analytics that feed the facade outside single features: the app's start, every change of
/// a prop count in the bag, and the attribution service's install campaign.
namespace zindora {

/// What the start-up reports say of the install; the device id is the analytics' own, never the
/// guest's credential.
struct StartUpFacts {
    std::string appVersion;
    std::string deviceId;
    std::string operatingSystem;
    std::string deviceModel;
};

/// Records the app's start: the open count, a new day of play, the login events and the user
/// properties, and on the very first start the first-open events. Once per start, after the
/// player's tables are loaded.
class LogEventLogin {
public:
    /// `callbackFirstday` runs when a new day is counted; it may be empty.
    static void Init(const StartUpFacts& facts, const std::function<void()>& callbackFirstday = {});
};

/// Reports coins, lives and items gained and used, from the bag's changes that name a place. It
/// stays subscribed for the whole process; subscribing again adds nothing.
class LogEventItem {
public:
    static void Init();
    static void TrackUpdateItem(PropID id, int oldCount, int nowCount, const std::string& s_place);
};

/// The attribution service's conversion data: the install campaign becomes a user property and
/// the player's worth group; a first launch's media source becomes the "Source" property.
class SDKAppsFlyerDelegate {
public:
    static void OnConversionDataSuccess(const std::string& conversionData);
};

}  // namespace zindora
