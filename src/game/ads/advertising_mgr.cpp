/*
 * Chooses, fetches and plays the house videos. Init reads the list and gives each video its url,
 * then LoadData picks one by weight; a pick that is not on disk is requested, and Downloaded
 * checks and stores the reply. A return to the game reaches UnfocusBackPlay, which tests the
 * absence and calls CreateDialog, where the waiting mark, the cool-down or an open dialog can
 * still refuse. The closing dialog calls LoadData for the next round. SetDownloadFolder has to
 * come before Init, which builds urls from that folder.
 */
#include "game/ads/advertising_mgr.h"

#include <fstream>
#include <numeric>
#include <system_error>
#include <utility>

#include "data/design/cf_const.h"
#include "data/design/json_io.h"
#include "data/player/db.h"
#include "engine/core/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/video/theora_clip.h"
#include "framework/resources/http_mgr.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "game/ads/ad_manager.h"
#include "game/ads/advertising_dialog.h"
#include "services/analytics/log_event.h"
#include "services/server_config.h"

namespace zindora::ads {
namespace {

// Must match the texts AdvertisingDialog passes to its callback, since CreateDialog compares the
// result with kWatched.
constexpr std::string_view kWatched = "succ";
constexpr std::string_view kFailed = "fail";

/// Writes beside the file and renames, so that a video cut short by a kill is never taken for a
/// whole one at the next start.
bool WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return false;
    // The suffix is appended to the name, so clip.ogv becomes clip.ogv.part in the same folder and
    // the rename need not cross file systems.
    std::filesystem::path part = file;
    part += ".part";
    {
        // The inner block ends the stream's life, and so closes the file, before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(part, file, error);
    return !error;
}

}  // namespace

// Starting at the present moment means no cool-down is pending until UpdateAdvertisingCd sets one.
AdvertisingMgr::AdvertisingMgr() : rewardAdCd(DateTime::Now()) {}

void AdvertisingMgr::SetDownloadFolder(std::filesystem::path folder) {
    _downloadFolder = std::move(folder);
}

bool AdvertisingMgr::IsPlainFileName(std::string_view file) {
    return !file.empty() && file != "." && file != ".." &&
           file.find_first_of("/\\:") == std::string_view::npos && file.find('\0') == std::string_view::npos;
}

// With weights 3, 2 and 5 the running sums are 3, 5 and 10, so draw 3 gives index 0, draw 4 index
// 1 and draw 6 index 2. A draw above the total falls to the last entry. An empty list gives 0,
// which is no valid index, so the caller must test for that first, as LoadData does.
std::size_t AdvertisingMgr::PickByWeight(std::span<const AdvertData> infos, int draw) {
    int sum = 0;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        sum += infos[i].weight;
        if (sum >= draw) return i;
    }
    return infos.empty() ? 0 : infos.size() - 1;
}

void AdvertisingMgr::Init() {
    cfgs = {};
    if (const auto text = LoadMgr::LoadText(AdvertCfg::kPath, ".json")) {
        try {
            const auto document = JsonDoc::Parse(*text);
            if (!document) throw Error("it is no JSON");
            ReadJson(document->Root(), cfgs);
        } catch (const Error& error) {
            Log::Error("{}.json does not read: {}", AdvertCfg::kPath, error.what());
            // The read may have filled part of the list before it threw, so everything is dropped.
            cfgs = {};
        }
    }
    // The file name reaches the device's folders and the server's address, so it must be a name
    // and nothing more.
    std::erase_if(cfgs.infos, [](const AdvertData& info) {
        if (IsPlainFileName(info.file)) return false;
        Log::Warning("the house video \"{}\" is refused: its file must be a plain name", info.file);
        return true;
    });
    // Has to follow the filter above, which can empty the list.
    if (cfgs.active && cfgs.infos.empty()) {
        Log::Error("{}.json lists no house video; none plays", AdvertCfg::kPath);
        cfgs.active = false;
    }
    for (AdvertData& info : cfgs.infos) {
        if (info.id == 1) {
            const std::string resource = std::string(kShippedFolder) + info.file;
            // Without Assets, or when it cannot locate the file, the url stays the resource path
            // itself.
            info.url = Assets::Exists() ? Assets::Get().Locate(resource).value_or(resource) : resource;
        } else {
            info.url = (_downloadFolder / info.file).string();
        }
    }
    LoadData();
    bInit = true;
}

// An inactive or empty list leaves data and bVideoReady as they were.
void AdvertisingMgr::LoadData() {
    if (!cfgs.active || cfgs.infos.empty()) return;
    const int total = std::accumulate(cfgs.infos.begin(), cfgs.infos.end(), 0,
                                      [](int sum, const AdvertData& info) { return sum + info.weight; });
    data = cfgs.infos[PickByWeight(cfgs.infos, Random::Ornament().Range(0, total))];
    std::error_code error;
    // The error_code overload does not throw; a path that cannot be examined counts as missing and
    // is fetched.
    if (data.id == 1 || std::filesystem::is_regular_file(data.url, error)) {
        bVideoReady = true;
        return;
    }
    bVideoReady = false;
    // Copied for the reply: by the time it comes, data may hold another pick.
    const std::string url = data.url;
    HTTPMgr::Request(ServerUrl() + data.file,
                     Unowned([url](const HttpRequest& /*request*/, const HttpResult* result) {
                         // A failed fetch is asked again only after the next showing.
                         if (result == nullptr || !Exists()) return;
                         I().Downloaded(url, result->body);
                     }))
        .Send();
}

