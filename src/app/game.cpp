#include "app/game.h"

#include "app/analytics_wiring.h"
#include "engine/scene/template_library.h"
#include "engine/ui/ui_canvas.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/language/language_manager.h"
#include "framework/scenes/init_manager.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/singletons/g_singleton.h"
#include "game/account/sdk_login.h"
#include "game/ads/advertising_mgr.h"
#include "game/ads/sdk_start.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/play/level_data.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/sdk/native_invoke.h"
#include "standins/ads/ads_standin.h"
#include "standins/billing/billing_standin.h"
#include "standins/native/desktop_platform.h"
#include "standins/native/focus_hold.h"
#include "standins/sign_in/sign_in_sheet.h"

namespace zindora::app {

Game::Game(const Setup& setup)
    : _engine(setup.engine),
      _canvas(setup.width, setup.height),
      _renderer(setup.width, setup.height),
      _textures(_renderer),
      _ui(_textures, ZINDORA_PACKAGE_ROOT),
      _world3d(_engine.Physics(), _engine.Tree(), _engine.beforePhysicsStep, _canvas) {
    _world3d.Resources().Attach(_renderer);
    _engine.inputPhase.Add({this, &Game::HandleInput});
    // After the bodies' own late work, so that layouts see where the tweens left things.
    _engine.Tree().latePhase.Add({this, &Game::LayOut});
    // A desktop has no platform accounts: the simulated sheet stands in for their sign-in.
    account::SdkLogin::SetActivity(&standins::SignInSheet::Activity);
    // Nor the phone's ads, billing and analytics: a simulated ad network, simulated purchases and a
    // file of analytics lines.
    sdk::NativeInvoke::SetPlatform(std::make_shared<standins::DesktopPlatform>(setup.engine.dataDir));
    WireDataAnalytics();
    InitManager::unfocusBackPlay = [](bool pause) { ads::AdvertisingMgr::I().UnfocusBackPlay(pause); };
    // The black fade into a level sets the level while the screen is black.
    BlackCutDialog::SetLevelSetter([](int levelType, int groupId, int level) {
        LevelMgr::SetLevelData(static_cast<LevelType>(levelType), groupId, level);
    });
    if (!setup.firstScene.empty())
        _engine.Tree().Templates().Instantiate(setup.firstScene, _engine.Tree().Root());
}

Game::~Game() {
    Quit();
}

void Game::Quit() {
    _engine.Quit();
    // The process may start another game (the drive tool's restart): nothing of this one stays.
    GSingletons::ReleaseAll();
    ads::ResetAdsAndAnalytics();
    if (store::IAPManager::Exists()) store::IAPManager::I().Destroy();
    if (store::StoresMgr::Exists()) store::StoresMgr::I().Destroy();
    if (gifts::GiftDataMgr::Exists()) gifts::GiftDataMgr::I().Destroy();
    standins::AdsStandin::Reset();
    standins::BillingStandin::Reset();
    standins::FocusHold::Reset();
    SceneMgr::Reset();
    LanguageManager::Destroy();
}

void Game::HandleInput() {
    _ui.HandleInput(_engine.Touches(), &_engine.Typing());
}

void Game::LayOut() {
    _ui.LateUpdate();
}

const zindora::Frame& Game::Collect() {
    _world3d.Collect();
    _frame.Clear();
    const Camera camera = Camera::Fitting(_canvas);
    bool boardDrawn = false;
    for (const auto& layer : _ui.Collect()) {
        _frame.AddUi(layer->list, camera);
        if (!boardDrawn) {
            _world3d.AddTo(_frame, CameraStage::Board);
            boardDrawn = true;
        }
    }
    if (!boardDrawn) _world3d.AddTo(_frame, CameraStage::Board);
    _world3d.AddTo(_frame, CameraStage::OverDialogs);
    return _frame;
}

void Game::Draw() {
    _renderer.Draw(Collect());
}

void Game::Resize(int width, int height) {
    if (width == _renderer.Width() && height == _renderer.Height()) return;
    _renderer.Resize(width, height);
    _canvas = Canvas(width, height);
    _world3d.SetScreen(_canvas);
}

std::vector<std::string> BuiltInAssetFolders() {
    return {ZINDORA_BUILT_ASSETS, ZINDORA_SOURCE_ASSETS};
}

}  // namespace zindora::app
