/*
 * Takes a won level from crediting the win to leaving for the next level or home. Start does the
 * bookkeeping and moves the player's level on; SetBgHeight opens the panel, and
 * CreateFunctionQueue lines up the activity steps with the buttons as the last one, so the exits
 * stay hidden until the queue gets there. Next, home and the star double then compete for one
 * exit, and the _leaving flag lets only the first through. GamePause is raised in Created and
 * lowered behind the black cut under the same tag, so a new way out has to lower it too.
 */
#include "game/play/victory_control.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/gift_stalls.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/extend/mmath.h"
#include "framework/language/count_text.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/ads/global_ads.h"
#include "game/competitions/star_ranking_activity_mgr.h"
#include "game/competitions/treasure_hunt_activity_mgr.h"
#include "game/competitions/victories_activity_mgr.h"
#include "game/festival/festival_mgr.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/ice_breaking/prop_ice_breaking_gift_manager.h"
#include "game/medals/medal_mgr.h"
#include "game/park/game_park_banner.h"
#include "game/passes/road_to_riches_dialog.h"
#include "game/passes/road_to_riches_mgr.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/play/activity_in_result.h"
#include "game/play/booster_mgr.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/left_right_move_ads_ctl.h"
#include "game/play/level_data.h"
#include "game/play/result_banners.h"
#include "game/rewards/rewarded_video.h"
#include "services/analytics/log_event.h"

