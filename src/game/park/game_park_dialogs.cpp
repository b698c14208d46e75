/*
 * Puts up the dialogs around a mini-game: the guide at its first play, then the win or the loss.
 * Each `Create` adds the dialog to the top node and `Start` fills its texts. The win dialog pays
 * the score in `Start`; after that Home and Next reach `GoHome` through an interstitial, while a
 * watched advert goes through `AdAnswered` and the landings in `StarArrived`. `_leaving` lets only
 * one of these ways through. The loss dialog shares `GoHome`.
 */
#include "game/park/game_park_dialogs.h"

#include <string>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/ads/ad_places.h"
#include "game/ads/global_ads.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/park/game_park_tickets_rules.h"
#include "game/play/left_right_move_ads_ctl.h"
#include "game/popups/eject_mgr.h"
#include "game/popups/function_type.h"
#include "game/rewards/rewarded_video.h"

namespace zindora::park {

ZINDORA_COMPONENT(GameParkGuideDialog);
ZINDORA_COMPONENT(GameParkVictoryDialog);
ZINDORA_COMPONENT(GameParkFailureDialog);

void GameParkGuideDialog::Declare(Declaration<GameParkGuideDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("icon", &GameParkGuideDialog::icon);
    declare.Field("titleTex", &GameParkGuideDialog::titleTex);
    declare.Field("descTex", &GameParkGuideDialog::descTex);
    declare.Field("playBtn", &GameParkGuideDialog::playBtn);
    declare.Handler("ClickPlay", &GameParkGuideDialog::ClickPlay);
}

GameParkGuideDialog* GameParkGuideDialog::Create(GameParkType type) {
    if (!GameParkTicketsRules::TakeFirstPlay(type)) return nullptr;
    auto& dialog = SceneMgr::AddTopNode<GameParkGuideDialog>(kTemplate);
    const std::string name(EnumName(type));
    if (dialog.icon) dialog.icon->SetSprite(Format("GuideIcon/{0}", name));
    // The keys stay with the labels, so that a change of language shows this game's texts too.
    for (const auto& [label, key] : {std::pair{dialog.titleTex, Format("ParkGame{0}", name)},
                                     std::pair{dialog.descTex, Format("ParkGame{0}_Desc", name)}}) {
        if (!label) continue;
        LanguageExtend::SetLBaseKey(*label, key);
        LanguageExtend::SetLKey(*label, key);
    }
    return &dialog;
}

void GameParkGuideDialog::Start() {
    DialogBase::Start();
    Open_();
}

void GameParkGuideDialog::ClickPlay() {
    if (playBtn) playBtn->SetInteractable(false);
    Close_();
}

void GameParkVictoryDialog::Declare(Declaration<GameParkVictoryDialog>& declare) {
    declare.Inherit<VictoryBase>();
    declare.Field("ttScore", &GameParkVictoryDialog::ttScore);
    declare.Field("adsCrl", &GameParkVictoryDialog::adsCrl);
    declare.Field("adMultipleTex", &GameParkVictoryDialog::adMultipleTex);
    declare.Field("spStar", &GameParkVictoryDialog::spStar);
    declare.Field("_pDialog", &GameParkVictoryDialog::_pDialog);
    declare.Field("homeBtn", &GameParkVictoryDialog::homeBtn);
    declare.Field("nextBtn", &GameParkVictoryDialog::nextBtn);
    declare.Field("adBtn", &GameParkVictoryDialog::adBtn);
    declare.Handler("ClickHome", &GameParkVictoryDialog::ClickHome);
    declare.Handler("ClickNext", &GameParkVictoryDialog::ClickNext);
    declare.Handler("ClickAdv", &GameParkVictoryDialog::ClickAdv);
}

GameParkVictoryDialog& GameParkVictoryDialog::Create(int score) {
    auto& dialog = SceneMgr::AddTopNode<GameParkVictoryDialog>(kTemplate);
    // `Start` pays and shows this value, so it has to be set before `Start` runs.
    dialog._nScore = score;
    return dialog;
}

void GameParkVictoryDialog::Start() {
    VictoryBase::Start();
    if (ttScore) ttScore->SetText("+" + std::to_string(_nScore));
    // The plain score is paid here, before any button is pressed, so leaving early loses nothing
    // and `AdAnswered` has to add only the difference.
    ModifySumStar(_nScore);
    _shown = _nScore;
    if (adsCrl) {
        // A multiplier of 0 or less is ignored, and the default of 2 stays.
        _adMultiple = adsCrl->Current() > 0 ? adsCrl->Current() : _adMultiple;
        adsCrl->cback = {this, &GameParkVictoryDialog::SetMultiple};
    }
    SetMultiple(_adMultiple);
}

void GameParkVictoryDialog::SetMultiple(int value) {
    _adMultiple = value;
    if (adMultipleTex) adMultipleTex->SetText(Format("X{0}", value));
}

void GameParkVictoryDialog::HoldButtons() {
    for (const Ref<MButton>& button : {homeBtn, nextBtn, adBtn}) {
        if (button) button->SetInteractable(false);
    }
}

void GameParkVictoryDialog::ClickHome() {
    // `exchange` sets the flag and returns its old value, so only the first press of Home or Next
    // gets past this line.
    if (std::exchange(_leaving, true)) return;
    HoldButtons();
    Global::ShowLvInterstitial({this, [this](const std::string&) { Leave(false); }},
                               INTER_PLACE::AdInterstitial);
}

void GameParkVictoryDialog::ClickNext() {
    if (std::exchange(_leaving, true)) return;
    HoldButtons();
    Global::ShowLvInterstitial({this, [this](const std::string&) { Leave(true); }},
                               INTER_PLACE::AdInterstitial);
}

void GameParkVictoryDialog::ClickAdv() {
    // `_leaving` is tested but not set: the advert may not be watched to the end, and Home and
    // Next must still work then.
    if (_leaving || _starsToLand > 0) return;
    // `AdAnswered` multiplies by whatever `SetMultiple` stored last, so the arrow is stopped
    // before the advert is shown.
    if (adsCrl) adsCrl->SetStop();
    rewards::RewardedVideo::Show(REWARD_PLACE::AdStarDouble, {this, &GameParkVictoryDialog::AdAnswered});
}

void GameParkVictoryDialog::AdAnswered(std::string result) {
    // The state is tested again because it may have changed since the click: Home or Next may have
    // been pressed, or an earlier answer may already have paid.
    if (result != rewards::RewardedVideo::kWatched || !ttScore || _leaving || _starsToLand > 0) return;
    // From here the stars are owed: a second advert or an early way home would pay or leave twice.
    _leaving = true;
    HoldButtons();
    // With a score of 40 and a multiplier of 3, `Start` has paid 40 and this adds 80, which makes
    // 120.
    const int extra = _nScore * (_adMultiple - 1);
    ModifySumStar(extra);
    int count = 0;
    VictoryControl::SplitStars(extra, count, _share);
    // Set before the flyers are made, since `StarArrived` ignores any landing while this is 0.
    _starsToLand = count;
    const Vec3 from = adBtn ? adBtn->GetNode().Position() : Vec3{};
    Node* target = ttScore->GetNode().Parent();
    const Vec3 to = target != nullptr ? target->Position() : ttScore->GetNode().Position();
    const Vec3 control{(from.x + to.x) / 2, to.y, 0};
    for (const BezierInfo& info :
         TweenMgr::BezierFlyerH(spStar, Vec3(0.6f), from, control, to, count, Vec2(-100, 100), 1.0f, 0.01f,
                                {this, &GameParkVictoryDialog::StarArrived})) {
        // Kept so that `Destroyed` can remove the stars still in the air with the dialog.
        _flyStars.push_back(info.Target);
    }
}

void GameParkVictoryDialog::StarArrived() {
    if (_starsToLand <= 0) return;
    --_starsToLand;
    _shown += _share;
    // Equal shares need not add up to the extra stars. If 80 were carried by 12 flyers of 6 each,
    // a score of 40 would end at 112, so the last landing sets the exact total of 120.
    if (_starsToLand == 0) _shown = _nScore * _adMultiple;
    if (ttScore) ttScore->SetText(std::to_string(_shown));
    if (_starsToLand == 0) Leave(true);
}

void GameParkVictoryDialog::Leave(bool openHub) {
    GoHome(*this, openHub);
}

// Takes any `DialogBase`, so that the loss dialog can leave the same way.
void GameParkVictoryDialog::GoHome(DialogBase& dialog, bool openHub) {
    dialog.Close_();
    // The callbacks have no owner and capture only `openHub` by value: the dialog is already
    // closing and may be gone when they run.
    BlackCutDialog::Show(Unowned([openHub] {
        if (AudioMgr* audio = AudioMgr::I()) audio->ResumeMusic();
        gifts::GiftDataMgr::ins().isShowPopGift = true;
        if (openHub) {
            // Stored before `LoadScene`, so that the home scene finds the request when it comes
            // up.
            SceneMgr::SetData(std::string(popups::EjectMgr::kOpenPrefix) +
                              std::string(EnumName(FunctionType::GamePark)));
        }
        SceneMgr::LoadScene("MainScene", kEnteredFrom, Unowned([] { BlackCutDialog::Hide(); }));
    }));
}

void GameParkVictoryDialog::Destroyed() {
    VictoryBase::Destroyed();
    for (const Ref<Node>& star : _flyStars) {
        if (Node* node = star.Get()) node->Destroy();
    }
    _flyStars.clear();
}

void GameParkFailureDialog::Declare(Declaration<GameParkFailureDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("goldTxt", &GameParkFailureDialog::goldTxt);
    declare.Field("okBtn", &GameParkFailureDialog::okBtn);
    declare.Handler("ClickOk", &GameParkFailureDialog::ClickOk);
}

GameParkFailureDialog& GameParkFailureDialog::Create() {
    return SceneMgr::AddTopNode<GameParkFailureDialog>(kTemplate);
}

void GameParkFailureDialog::Start() {
    DialogBase::Start();
    Open_();
    if (goldTxt) goldTxt->SetText("+0");
}

void GameParkFailureDialog::ClickOk() {
    if (okBtn) {
        // The button's own state is the latch here: a second press finds it disabled and asks for
        // no second interstitial.
        if (!okBtn->Interactable()) return;
        okBtn->SetInteractable(false);
    }
    // The box is closed by the way home, which shows the interstitial's answer first.
    Global::ShowLvInterstitial(
        {this, [this](const std::string&) { GameParkVictoryDialog::GoHome(*this, false); }},
        INTER_PLACE::AdInterstitial);
}

}  // namespace zindora::park
