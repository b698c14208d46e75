/*
 * Draws a repeating three-step road from a saved step count and moves it on for the victory
 * screen. The count in DB::Other is shared by the panel, its entrance and RoadToRichesMgr, and the
 * manager must settle the cycle before the count is read, since a new cycle sets it to 0. A step
 * runs from LevelUp through the bar's tween to Stepped, which hands control back to the victory
 * screen. The entrance opens the panel and learns through onGone how it went away.
 */
#include "game/passes/road_to_riches_dialog.h"

#include <string>
#include <utility>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/extend/util_helper.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "framework/ui/m_button.h"
#include "game/home/energy_dialog.h"
#include "game/home/scene_main_bottom.h"
#include "game/passes/road_to_riches_mgr.h"
#include "game/play/level_data.h"
#include "game/play/victory_control.h"

namespace zindora::passes {
namespace {

constexpr int kMarkers = RoadToRichesMgr::kGroupSteps;

/// Runs the victory screen's next queued step, when a victory screen is still there.
void NextVictoryStep() {
    if (VictoryControl* victory = VictoryControl::instance()) victory->NextFunction();
}

/// The player's next ordinary level, through the black fade.
void EnterLevelNow() {
    BlackCutDialog::EnterGame(nullptr, static_cast<int>(LevelType::Ordinary), -1, -1);
}

}  // namespace

ZINDORA_COMPONENT(RoadToRichesDialog);
ZINDORA_COMPONENT(RoadToRichesEntrance);

void RoadToRichesDialog::Declare(Declaration<RoadToRichesDialog>& declare) {
    declare.Field("_btnStart", &RoadToRichesDialog::_btnStart);
    declare.Field("_ttTime", &RoadToRichesDialog::_ttTime);
    declare.Field("_imgBar", &RoadToRichesDialog::_imgBar);
    declare.Field("_ayPos", &RoadToRichesDialog::_ayPos);
    declare.Handler("ClickStart", &RoadToRichesDialog::ClickStart);
}

RoadToRichesDialog& RoadToRichesDialog::Create() {
    return SceneMgr::AddTopNode<RoadToRichesDialog>(kTemplate);
}

void RoadToRichesDialog::Start() {
    // LevelUp may have drawn the road and saved its step already. With 6 just saved, drawing again
    // would give index 0 and turn the markers to 7, 8, 9 while the bar still rises to the third.
    if (!_drawn) Refresh();
}

void RoadToRichesDialog::Refresh() {
    _drawn = true;
    // Comes before the count is read, because opening a new cycle sets the saved count to 0.
    RoadToRichesMgr::I().Initialized();
    StartCountdown();
    const int count = DB::Other->RoadToRichesCount.Get();
    // A count of 4 gives index 1 and startLv 4: the markers read 4, 5, 6, the first is marked and
    // the bar reaches it. A count of 3 gives index 0, so the next group stands there unmarked with
    // an empty bar.
    const int index = count % kMarkers;
    const int startLv = count - index + 1;
    for (int i = 0; i < kMarkers; ++i) {
        SetStep(i, startLv + i);
        ShowMark(i, i < index);
    }
    if (_imgBar) _imgBar->SetFillAmount(FillTo(index - 1));
}

void RoadToRichesDialog::StartCountdown() {
    _countdown.Kill();
    if (!_ttTime) return;
    const int seconds = RoadToRichesMgr::I().RemainingSeconds();
    // A locked road, or the victory screen's hidden one, has no end to count down to.
    if (seconds <= 0) {
        _ttTime->SetText(std::string());
        return;
    }
    _countdown =
        MotionModuleExtend::DOCounter(*this, seconds, 0, static_cast<float>(seconds), [this](int value) {
            if (_ttTime) _ttTime->SetText(Util::Helper::FormatTimerD(value));
        }).OnComplete({this, &RoadToRichesDialog::Refresh});
}

void RoadToRichesDialog::SetStep(int marker, int step) {
    if (marker >= static_cast<int>(_ayPos.size()) || !_ayPos[static_cast<std::size_t>(marker)]) return;
    if (Node* text = _ayPos[static_cast<std::size_t>(marker)]->Find("Text")) {
        if (auto* label = text->GetComponent<Label>()) label->SetText(std::to_string(step));
    }
}

void RoadToRichesDialog::ShowMark(int marker, bool shown) {
    if (marker >= static_cast<int>(_ayPos.size()) || !_ayPos[static_cast<std::size_t>(marker)]) return;
    if (Node* mark = _ayPos[static_cast<std::size_t>(marker)]->Find("Image")) mark->SetActive(shown);
}

// Turns a marker's position into a share of the bar: anchored x 300 on a bar 600 wide gives 0.5.
// This holds while the markers' x is measured from the bar's left end in the bar's own units. A
// bar of no width gives 0 instead of a division by zero.
float RoadToRichesDialog::FillTo(int marker) const {
    if (marker < 0 || marker >= static_cast<int>(_ayPos.size()) ||
        !_ayPos[static_cast<std::size_t>(marker)] || !_imgBar)
        return 0.0f;
    const auto* at = _ayPos[static_cast<std::size_t>(marker)]->GetComponent<UiRect>();
    auto* bar = _imgBar->GetNode().GetComponent<UiRect>();
    if (at == nullptr || bar == nullptr || bar->Size().x <= 0.0f) return 0.0f;
    return at->AnchoredPosition().x / bar->Size().x;
}

void RoadToRichesDialog::LevelUp() {
    // The victory screen may step before the panel's own start has drawn it.
    if (!_drawn) Refresh();
    // The index is taken before the count goes up and handed on to Stepped. With 5 saved it is 2,
    // the paying marker; read after the save, 6 would give 0.
    const int count = DB::Other->RoadToRichesCount.Get();
    const int index = count % kMarkers;
    const int startLv = count - index + 1;
    // Saved before the animation, and ClaimReward relies on that: it divides the new count by 3,
    // so the step from 5 to 6 pays claim 2.
    DB::Other->RoadToRichesCount = count + 1;
    // A new group starts on a road that may still show the finished one, so the markers are
    // renumbered and cleared and the bar rises from empty.
    if (index == 0) {
        for (int i = 0; i < kMarkers; ++i) {
            SetStep(i, startLv + i);
            ShowMark(i, false);
        }
        if (_imgBar) _imgBar->SetFillAmount(0.0f);
    }
    _bar.Kill();
    // Without a bar there is no tween to wait for, but Stepped must still run or the victory
    // screen would not go on.
    if (!_imgBar) {
        Stepped(index);
        return;
    }
    _bar = UiTweens::Fill(*this, *_imgBar, FillTo(index), kStepSeconds)
               .SetEase(Ease::Linear)
               .OnComplete({this, [this, index] { Stepped(index); }});
}

// Ends the step: the last marker pays, the others wait kNextDelay, and the victory screen's next
// step follows. When there is nothing to pay, ClaimReward runs the callback at once, so that step
// comes before the mark below is shown.
void RoadToRichesDialog::Stepped(int index) {
    if (index == kMarkers - 1) {
        // The reward's dialog stands before the victory buttons, which come once it has closed.
        RoadToRichesMgr::I().ClaimReward(Unowned([] { NextVictoryStep(); }));
    } else {
        _delay.Kill();
        _delay = MotionModuleExtend::DelayCall(*this, kNextDelay, Unowned([] { NextVictoryStep(); }));
    }
    if (index >= static_cast<int>(_ayPos.size()) || !_ayPos[static_cast<std::size_t>(index)]) return;
    Node* mark = _ayPos[static_cast<std::size_t>(index)]->Find("Image");
    if (mark == nullptr) return;
    mark->SetActive(true);
    if (auto* image = mark->GetComponent<Image>()) {
        image->SetAlpha(0.0f);
        _fade.Kill();
        _fade = UiTweens::Fade(*this, *image, 1.0f, kMarkFadeSeconds);
    }
}

// Without energy the energy dialog takes over: its first callback enters the level through Leave,
// its second goes to the shop. Once either has run, further clicks do nothing.
void RoadToRichesDialog::ClickStart() {
    if (_leftForLevel) return;
    if (DB::Bag->JudgeHasEnergy()) {
        Leave();
        return;
    }
    home::EnergyDialog::Create({this, &RoadToRichesDialog::Leave}, {this, &RoadToRichesDialog::ToShop});
}

void RoadToRichesDialog::Leave() {
    if (std::exchange(_leftForLevel, true)) return;
    if (_btnStart) _btnStart->SetInteractable(false);
    // Dialogs on the top layer outlive a scene load, so the road goes before the level comes.
    if (auto* dialog = GetNode().GetComponent<DialogShow>()) {
        dialog->Close_(Unowned([] { EnterLevelNow(); }));
    } else {
        SceneMgr::RemoveDialog(GetNode());
        GetNode().Destroy();
        EnterLevelNow();
    }
}

void RoadToRichesDialog::ToShop() {
    // Shares the flag with Leave, so whichever comes first wins, and a trip to the shop also
    // reports Break although no level is entered.
    if (std::exchange(_leftForLevel, true)) return;
    if (auto* dialog = GetNode().GetComponent<DialogShow>()) dialog->Close_();
    if (home::SceneMainBottom::instance) home::SceneMainBottom::instance->ClickBtnShop();
}

void RoadToRichesDialog::Destroyed() {
    _countdown.Kill();
    _bar.Kill();
    _delay.Kill();
    _fade.Kill();
    // The callback is taken out before it is called, so it runs once at most.
    onGone.Take()(_leftForLevel ? popups::EjectType::Break : popups::EjectType::Continue);
}

void RoadToRichesEntrance::Declare(Declaration<RoadToRichesEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
    declare.Field("_ttTime", &RoadToRichesEntrance::_ttTime);
    declare.Field("_ttCount", &RoadToRichesEntrance::_ttCount);
    declare.Field("_btnEntrance", &RoadToRichesEntrance::_btnEntrance);
    declare.Handler("ClickEntrance", &RoadToRichesEntrance::ClickEntrance);
}

void RoadToRichesEntrance::Created() {
    Init();
    DispatcherMgr::On("Update_UserData", Callback<>(this, &RoadToRichesEntrance::DataUpdated));
}

void RoadToRichesEntrance::DataUpdated() {
    Init();
}

void RoadToRichesEntrance::Init() {
    _countdown.Kill();
    RoadToRichesMgr& mgr = RoadToRichesMgr::I();
    // Initialized may replace an ended cycle, so the end time, the count and the seconds are read
    // after it.
    mgr.Initialized();
    const bool running = mgr.EndTime().has_value();
    GetNode().SetActive(running);
    if (!running) return;
    if (_ttCount) _ttCount->SetText(std::to_string(DB::Other->RoadToRichesCount.Get()));
    const int seconds = mgr.RemainingSeconds();
    if (seconds <= 0) return;
    if (_ttTime) _ttTime->SetText(Util::Helper::FormatTimerD(seconds));
    _countdown =
        MotionModuleExtend::DOCounter(*this, seconds, 0, static_cast<float>(seconds), [this](int value) {
            if (_ttTime) _ttTime->SetText(Util::Helper::FormatTimerD(value));
        }).OnComplete({this, &RoadToRichesEntrance::Init});
}

bool RoadToRichesEntrance::Eject() {
    // On true, End follows from Gone once the road has closed; on false nothing opens and End is
    // not called.
    if (!GetNode().IsActiveInTree() || !RoadToRichesMgr::I().EndTime()) return false;
    Open(true);
    return true;
}

void RoadToRichesEntrance::ForceEject() {
    Open(true);
}

void RoadToRichesEntrance::ClickEntrance() {
    Open(false);
}

void RoadToRichesEntrance::Open(bool fromQueue) {
    RoadToRichesDialog& road = RoadToRichesDialog::Create();
    // A road opened from the queue answers it with End through Gone; one opened by a click just
    // refreshes the entrance.
    road.onGone = fromQueue ? Callback<popups::EjectType>(this, &RoadToRichesEntrance::Gone)
                            : Callback<popups::EjectType>(this, [this](popups::EjectType) { Init(); });
}

void RoadToRichesEntrance::Gone(popups::EjectType type) {
    Init();
    End(type);
}

void RoadToRichesEntrance::Destroyed() {
    _countdown.Kill();
    // Built from the same object and method as in Created; the two must change together.
    DispatcherMgr::Off("Update_UserData", Callback<>(this, &RoadToRichesEntrance::DataUpdated));
}

}  // namespace zindora::passes
