#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "data/design/advert_rows.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "framework/singletons/singleton.h"
#include "game/ads/ad_places.h"

namespace zindora::ads {

class AdvertisingDialog;

/// The house videos' manager: the game's own cross-promotion videos, played when the player comes
/// back after being away long enough. It keeps the list of videos from its design file, picks the
/// next one by weight and makes sure it is on the device: the first ships with the game, the others
/// come from the content server. Network ads and purchases hold it back: the cool-down that they
/// restart and the waiting state while they are on screen.
class AdvertisingMgr : public Singleton<AdvertisingMgr> {
public:
    static constexpr std::string_view kDialogTemplate = "AdvertisingCustom/AdvertisingDialog";
    static constexpr std::string_view kIconFolder = "AdvertisingCustom/Icon/";
    /// Where the shipped video lies among the assets.
    static constexpr std::string_view kShippedFolder = "AdvertisingCustom/Video/";
    /// Where the content server keeps the others.
    static constexpr std::string_view kServerFolder = "/zindora3d/advertvideo/";

    AdvertisingMgr();

    /// Where downloaded videos are kept: a folder of the player's data; the app sets it.
    static void SetDownloadFolder(std::filesystem::path folder);
    /// Whether a video's file name may be used: a plain name, with no folder in it.
    [[nodiscard]] static bool IsPlainFileName(std::string_view file);
    /// The video whose running sum of weights first reaches `draw`, a number from 0 to the total
    /// less one; 0 always takes the first.
    [[nodiscard]] static std::size_t PickByWeight(std::span<const AdvertData> infos, int draw);

    /// Reads the design file, places every video and prepares the first showing; once, at boot.
    void Init();
    /// Picks the next video and fetches it when it is not on the device yet.
    void LoadData();
    /// No house video before `cf_const.unfocusTimeCD` seconds from now.
    void UpdateAdvertisingCd();
    /// A network ad or a purchase is on screen.
    void EnableWaiting();
    /// Its result has come: the absence clock counts from now.
    void DisableWaiting();
    /// The start-up object's notices: true when the game leaves the screen, false when it returns.
    void UnfocusBackPlay(bool pause);
    /// Plays a house video when one may play now; the callback hears "succ" once it was watched to
    /// its close button, "fail" otherwise.
    void CreateDialog(Callback<std::string> callback, REWARD_PLACE place, bool bRewardAd);

    /// The picked video when it is on the device, else the first of the list.
    [[nodiscard]] const AdvertData& Data() const;
    /// The content server's address of the videos, without the file name.
    [[nodiscard]] std::string ServerUrl() const;

    [[nodiscard]] bool IsWaiting() const { return waiting; }
    [[nodiscard]] bool IsInit() const { return bInit; }
    [[nodiscard]] bool IsVideoReady() const { return bVideoReady; }
    [[nodiscard]] const AdvertCfg& Cfgs() const { return cfgs; }
    [[nodiscard]] const DateTime& RewardAdCd() const { return rewardAdCd; }
    [[nodiscard]] const DateTime& UnfocusTime() const { return unfocusTime; }
    [[nodiscard]] AdvertisingDialog* OpenDialog() const { return pAdvertDialog.Get(); }

private:
    void Downloaded(const std::string& url, const std::string& body);

    static inline std::filesystem::path _downloadFolder;

    AdvertCfg cfgs;
    AdvertData data;
    bool waiting = false;
    bool bInit = false;
    bool bVideoReady = false;
    Ref<AdvertisingDialog> pAdvertDialog;
    DateTime rewardAdCd;
    DateTime unfocusTime;
};

}  // namespace zindora::ads
