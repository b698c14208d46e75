/*
 * Draws the lives counter and drives the regrowth of lives while it is on screen. Refresh picks
 * one of three displays: forced unlimited, unlimited for a time, or a normal count with a
 * countdown to the next life. The countdowns are tweens whose end writes the saved times in
 * DB::Bag and may add a life; the change event then comes back through UpdateText and starts the
 * next period. Since the saved times hold the real state, Restart can drop the tweens and rebuild
 * the display from them at any moment.
 */
#include "game/home/update_energy.h"

#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/date_time_extend.h"
#include "framework/extend/util_helper.h"
#include "framework/language/countdown_text.h"
#include "framework/language/language_base.h"
#include "framework/language/language_extend.h"
#include "framework/ui/m_button.h"
#include "game/home/energy_dialog.h"
#include "game/home/energy_regeneration.h"
#include "game/home/scene_main_bottom.h"
#include "services/analytics/log_event.h"

namespace zindora::home {
namespace {

constexpr std::string_view kFullKey = "Language52";

std::optional<DateTime> SavedGainTime() {
    const std::string& text = DB::Bag->EnergyGainTime.Get();
    if (text.empty()) return std::nullopt;
    // MinValue serves as the fallback, so getting it back means the text could not be read. That
    // counts as no saved time, the same as empty text.
    const DateTime unread = DateTime::MinValue();
    const DateTime read = MDateTime::Parse(text, unread);
    if (read == unread) return std::nullopt;
    return read;
}

}  // namespace

ZINDORA_COMPONENT(UpdateEnergy);

void UpdateEnergy::Declare(Declaration<UpdateEnergy>& declare) {
    declare.Field("ttNum", &UpdateEnergy::ttNum);
    declare.Field("ttTime", &UpdateEnergy::ttTime);
    declare.Field("infiniteIconObj", &UpdateEnergy::infiniteIconObj);
    declare.Field("mButton", &UpdateEnergy::mButton);
    declare.Field("tfTimeOff", &UpdateEnergy::tfTimeOff);
    declare.Field("kProp", &UpdateEnergy::kProp);
    declare.Handler("ClickBtn", &UpdateEnergy::ClickBtn);
}

void UpdateEnergy::Created() {
    if (ttNum) ttNum->SetText("");
    if (ttTime) {
        ttTime->SetText("");
        if (ttTime->GetComponent<LanguageBase>() != nullptr)
            LanguageExtend::SetLEvent(*ttTime, {this, &UpdateEnergy::ShowFull});
        // SetBuyBtn moves this label about, so its own place is noted here, before the first draw
        // in Start.
        if (const auto* rect = ttTime->GetComponent<UiRect>()) _vTimeRaw = rect->AnchoredPosition();
    }
    // The event names are built from kProp, and Destroyed builds them again to unsubscribe, so
    // kProp must not change in between.
    DispatcherMgr::On(Format("Update{0}", kProp), this, &UpdateEnergy::UpdateText);
    DispatcherMgr::On(Format("ForceUpdate{0}", kProp), this, &UpdateEnergy::Restart);
    DispatcherMgr::On("Update_EnergyRecoverUpLimit_Change", this, &UpdateEnergy::Restart);
}

void UpdateEnergy::Start() {
    Restart();
}

void UpdateEnergy::FocusChanged(bool focused) {
    // Time may have passed while the player was away, so the countdown is worked out again from
    // the saved times instead of being resumed.
    if (focused) Restart();
}

void UpdateEnergy::Foreground() {
    Restart();
}

void UpdateEnergy::Destroyed() {
    KillTweens();
    DispatcherMgr::Off(Format("Update{0}", kProp), this, &UpdateEnergy::UpdateText);
    DispatcherMgr::Off(Format("ForceUpdate{0}", kProp), this, &UpdateEnergy::Restart);
    DispatcherMgr::Off("Update_EnergyRecoverUpLimit_Change", this, &UpdateEnergy::Restart);
}

void UpdateEnergy::Restart() {
    KillTweens();
    Refresh();
}

// Both tweens end in methods of this component, so they are also stopped when it is destroyed.
void UpdateEnergy::KillTweens() {
    _unlimitedTw.Kill();
    _normalTw.Kill();
}

void UpdateEnergy::Refresh() {
    // The order is the priority: forced unlimited hides a timed grant, and a timed grant hides the
    // normal count.
    if (DB::Bag->JudgeForceUnlimitedEnergy()) {
        ShowForcedUnlimited();
    } else if (const int left = DB::Bag->GetEnergyUnlimitedTime(); left != 0) {
        ShowUnlimitedTime(left);
    } else {
        ShowNormalTime(DB::Bag->GetProp(PropID::Energy));
    }
}

void UpdateEnergy::ShowFull() {
    if (ttTime) LanguageExtend::SetLKey(*ttTime, kFullKey);
}

void UpdateEnergy::ShowForcedUnlimited() {
    const int floor = cf_const::maxEnergyRecover;
    // The stored count is lifted to the floor, never lowered: with a floor of 5, a count of 2
    // becomes 5 and a count of 8 stays.
    if (DB::Bag->GetProp(PropID::Energy) < floor) DB::Bag->SetProp(EnumName(PropID::Energy), floor);
    if (ttNum) ttNum->SetText("");
    if (infiniteIconObj) infiniteIconObj->SetActive(true);
    SetBuyBtn(false);
    ShowFull();
}

// Below the cap this shows the buy button and settles regrowth: Next compares the saved start of
// the period with the clock and says whether to stop, credit lives or count down.
void UpdateEnergy::ShowNormalTime(int value) {
    const int cap = DB::Bag->GetMaxEnergyRecover();
    SetBuyBtn(value < cap);
    if (ttNum) ttNum->SetText(Format("{0}", value));
    if (infiniteIconObj) infiniteIconObj->SetActive(false);
    KillTweens();
    const auto step =
        EnergyRegeneration::Next(value, cap, cf_const::addEnergyTime, SavedGainTime(), DateTime::Now());
    using Outcome = EnergyRegeneration::Outcome;
    if (step.outcome == Outcome::Full) {
        ShowFull();
        // A full counter has no period running, so the saved start is dropped; it is written only
        // when there is something to clear.
        if (!DB::Bag->EnergyGainTime.Get().empty()) DB::Bag->EnergyGainTime = std::string();
        return;
    }
    // Every outcome but Full must bring a gainTime. It is saved before any credit, because the
    // redraw that a credit sets off reads it back, and the old time would count the same period
    // again.
    DB::Bag->EnergyGainTime = FormatDateTime(*step.gainTime);
    if (step.outcome == Outcome::Stopped) {
        if (ttTime) ttTime->SetText("");
        return;
    }
    if (step.outcome == Outcome::Credit) {
        // Its change event draws the counter again, which then counts the rest of the period down.
        DB::Bag->ModifyEnergy(step.credit, true, "Time");
        return;
    }
    Ref<Label> label = ttTime;
    const auto show = [label](int seconds) {
        if (Label* text = label.Get()) text->SetText(CountdownText(seconds, true));
    };
    show(step.remaining);
    // The value falls from remaining to 0 over as many seconds, so 90 takes 90 seconds. The linear
    // ease is what keeps each step one second long.
    _normalTw = Tweens::Get()
                    .FromTo(Id(), show, step.remaining, 0, static_cast<float>(step.remaining))
                    .SetEase(Ease::Linear)
                    .OnComplete({this, &UpdateEnergy::NormalDone});
}

void UpdateEnergy::NormalDone() {
    // Cleared before the credit, so the redraw that follows starts a fresh period instead of
    // finding the finished one.
    DB::Bag->EnergyGainTime = std::string();
    // The count may have been filled by other means during the countdown. With a cap of 5, a count
    // of 4 gets its life and a count of 5 does not.
    if (DB::Bag->GetProp(PropID::Energy) + 1 <= DB::Bag->GetMaxEnergyRecover()) {
        DB::Bag->ModifyEnergy(1, true, "Time");
    }
}

void UpdateEnergy::ShowUnlimitedTime(int time) {
    SetBuyBtn(false);
    // The infinity stands for the count; a count left from before the grant would read as the lives.
    if (ttNum) ttNum->SetText("");
    if (infiniteIconObj) infiniteIconObj->SetActive(true);
    KillTweens();
    Ref<Label> label = ttTime;
    const auto show = [label](int seconds) {
        if (Label* text = label.Get()) text->SetText(CountdownText(seconds, true));
    };
    show(time);
    _unlimitedTw = Tweens::Get()
                       .FromTo(Id(), show, time, 0, static_cast<float>(time))
                       .SetEase(Ease::Linear)
                       .OnComplete({this, &UpdateEnergy::UnlimitedDone});
}

void UpdateEnergy::UnlimitedDone() {
    // The grant is cleared from the save first, then the stored count, hidden until now behind the
    // infinity icon, is shown again.
    DB::Bag->EnergyUnlimitedTime = std::string();
    ShowNormalTime(DB::Bag->GetProp(PropID::Energy));
}

void UpdateEnergy::UpdateText(int last, int end) {
    (void)last;
    if (ttNum) ttNum->SetText(Format("{0}", end));
    if (infiniteIconObj) infiniteIconObj->SetActive(false);
    ShowNormalTime(end);
}

// The time label shares the button's space: it moves to the tfTimeOff spot while the button shows
// and back to its own place when it hides. Without a button the label is never moved.
void UpdateEnergy::SetBuyBtn(bool show) {
    if (!mButton) return;
    mButton->GetNode().SetActive(show);
    auto* rect = ttTime ? ttTime->GetComponent<UiRect>() : nullptr;
    const auto* off = tfTimeOff ? tfTimeOff->GetComponent<UiRect>() : nullptr;
    if (rect == nullptr || off == nullptr) return;
    rect->SetAnchoredPosition(show ? off->AnchoredPosition() : _vTimeRaw);
}

void UpdateEnergy::ClickBtn() {
    EnergyDialog::Create(nullptr, Unowned([] {
                             // The tab bar is looked up when the callback runs, not when the
                             // dialog opens, and may be absent by then.
                             if (SceneMainBottom::instance) SceneMainBottom::instance->ClickBtnShop();
                         }));
    LogEvent::HomeButtonClick("LifeButton");
}

}  // namespace zindora::home