void AdvertisingMgr::Downloaded(const std::string& url, const std::string& body) {
    // A reply that is no video would be taken for one at every later showing, and fail each time.
    try {
        const TheoraClip check(body);
    } catch (const Error& error) {
        Log::Warning("the house video fetched for {} is no video: {}", url, error.what());
        return;
    }
    if (!WriteWhole(url, body)) {
        Log::Warning("the house video {} cannot be kept", url);
        return;
    }
    // Ready only if this video is still the pick; otherwise the file stays on disk for a later
    // LoadData to find.
    if (data.url == url) bVideoReady = true;
}

const AdvertData& AdvertisingMgr::Data() const {
    // While the pick is still being fetched, the first entry is played in its place.
    if (bVideoReady || cfgs.infos.empty()) return data;
    return cfgs.infos.front();
}

std::string AdvertisingMgr::ServerUrl() const {
    return ServerConfig::Get().contentUrl + std::string(kServerFolder);
}

void AdvertisingMgr::UpdateAdvertisingCd() {
    rewardAdCd = DateTime::Now() + TimeSpan::FromSeconds(cf_const::unfocusTimeCD);
}

void AdvertisingMgr::EnableWaiting() {
    waiting = true;
}

// Together with the waiting mark this covers both orders of events around a network ad: a return
// noticed before the result is refused in CreateDialog, and one noticed after it sees an absence
// counted from here.
void AdvertisingMgr::DisableWaiting() {
    waiting = false;
    unfocusTime = DateTime::Now();
}

void AdvertisingMgr::UnfocusBackPlay(bool pause) {
    if (pause) {
        unfocusTime = DateTime::Now();
        return;
    }
    if (!bInit || DB::User->AdFree) return;
    // With an unlock level of 10, a Maxlv of 8 gives 9 and is refused, while 9 gives 10 and
    // passes.
    if (DB::User->Maxlv.Get() + 1 < cf_const::customAdsVidelUnlockLv) return;
    if (cf_const::unfocusTime == 0 || cf_const::unfocusTimeCD == 0) return;
    const DateTime resumed = DateTime::Now();
    // The absence must be strictly longer: with a limit of 30, exactly 30 seconds plays nothing.
    if ((resumed - unfocusTime).TotalSeconds() <= cf_const::unfocusTime) return;
    // CreateDialog runs this callback on a refusal as well, so unfocusTime is set to the moment of
    // return either way.
    CreateDialog(Unowned([resumed](const std::string& /*result*/) {
                     if (Exists()) I().unfocusTime = resumed;
                 }),
                 REWARD_PLACE::AdGoBack, false);
}

void AdvertisingMgr::CreateDialog(Callback<std::string> callback, REWARD_PLACE place,
                                  [[maybe_unused]] bool bRewardAd) {
    const bool allowed = cf_const::isOpenCustomAdsVideo && bInit && cfgs.active && !waiting &&
                         !pAdvertDialog && DateTime::Now() >= rewardAdCd;
    if (!allowed) {
        callback(std::string(kFailed));
        return;
    }
    // The cool-down counts from the start of the showing, not from its end.
    UpdateAdvertisingCd();
    // Read before HideBanner, which clears the flag; the callback needs the old value to know
    // whether to show the banner again.
    const bool banner = AdManager::I().bFlagBannerShow;
    AdManager::I().HideBanner();
    if (AudioMgr* audio = AudioMgr::I()) {
        audio->PauseMusic();
        audio->StopSoundAll();
    }
    // Held as a copy, because a dialog that fails inside Open already runs LoadData, after which
    // Data may name another video in the report below.
    const std::string appName = Data().appName;
    auto& dialog = SceneMgr::AddSuperNode<AdvertisingDialog>(kDialogTemplate);
    // Must precede Open, which can fail at once and run the callback that clears this reference.
    pAdvertDialog = &dialog;
    dialog.Open(Unowned([callback = std::move(callback), place, banner, appName](const std::string& result) {
                    if (result == kWatched) LogEvent::Ads_Return(EnumName(place), appName);
                    if (AudioMgr* audio = AudioMgr::I()) audio->ResumeMusic();
                    callback(result);
                    if (banner) AdManager::I().ShowBanner();
                    if (Exists()) I().pAdvertDialog = {};
                }),
                cf_const::customAdsVideoTimeMax);
    LogEvent::I()
        .Track("Ads_Suc")
        .Add("AdsType", EnumName(place))
        .Add("AdsContent", appName)
        .Add("OpenUi", SceneMgr::sCurSceneName)
        .IsNew()
        .Send();
}

}  // namespace zindora::ads
