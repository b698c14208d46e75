#include "game/boot/scene_loading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/segments/user_label_manager.h"
#include "data/sync/data_manager.h"
#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/device/native_platform.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/words/text_filter.h"
#include "game/account/data_center_login_mgr.h"
#include "game/account/new_login_cfg.h"
#include "game/account/own_server_login.h"
#include "game/achievements/achive_mgr.h"
#include "game/ads/advertising_mgr.h"
#include "game/ads/sdk_start.h"
#include "game/cards/card_system_manager.h"
#include "game/festival/festival_mgr.h"
#include "game/ice_breaking/prop_ice_breaking_gift_manager.h"
#include "game/mail/mail_mgr.h"
#include "game/notices/notice_http_mgr.h"
#include "game/store/stores_mgr.h"
#include "game/user_level/user_level_reward_manager.h"
#include "services/analytics/log_event.h"
#include "services/clock/server_date_time_mgr.h"
#include "services/sdk/device_bridges.h"

namespace zindora::boot {
namespace {

constexpr float kPercent = 100.0f;
constexpr const char* kHomeScene = "MainScene";
constexpr const char* kPlayScene = "GameScene";
/// The ordinary levels, as the play scene counts its kinds of level.
constexpr int kOrdinaryLevel = 0;

/// Once the first screen stands: the start of a game is reported.
void AfterJump() {
    LogEvent::I().Track("Start_Begin_Game").IsNew().Send(false);
}

}  // namespace

ZINDORA_COMPONENT(SceneLoading);

void SceneLoading::Declare(Declaration<SceneLoading>& declare) {
    declare.Field("imgProgress", &SceneLoading::imgProgress);
    declare.Field("textProgress", &SceneLoading::textProgress);
}

void SceneLoading::Start() {
    _isClearAccount = SceneMgr::GetData() == std::optional<std::string>(kClearAccount);
    if (!_isClearAccount) {
        // The first entry of a run, though the process may have run a game before (a restart of
        // the drive tool): the tables and the login start afresh on this engine's saved values.
        DataManager::I().Destroy();
        account::DataCenterLoginMgr::I().Destroy();
        DB::Init();
    }
    DataManager::I().SetUrl(account::NewLoginCfg::OwnDataUrl());
    DataManager::I().SetVersion(account::NewLoginCfg::AppVersion());
    Progrees_(0.0f);
    AddProgressMax(1.0f);  // the wait for the player's tables
    AddProgressMaxS(&SceneLoading::Sdk);
    AddProgressMaxS(&SceneLoading::Activity);
    AddProgressMax(1.0f);  // the login step
    AddProgressMaxE(&SceneLoading::Audio);
    AddProgressMaxE(&SceneLoading::Mail);
    AddProgressMaxE(&SceneLoading::LogStep);
    if (!_isClearAccount) AddProgressMaxE(&SceneLoading::Word);
    AddProgressMax(kSharedBudget);
    _ani = Tweens::Get()
               .FromTo(
                   Id(), [this](float value) { Animated(value); }, 0.0f, kAnimationSeconds, kAnimationSeconds)
               .OnComplete({this, &SceneLoading::AnimationDone});
    // Without a network the check ends inside this call, and the login gets the whole budget.
    _pUVersion.func_finish = {this, &SceneLoading::ConfigurationChecked};
    _pUVersion.CheckVersion();
}

void SceneLoading::Animated(float value) {
    usedTime = value;
    fCur = value;
    Progrees_(0.0f);
}

void SceneLoading::AnimationDone() {
    _pUVersion.func_finish = nullptr;
    BeginLoading();
}

void SceneLoading::ConfigurationChecked() {
    _ani.Kill();
    BeginLoading();
}

void SceneLoading::BeginLoading() {
    if (_loading) return;
    _loading = true;
    Routines::Get().Start(*this, IELoading());
}

void SceneLoading::AddProgressMaxS(Step step) {
    fMax += 1.0f;
    if (step != nullptr) _funcsStart.push_back(step);
}

void SceneLoading::AddProgressMaxE(Step step) {
    fMax += 1.0f;
    _funcsEnd.push_back(step);
}

void SceneLoading::AddProgressCur() {
    fCur += 1.0f;
    Progrees_(0.0f);
}

void SceneLoading::Progrees_(float va) {
    if (!imgProgress) return;
    imgProgress->SetFillAmount(std::clamp(fMax > 0.0f ? (fCur + va) / fMax : 0.0f, 0.0f, 1.0f));
    const int percent = static_cast<int>(std::floor(imgProgress->FillAmount() * kPercent));
    if (textProgress) LanguageExtend::SetLBy(*textProgress, Format("{0}%", percent));
}

Routine SceneLoading::IELoading() {
    account::DataCenterLoginMgr::I().Init();
    // The notices ask once the server's time is known; nothing waits for either.
    ServerDateTimeMgr::I().RequestRealTime(Unowned([] { notices::NoticeHttpMgr::I().RequestNotice(); }));
    co_await Until([] { return account::DataCenterLoginMgr::I().bInitEnd; });
    AddProgressCur();
    co_await RunSteps(_funcsStart);
    co_await NextFrame();
    AddProgressCur();
    _surTime = kSharedBudget - usedTime;
    if (DataManager::I().bLogined()) {
        fCur += _surTime;
        Progrees_(0.0f);
    } else {
        co_await GuestLogin();
    }
    co_await RunSteps(_funcsEnd);
    JumpScene_();
    auto& userLevel = user_level::UserLevelRewardManager::I();
    userLevel.InitDate();
    userLevel.ListenAccount();
}

Routine SceneLoading::RunSteps(std::vector<Step> steps) {
    for (const Step step : steps) {
        (this->*step)();
        co_await NextFrame();
        AddProgressCur();
    }
}

// A guest login that fails early still holds the boot until the budget is spent, as one that is
// merely slow would.
Routine SceneLoading::GuestLogin() {
    _isSuccess = false;
    auto& center = account::DataCenterLoginMgr::I();
    center.onLoginAndGetDataSuccess = {this, [this] { _isSuccess = true; }};
    account::OwnServerLogin::Instance().Login(account::PlatformType::Guest,
                                              {&center, &account::DataCenterLoginMgr::LoginFinish});
    while (_surTime > 0.0f && !_isSuccess) {
        const float step = Clock::Get().Delta();
        fCur += step;
        _surTime -= step;
        Progrees_(0.0f);
        co_await NextFrame();
    }
    if (_isSuccess) {
        fCur += _surTime;
        Progrees_(0.0f);
    } else {
        account::OwnServerLogin::Instance().AbortGuestSignIn();
    }
}

// The native helper joins first; after the user groups' configuration, unless clearing, the consent
// and the platform services; after the design tables the festivals and, unless clearing, the store.
// Each takes that place once it exists, since later steps read what earlier ones set up.
void SceneLoading::Sdk() {
    NativePlatform::Helper::Init(&sdk::PlayerActivity::GetCountryZipCode);
    UserLabelInitialized::LoadConfig(UserLabelManager::Instance());
    UserLabelInitialized::Initialized(UserLabelManager::Instance());
    DataCfg::Init();
    // A new player goes straight into the first levels, so the tasks count from the first fuse on,
    // not only once the home page has shown their entrance.
    achievements::AchiveMgr::I().Listen();
    // A bundle bought late, after a restart, still climbs the offer's ladder.
    ice_breaking::PropIceBreakingGiftManager::I().Listen();
    ads::SdkStart(_isClearAccount);
    festival::FestivalMgr::I().Initialize();
    // After every time sync the store's promotion checks for a new period.
    ServerDateTimeMgr::I().onSynced =
        Unowned([] { Global::pStores().storeMultipleCtrl.JudgeIsNewActivity(); });
    if (!_isClearAccount) Global::pStores().Init();
}

// The card album builds its indexes from the design tables loaded just before; the baking
// competition starts here once it exists.
void SceneLoading::Activity() {
    cards::CardSystemManager::I().InitData();
}

void SceneLoading::Audio() {
    if (AudioMgr* audio = AudioMgr::I()) audio->Init();
    ads::AdvertisingMgr::I().Init();
}

void SceneLoading::Mail() {
    mail::MailMgr::I().Init();
}

void SceneLoading::LogStep() {
    ads::LogStart();
}

void SceneLoading::Word() {
    if (const auto text = LoadMgr::LoadText("WordsBlock", ".txt"))
        TextFilterCenter::Default().LoadKeyWords(ReadWordList(*text));
}

// A player who never finished a level goes straight into the first one, through the black fade.
void SceneLoading::JumpScene_() {
    const bool firstLevel = DB::User->Maxlv.Get() == 0;
    const char* scene = firstLevel ? kPlayScene : kHomeScene;
    if (!Assets::Get().Locate(std::string("_SceneTemplates/") + scene + ".xml")) {
        Logs::Common().Info("The boot stays on the loading screen until {0} exists", scene);
        return;
    }
    if (firstLevel) {
        BlackCutDialog::EnterGame(Unowned(&AfterJump), kOrdinaryLevel, -1, -1);
    } else {
        SceneMgr::LoadScene(kHomeScene, {}, Unowned(&AfterJump));
    }
}

}  // namespace zindora::boot
