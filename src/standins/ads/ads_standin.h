#pragma once

#include <string>

#include "engine/core/enum_names.h"

namespace zindora::standins {

/// What the simulated ad network has: an ad ready for each request (`ready`, the default), none at
/// all (`none`), or ads that the player skips as soon as they show (`skip`).
ZINDORA_ENUM(AdsMode, ready, none, skip);

/// The desktop's ad network, behind the ads bridge. It answers as a phone's would: on a later
/// frame, through the bridge's messages. An ad is an `AdCard`; while one shows, the game's time
/// stands still and the game has lost the focus, as under a phone's full-screen advert. It is
/// ready again after each ad. The banner is a strip in the play scene's gap between the table and
/// the tray, clear of the tray and the prop buttons below it.
class AdsStandin {
public:
    static void SetMode(AdsMode mode);
    [[nodiscard]] static AdsMode Mode();

    [[nodiscard]] static bool IsReady();
    /// "showRewardAds" and "showInterstitialAds".
    static void Show(bool rewarded, const std::string& placement);
    static void ShowBanner();
    static void HideBanner();
    [[nodiscard]] static bool IsBannerShowing();
    /// "initialize": the network reports its start on a later frame.
    static void Initialize();

    /// A new game: nothing showing; the mode stays, as a network's stock does.
    static void Reset();

private:
    static void Finished(bool rewarded, const std::string& placement, const std::string& status);
    static void Impression(const std::string& message, const std::string& type, const std::string& placement,
                           float value);
    static void Freeze(bool frozen);
};

}  // namespace zindora::standins
