/*
 * Counts fuses that follow one another, runs the bar that limits the chain, and sends stars to the
 * chest. Combo raises the count and sets _starNumber; FlyStart then sends that many, so Combo has
 * to come first for a fuse. When the bar runs out, ResetChain puts the count back to -1. Pauses
 * from the game status, a freeze or an interstitial all go through _pauses, which acts on the
 * bar's tween. animNumber holds the stars under way until each landing takes its share off.
 */
#include "game/play/combo_control.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/resources/load_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/fly_item.h"
#include "framework/tween/tween_mgr.h"
#include "game/home/model_chest_control.h"
#include "game/play/elements_mgr.h"

namespace zindora {
namespace {

constexpr std::string_view kComboKey = "Play_Combo";
constexpr std::string_view kPulseId = "ComboAni_TextCombo";
constexpr int kMaxExtraStars = 10;
constexpr int kTopSound = 8;
constexpr float kBetweenStars = 0.05f;
/// The stars fly at this height over the table, above every piece.
constexpr float kFlightHeight = 5.0f;

}  // namespace

ZINDORA_COMPONENT(ComboControl);

void ComboControl::Declare(Declaration<ComboControl>& declare) {
    declare.Field("comboTex", &ComboControl::comboTex);
    declare.Field("barImg", &ComboControl::barImg);
    declare.Field("barRoot", &ComboControl::barRoot);
    declare.Field("idleObj", &ComboControl::idleObj);
}

void ComboControl::Created() {
    _instance = this;
    DispatcherMgr::On("GameStatus_Change", this, &ComboControl::StatusChanged);
    DispatcherMgr::On("GameScene_Freeze_Start", this, &ComboControl::Pause);
    DispatcherMgr::On("GameScene_Freeze_End", this, &ComboControl::Play);
    DispatcherMgr::On("InGame_Interstitial_Start", this, &ComboControl::InterstitialPause);
    DispatcherMgr::On("InGame_Interstitial_End", this, &ComboControl::InterstitialPlay);
    // A starting fuse also lifts an interstitial's pause; the flag in InterstitialPlay makes this
    // do nothing when none is held.
    DispatcherMgr::On("GameScene_Platform_StartFuse", this, &ComboControl::InterstitialPlay);
    ResetChain();
}

void ComboControl::Destroyed() {
    DispatcherMgr::Off("GameStatus_Change", this, &ComboControl::StatusChanged);
    DispatcherMgr::Off("GameScene_Freeze_Start", this, &ComboControl::Pause);
    DispatcherMgr::Off("GameScene_Freeze_End", this, &ComboControl::Play);
    DispatcherMgr::Off("InGame_Interstitial_Start", this, &ComboControl::InterstitialPause);
    DispatcherMgr::Off("InGame_Interstitial_End", this, &ComboControl::InterstitialPlay);
    DispatcherMgr::Off("GameScene_Platform_StartFuse", this, &ComboControl::InterstitialPlay);
    _bar.Kill();
    _pulse.Kill();
    if (_instance.Get() == this) _instance = nullptr;
}

float ComboControl::BarSeconds(int combo) {
    const float d = cf_const::comboMaxTime - cf_const::comboReduceTime * static_cast<float>(combo);
    // std::clamp needs its upper bound to be no lower than the lower one, hence the std::max. With
    // a longest time of 10, a step of 1 and a shortest of 3, combo 4 gives 6 seconds and combo 9
    // gives 3.
    return std::clamp(d, cf_const::comboMinTime, std::max(cf_const::comboMinTime, cf_const::comboMaxTime));
}

int ComboControl::StarsFor(int combo) {
    // Combo 0 sends 1 star, combo 1 sends 2, and from combo 10 on it stays at 11.
    return combo <= 0 ? 1 : std::min(kMaxExtraStars, combo) + 1;
}

void ComboControl::Init() {
    _bar.Kill();
    _pulse.Kill();
    Tweens::Get().Kill(kPulseId);
    ResetChain();
    animNumber = 0;
    _starNumber = 0;
    _pauses.Reset(false, _bar);
    _isPlayingInterstitial = false;
}

void ComboControl::ResetChain() {
    // One below zero, so that the first fuse brings the count to 0 and the second to 1.
    comboNumber = -1;
    if (comboTex) comboTex->SetText("");
    if (barImg) barImg->SetFillAmount(0.0f);
    if (barRoot) barRoot->SetActive(false);
    if (idleObj) idleObj->SetActive(true);
}

void ComboControl::Combo() {
    if (!GetNode().IsActiveInTree()) return;
    ++comboNumber;
    // The old bar must stop before the new one starts, or its end would reset the chain that this
    // fuse has just extended.
    _bar.Kill();
    _starNumber = 1;
    // The first fuse of a chain sends its one star without bar, sound or text; these begin with
    // the second.
    if (comboNumber <= 0) return;
    StartBar();
    if (AudioMgr* audio = AudioMgr::I())
        audio->PlaySound(Format("combo{0}", std::min(comboNumber, kTopSound)));
    if (comboTex) {
        LanguageExtend::SetLKey(*comboTex, kComboKey, comboNumber);
        Tweens::Get().Kill(kPulseId);
        _pulse = TweenMgr::ScaleMaxToMin(comboTex->GetNode(), 1.2f, 1.0f, 0.2f);
        _pulse.SetId(kPulseId);
    }
    _starNumber = StarsFor(comboNumber);
}

void ComboControl::StartBar() {
    if (barRoot) barRoot->SetActive(true);
    if (idleObj) idleObj->SetActive(false);
    if (barImg) barImg->SetFillAmount(1.0f);
    const float d = BarSeconds(comboNumber);
    // The tween's value is the time left, running from d to 0 in d seconds, so value / d is the
    // share of the bar still filled. A comboMinTime above zero keeps the divisor positive.
    _bar = Tweens::Get()
               .FromTo(
                   Id(),
                   [this, d](float value) {
                       if (barImg) barImg->SetFillAmount(value / d);
                   },
                   d, 0.0f, d)
               .SetEase(Ease::Linear)
               .OnComplete(Callback<>(this, [this] { ResetChain(); }));
    // The tween is new at each fuse, so a pause that began earlier has to be applied to it here.
    _pauses.Apply(_bar);
}

void ComboControl::Pause() {
    _pauses.Pause(_bar);
}

void ComboControl::Play() {
    _pauses.Play(_bar);
}

void ComboControl::StatusChanged(GameStatus status) {
    _pauses.StatusChanged(status, _bar);
}

void ComboControl::InterstitialPause() {
    _isPlayingInterstitial = true;
    Pause();
}

void ComboControl::InterstitialPlay() {
    // Two events can end an interstitial's pause. Only the first one after it calls Play, so the
    // other does not lift a pause that something else holds.
    if (!_isPlayingInterstitial) return;
    _isPlayingInterstitial = false;
    Play();
}

void ComboControl::FlyStart(Vec3 start, bool isMoreStart) {
    if (_starNumber <= 0) return;
    // Raised before the first star leaves, so the win already waits for the whole batch. Fly gets
    // the number by value, and a later fuse may change _starNumber meanwhile.
    animNumber += _starNumber;
    Routines::Get().Start(*this, Fly(_starNumber, start, isMoreStart));
}

FlyItem* ComboControl::FreeStar() {
    // Stars that have landed are used again; a new one is loaded only when none is free, and it
    // stays in _stars for later fuses.
    for (const Ref<FlyItem>& star : _stars) {
        if (star && star->isFree) return star.Get();
    }
    ElementsMgr* elements = ElementsMgr::I();
    Node* parent = elements != nullptr && elements->starNode ? elements->starNode.Get() : nullptr;
    if (parent == nullptr) return nullptr;
    auto* star = LoadMgr::LoadRes<FlyItem>(StartIconPath, *parent);
    if (star != nullptr) _stars.emplace_back(star);
    return star;
}

Routine ComboControl::Fly(int stars, Vec3 start, bool isMoreStart) {
    int left = stars;
    while (left > 0) {
        // With isMoreStart each star carries one point, and 11 of them leave over half a second.
        // Otherwise a single star carries the whole number.
        const int carried = isMoreStart ? 1 : left;
        left -= carried;
        // Looked up again on each pass, because the scene may have changed during the wait between
        // stars.
        ElementsMgr* elements = ElementsMgr::I();
        FlyItem* star = FreeStar();
        home::ModelChestControl* chest = home::ModelChestControl::I();
        const auto land = [this, carried] {
            // The chest is asked for again at landing, since it may have gone while the star flew.
            if (home::ModelChestControl* target = home::ModelChestControl::I()) target->Add(carried);
            // Init can set the count to zero while stars are in the air; their landings must not
            // push it below that.
            animNumber = std::max(0, animNumber - carried);
        };
        if (star == nullptr || elements == nullptr || !elements->starNode || chest == nullptr) {
            // With no star or no chest to fly to, the points land at once, so that animNumber
            // still reaches 0 and the win is not held up.
            land();
        } else {
            star->Fly(*elements->starNode, start, chest->StarWorldPosition(kFlightHeight),
                      Callback<>(this, land));
        }
        if (left > 0) co_await Seconds(kBetweenStars);
    }
}

}  // namespace zindora