namespace zindora {
namespace {

constexpr std::string_view kPauseTag = "Victory";
constexpr float kPanelWithAd = 880.0f;
constexpr float kPanelWithoutAd = 800.0f;
/// From this level number on (`Curlv` above 4) the star double is offered.
constexpr int kStarDoubleFromCurlv = 5;
constexpr float kActivitySeconds = 1.0f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kSlideWidth = -550.0f;
constexpr int kStarsPerFlyer = 20;
constexpr int kMaxFlyers = 50;
constexpr std::string_view kStarSprite = "Festival/Common/Ordinary/VictoryStar";

}  // namespace

ZINDORA_COMPONENT(VictoryBase);
ZINDORA_COMPONENT(VictoryControl);

void VictoryBase::Declare(Declaration<VictoryBase>& declare) {
    declare.Inherit<DialogBase>();
}

// A doubled win passes here twice: Start credits the base stars and AdAnswered only the extra
// ones, so the two calls together make the total on the label. The sum is raised before the medal
// check.
void VictoryBase::ModifySumStar(int count) {
    auto& user = *DB::User;
    user.SumStar = user.SumStar + count;
    medals::MedalMgr::I().CheckUpMedal();
    DB::Chest->AddStar(count, false);
    DB::Bag->Modify(PropID::Star, count, true, "Victory");
    user.AddMonthIssueSumStar(count);
    competitions::StarRankingActivityMgr::I().SetStarNum(count, false);
}

void VictoryControl::Declare(Declaration<VictoryControl>& declare) {
    declare.Inherit<VictoryBase>();
    declare.Field("adBtn", &VictoryControl::adBtn);
    declare.Field("hasBgNextBtn", &VictoryControl::hasBgNextBtn);
    declare.Field("noBgNextBtn", &VictoryControl::noBgNextBtn);
    declare.Field("homeBtn", &VictoryControl::homeBtn);
    declare.Field("LeftRightMoveAdsObj", &VictoryControl::LeftRightMoveAdsObj);
    declare.Field("tfWinEff", &VictoryControl::tfWinEff);
    declare.Field("starTex", &VictoryControl::starTex);
    declare.Field("spStar", &VictoryControl::spStar);
    declare.Field("adMultipleTex", &VictoryControl::adMultipleTex);
    declare.Field("btnResurgenceObj", &VictoryControl::btnResurgenceObj);
    declare.Field("adsCrl", &VictoryControl::adsCrl);
    declare.Field("activityRoot", &VictoryControl::activityRoot);
    declare.Field("activityNode2", &VictoryControl::activityNode2);
    declare.Field("activityNode3", &VictoryControl::activityNode3);
    declare.Field("pRoadToRichesDialog", &VictoryControl::pRoadToRichesDialog);
    declare.Field("panelRect", &VictoryControl::panelRect);
    declare.Field("pNoAds", &VictoryControl::pNoAds);
    declare.Field("giftBannerParent", &VictoryControl::giftBannerParent);
    declare.Handler("ClickBtnNext", &VictoryControl::ClickBtnNext);
    declare.Handler("ClickHome", &VictoryControl::ClickHome);
    declare.Handler("ClickAdBtn", &VictoryControl::ClickAdBtn);
}

// One flyer stands for 20 extra stars: 90 gives 4 flyers of 22, 10 gives one of 10, and 1200 would
// give 60 but is held to 50 of 24. The lower bound of 1 also keeps the division below from
// dividing by zero when extra is 0. Integer division drops the remainder, 2 of the 90 here, and
// StarArrived makes it up with the last star.
void VictoryControl::SplitStars(int extra, int& count, int& each) {
    count = std::clamp(extra / kStarsPerFlyer, 1, kMaxFlyers);
    each = extra / count;
}

void VictoryControl::Created() {
    VictoryBase::Created();
    DispatcherMgr::Emit("GamePause", true, std::string(kPauseTag));
    _instance = this;
    if (adsCrl) adsCrl->cback = {this, &VictoryControl::SetMultiple};
    pLinearTriggerOne = LinearTriggerOne();
    // The buttons stay hidden until ShowButtonState, the last step of the queue, brings back those
    // that fit.
    for (const Ref<MButton>& button : {adBtn, hasBgNextBtn, noBgNextBtn, homeBtn}) {
        if (button) button->GetNode().SetActive(false);
    }
    if (LeftRightMoveAdsObj) LeftRightMoveAdsObj->SetActive(false);
    if (tfWinEff) tfWinEff->SetActive(false);
}

// Reached through the cback set in Created. The value is stored as well as shown, because
// AdAnswered multiplies with it once the ad has ended; until the first call it is 2.
void VictoryControl::SetMultiple(int value) {
    _adMultiple = value;
    if (adMultipleTex) adMultipleTex->SetText(Format("X{0}", value));
}

void VictoryControl::Start() {
    isPlayRewardAd = false;
    auto& user = *DB::User;
    const LevelData* level = LevelMgr::Data.get();
    const ElementsMgr* elements = ElementsMgr::I();
    // Both pointers may be null here: a missing level is logged as Ordinary and missing elements
    // as zero counts.
    LogEvent::Level_Victory(static_cast<int>(level != nullptr ? level->Type : LevelType::Ordinary),
                            elements != nullptr ? elements->Data().TotalNumber : 0,
                            elements != nullptr ? elements->Data().RemainingNumber : 0);
    // Logged before Curlv moves on further down, so a win at Curlv 4 is logged as 5.
    LogEvent::AF_LevelWin(user.Curlv + 1);
    DB::Track->ConsecutiveVictory = DB::Track->ConsecutiveVictory + 1;
    if (AudioMgr* audio = AudioMgr::I()) {
        audio->PauseMusic();
        audio->PlaySound("victory");
    }
    _starNum = 0;
    // Only a win on the player's furthest level earns anything. Replaying level 3 with Maxlv at 7
    // skips this block, leaves _starNum at 0 and shows "+0", which also keeps stars and scores
    // from being credited twice for one level.
    if (user.Curlv == user.Maxlv) {
        user.Maxlv = user.Maxlv + 1;
        ice_breaking::PropIceBreakingGiftManager::I().AddPassLevelCount(1);
        _starNum = user.SumStarLevel;
        ModifySumStar(_starNum);
        BoosterMgr::I().SetGear(1, false);
        user.AddMonthIssueLevel(1);
        competitions::VictoriesActivityMgr::I().SetData(true);
        passes::RoyalPassActivityMgr::I().SetScore(1);
        passes::ShortBattlePassMgr::I().SetScore(1);
        competitions::TreasureHuntActivityMgr::I().SetScore(elements != nullptr ? elements->Data().TotalNumber
                                                                                : 0);
        // Compared after Maxlv has been raised, and for equality, so the road is set up by the win
        // that reaches the unlock level and not again by later ones.
        if (user.Maxlv == cf_const::RoadToRichesUnlockLv) passes::RoadToRichesMgr::I().Initialized();
    }
    _shownStars = _starNum;
    if (starTex) starTex->SetText("+" + CountText(_starNum));
    // Runs for replays too: with Maxlv at 7, a replayed level 3 leads on to 7 and not to 4.
    // Everything below, and the later steps that read Curlv, see the level to be played next.
    user.Curlv = user.Maxlv.Get();
    if (level != nullptr) level->Difficulty.Victory();
    user.BombModelProbability = user.BombModelProbability + 5;
    // Curlv is already the next level here, so 1 means that the very first level, Curlv 0, has
    // just been won.
    if (user.Curlv == 1 && btnResurgenceObj) btnResurgenceObj->SetActive(false);
}

void VictoryControl::SetBgHeight(bool isShowAd) {
    // A second call changes nothing, so the first caller's isShowAd decides the height.
    if (std::exchange(_opened, true)) return;
    // The same limit as kStarDoubleFromCurlv, written as above 4: at Curlv 5 with an ad the panel
    // is 880 high, at 4 it is 800. ShowButtonState picks the buttons by that constant, so the two
    // have to change together or the ad row and the panel no longer match.
    const bool ad = DB::User->Curlv > 4 && isShowAd;
    if (panelRect) panelRect->SetHeight(ad ? kPanelWithAd : kPanelWithoutAd);
    if (tfWinEff) tfWinEff->SetActive(true);
    Open_();
}

void VictoryControl::CreateFunctionQueue(bool isShowAd) {
    // Guards against a second set of steps, which would slide the strip too far and show the
    // buttons twice.
    if (std::exchange(_queued, true)) return;
    ActivityInResultMgr* activity = ActivityInResultMgr::I();
    if (activity != nullptr) activity->Initialized();
    if (activity != nullptr && activity->bIsShow) {
        // This step moves the queue on by itself: the slide takes 0.4 seconds, and NextFunction
        // follows 1 second after the step began, which leaves the page standing for a moment.
        pLinearTriggerOne.Push({this, [this] {
                                    Slide();
                                    _delay = MotionModuleExtend::DelayCall(
                                        *this, kActivitySeconds, {this, &VictoryControl::NextFunction});
                                }});
    } else if (activityNode3) {
        activityNode3->SetActive(false);
    }
    const bool activityShown = activity != nullptr && activity->bIsShow;
    if (passes::RoadToRichesMgr::I().EndTime() && activityNode2 && pRoadToRichesDialog) {
        // Shown now, so that the road has drawn itself before its step slides it in; without the
        // activities' page it takes that page's place.
        activityNode2->SetActive(true);
        if (!activityShown) {
            if (auto* road = activityNode2->GetComponent<UiRect>()) {
                Vec2 at = road->AnchoredPosition();
                // The first slide takes activityRoot to -550, so the road's page waits at 550 and
                // the two offsets cancel out. With the activities' page present the road is slid
                // in by the second step instead, at -1100, and keeps its own place.
                at.x = -kSlideWidth;
                road->SetAnchoredPosition(at);
            }
        }
        // Unlike the activity step, this one sets no timer for NextFunction; the hand-over is left
        // to the road's dialog.
        pLinearTriggerOne.Push({this, [this] {
                                    Slide();
                                    if (pRoadToRichesDialog) pRoadToRichesDialog->LevelUp();
                                }});
    } else if (activityNode2) {
        activityNode2->SetActive(false);
    }
    // Pushed last and without a condition, so the buttons come even when neither page is shown.
    // isShowAd is copied into the step, because this call has returned by the time it runs.
    pLinearTriggerOne.Push({this, [this, isShowAd] { ShowButtonState(isShowAd); }});
}

void VictoryControl::NextFunction() {
    pLinearTriggerOne.Next();
}

void VictoryControl::Slide() {
    ++nMoveAnimCount;
    // The target is worked out from the step count and not from the current position, so cutting a
    // running slide short cannot make the strip drift: step 1 ends at -550 and step 2 at -1100.
    _moveTw.Kill();
    if (!activityRoot) return;
    auto* rect = activityRoot->GetComponent<UiRect>();
    if (rect == nullptr) return;
    Vec2 to = rect->AnchoredPosition();
    to.x = static_cast<float>(nMoveAnimCount) * kSlideWidth;
    _moveTw = UiTweens::MoveAnchored(*this, *rect, to, kSlideSeconds);
}

void VictoryControl::ShowButtonState(bool isShowAd) {
    if (homeBtn) homeBtn->GetNode().SetActive(true);
    // Without an ad to offer, or below Curlv 5, the player gets the next button with a background.
    // Otherwise the star double, its swinging arrow and the next button without a background
    // appear together. Home is shown in both cases.
    const bool plain = !isShowAd || DB::User->Curlv < kStarDoubleFromCurlv;
    if (hasBgNextBtn) hasBgNextBtn->GetNode().SetActive(plain);
    if (adBtn) adBtn->GetNode().SetActive(!plain);
    if (LeftRightMoveAdsObj) LeftRightMoveAdsObj->SetActive(!plain);
    if (noBgNextBtn) noBgNextBtn->GetNode().SetActive(!plain);
    // The mini-games' and the win streak's banners come first once those features are open.
    ShowBanner();
}

void VictoryControl::ShowBanner() {
    // The return comes only once the banner has really been loaded; if loading fails, the gift
    // pack and the ad removal still get their chance.
    if (park::GameParkBanner::JudgeShow() && giftBannerParent &&
        LoadMgr::LoadRes(park::GameParkBanner::kTemplate, *giftBannerParent) != nullptr)
        return;
    const bool noAds = pNoAds && pNoAds->JudgeShow();
    const std::optional<cfbt_Stores> gift = BannerGift();
    bool showGift = gift.has_value();
    // The draw is needed only when both offers could show. With a weight of 4, the draws 1 to 3
    // pick the gift pack and 4 to 10 the ad removal.
    if (gift && noAds) {
        // Draws 1 to 10: those below the weight go to the gift pack.
        showGift = MMath::Random(1, 11) < cf_const::noAdBannerAndGiftBannerWeight;
    }
    if (showGift && giftBannerParent) {
        const std::string path =
            Format(GiftBanner::kTemplate, festival::FestivalMgr::GetCurrentFestivalType());
        if (Node* banner = LoadMgr::LoadRes(path, *giftBannerParent)) {
            if (auto* strip = banner->GetComponent<GiftBanner>()) strip->Show(*gift);
        }
    } else if (noAds) {
        pNoAds->Show();
    }
}

std::optional<cfbt_Stores> VictoryControl::BannerGift() {
    // With an unlock level of 10, Maxlv 9 gives 10 and still shows nothing; Maxlv 10 is the first
    // to pass.
    if (DB::User->Maxlv + 1 <= cf_const::giftBannerUnlockLv || !gifts::GiftDataMgr::PaymentReady())
        return std::nullopt;
    const std::optional<cfbt_Gift> gift = gifts::GiftDataMgr::ins().GetShowGiftInMainScene();
    // The banner shows one store row, so a gift with several rows, or with none, is left out.
    if (!gift || gifts::GiftDataMgr::StoreIndexes(*gift).size() != 1) return std::nullopt;
    if (!DB::GiftStalls->GetGiftDataById(gift->id)) return std::nullopt;
    return gifts::GiftDataMgr::GetStoreCfg(*gift);
}

void VictoryControl::ClickBtnNext() {
    // Taken before anything else, so a double tap, or a tap on home during the ad, cannot start a
    // second exit.
    if (std::exchange(_leaving, true)) return;
    // With this setting on, a rewarded ad watched earlier no longer spares the player the
    // interstitial below.
    if (cf_const::watchRewardedVideoNotOutNextInterstitial) isPlayRewardAd = false;
    // A watched star double, the level after the rate prompt and the coin reward's own offer
    // each stand in for the interstitial.
    // The main battle pass waiting to show its dialog, or the win streak's dialog asking to pop up,
    // takes the player home to it. A pass that is not open has no dialog to show.
    const auto& pass = passes::RoyalPassActivityMgr::I();
    if (pass.JudgeOpen() &&
        pass.JudgeHasState(passes::RoyalPassActivityMgr::RoyalPass_ActivityState::ActivityDialog)) {
        // EjectMgr::Refresh compares this text with "Open" plus the feature's name in
        // FunctionType, so it has to match the enum name RoyalPass exactly. The same holds for
        // Victories below.
        SceneMgr::SetData("OpenRoyalPass");
        GoHome(false);
        return;
    }
    if (const int eject = competitions::VictoriesActivityMgr::I().JudgeAutoEject();
        eject == 2 || eject == 3) {
        SceneMgr::SetData("OpenVictories");
        GoHome(true);
        return;
    }
    const int curlv = DB::User->Curlv;
    if (isPlayRewardAd || curlv == cf_const::unlockRateUsLv + 1 || cf_const::IsOpenVictoryReward) {
        NextLevel();
        return;
    }
    // The level starts only when the interstitial answers, so the buttons are locked for the wait.
    HoldButtons();
    Global::ShowNextInterstitial({this, [this](const std::string&) { NextLevel(); }}, curlv,
                                 INTER_PLACE::AdInterstitial);
}

// The exit after a star double. It goes straight to the next level, without the interstitial and
// the dialog checks of ClickBtnNext, but still claims _leaving so that no other exit can follow.
void VictoryControl::StartNextLevel() {
    if (std::exchange(_leaving, true)) return;
    NextLevel();
}

// Nothing in this class makes the buttons interactable again, so call it only when the dialog is
// certain to be left.
void VictoryControl::HoldButtons() {
    for (const Ref<MButton>& button : {adBtn, hasBgNextBtn, noBgNextBtn, homeBtn}) {
        if (button) button->SetInteractable(false);
    }
}

void VictoryControl::NextLevel() {
    HoldButtons();
    Close_();
    LogEvent::TimeLogEvent();
    // Without sound the next level still starts; only the play scene's going leaves nothing to start.
    if (GameMgr::I() == nullptr) return;
    // The callback captures nothing from this dialog, which has already been told to close, and
    // looks the managers up again when it runs. The level data is set before Init, which starts
    // the play scene on it.
    BlackCutDialog::Show(Unowned([] {
        if (AudioMgr* audio = AudioMgr::I()) audio->ResumeMusic();
        DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
        LevelMgr::SetLevelData(LevelType::Ordinary, -1, -1);
        if (GameMgr* game = GameMgr::I()) game->Init(false);
    }));
}

void VictoryControl::ClickHome() {
    if (std::exchange(_leaving, true)) return;
    if (homeBtn) homeBtn->SetInteractable(false);
    GoHome(true);
}

void VictoryControl::GoHome(bool isShowInter) {
    // The coin reward has already offered an interstitial of its own before this dialog, so none
    // is added on the way home while it is turned on.
    if (!isShowInter || cf_const::IsOpenVictoryReward) {
        LeaveForHome();
        return;
    }
    HoldButtons();
    Global::ShowLvInterstitial({this, [this](const std::string&) { LeaveForHome(); }},
                               INTER_PLACE::AdInterstitial);
}

void VictoryControl::LeaveForHome() {
    Close_();
    BlackCutDialog::Show(Unowned([] {
        if (AudioMgr* audio = AudioMgr::I()) audio->ResumeMusic();
        DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
        gifts::GiftDataMgr::ins().isShowPopGift = true;
        // The black cut is hidden from the load's own callback, so it covers the change of scene.
        SceneMgr::LoadScene("MainScene", "GameScene", Unowned([] { BlackCutDialog::Hide(); }));
    }));
}

void VictoryControl::ClickAdBtn() {
    // The flag is only read here and not claimed: an ad that is not watched to the end must leave
    // next and home usable.
    if (_leaving) return;
    // The arrow is stopped before the ad, since AdAnswered reads the multiplier only when the ad
    // is over.
    if (adsCrl) adsCrl->SetStop();
    rewards::RewardedVideo::Show(REWARD_PLACE::AdStarDouble, {this, &VictoryControl::AdAnswered});
}

void VictoryControl::AdAnswered(std::string result) {
    // Only a fully watched ad pays. A missing starTex would leave the stars without a target, and
    // the last two checks turn away an answer that comes after an exit was chosen or while stars
    // are still flying.
    if (result != rewards::RewardedVideo::kWatched || !starTex || _leaving || _starsToLand > 0) return;
    for (const Ref<MButton>& button : {adBtn, hasBgNextBtn, noBgNextBtn, homeBtn}) {
        if (button) button->SetInteractable(false);
    }
    isPlayRewardAd = true;
    // The base stars were credited in Start, so only the rest is added: 45 stars at X3 bring 90
    // more.
    const int extra = _starNum * (_adMultiple - 1);
    ModifySumStar(extra);
    if (spStar) spStar->SetSprite(kStarSprite);
    int count = 0;
    SplitStars(extra, count, _starShare);
    // Set before the stars are launched, because StarArrived ignores landings while it is 0.
    _starsToLand = count;
    const Vec3 from = adBtn ? adBtn->GetNode().Position() : Vec3{};
    const Vec3 to = starTex->GetNode().Position();
    // The control point lies halfway across at the target's height, which bends the path into an
    // arc.
    const Vec3 control{(from.x + to.x) / 2, to.y, 0};
    for (const BezierInfo& info :
         TweenMgr::BezierFlyerH("Icons/star", Vec3(0.6f), from, control, to, count, Vec2(-100, 100), 1.0f,
                                0.01f, {this, &VictoryControl::StarArrived})) {
        _flyStars.push_back(info.Target);
    }
}

void VictoryControl::StarArrived() {
    if (_starsToLand <= 0) return;
    --_starsToLand;
    _shownStars += _starShare;
    // The last star sets the exact total in place of adding its share. With 45 stars at X3 the
    // label runs 67, 89, 111 and then 135, where four shares of 22 would end at 133.
    if (_starsToLand == 0) _shownStars = _starNum * _adMultiple;
    if (starTex) starTex->SetText("+" + CountText(_shownStars));
    if (_starsToLand == 0) StartNextLevel();
}

void VictoryControl::Destroyed() {
    VictoryBase::Destroyed();
    // A newer dialog may already have registered itself in Created, so only its own entry is
    // cleared.
    if (_instance.Get() == this) _instance = nullptr;
    // The queued steps and the delayed call hold a pointer to this dialog and must not run after
    // it has gone.
    pLinearTriggerOne.Clear();
    _moveTw.Kill();
    _delay.Kill();
    // Stars still in the air are taken down with the dialog; those that are already gone give null
    // and are skipped.
    for (const Ref<Node>& star : _flyStars) {
        if (Node* node = star.Get()) node->Destroy();
    }
    _flyStars.clear();
}

}  // namespace zindora
