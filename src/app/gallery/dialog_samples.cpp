/*
 * Opens one sample dialog as its scene starts. Start builds a table from sample names to small
 * functions, looks up the name held in SceneMgr::sEnterIn and runs the function it finds, so each
 * start of the scene shows one sample. Most samples open their dialog at once; those that need a
 * button in its final place, or an overlay already standing, put their work off through Tweens by
 * kSettle. Texts come from the dictionary by key, and a missing key or an unknown sample name ends
 * in an Error instead of an empty stage.
 */
#include "app/gallery/dialog_samples.h"

#include <functional>
#include <map>
#include <string>

#include "data/player/db.h"
#include "engine/core/error.h"
#include "engine/tween/tweens.h"
#include "framework/dialogs/ad_break_box.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/game_guide_dialog.h"
#include "framework/dialogs/msg_box_dialog.h"
#include "framework/dialogs/msg_tip.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "game/home/buy_prop_dialog.h"
#include "game/home/energy_dialog.h"
#include "game/passes/royal_pass_activity_reward_tip.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reawards_dialog.h"
#include "game/rewards/reward_unify_dialog.h"

namespace zindora::app {

ZINDORA_COMPONENT(DialogSamples);

namespace {

/// How long the sample advert break stands before its advert.
constexpr float kSampleBreak = 3.0f;
constexpr float kSampleProgress = 0.45f;
/// Long enough for the stage to be laid out and the overlay to show.
constexpr float kSettle = 0.2f;

// Turns a dictionary key into its text. GetLanguageDataByKey answers a missing key with null,
// which becomes an Error naming the key, so a sample cannot open with a blank text that would pass
// for the dialog's own look.
std::string Text(std::string_view key) {
    const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(key);
    if (entry == nullptr) throw Error("the dictionary has no {}", key);
    return LanguageExtend::TextOf(*entry, {});
}

}  // namespace

// bubbleTarget is the one field the scene has to fill in: the button that the two bubble samples
// hang under.
void DialogSamples::Declare(Declaration<DialogSamples>& declare) {
    declare.Field("bubbleTarget", &DialogSamples::bubbleTarget);
}

// The table is local and gone when Start returns. The delayed samples do not depend on it, since
// they hand Tweens callbacks of their own bound to this component.
void DialogSamples::Start() {
    // With std::less<> the lookup can compare a key of another string type without first making a
    // std::string of it. Keys match exactly, capitals included: "MsgBox" is found, "msgbox" is
    // not. A new sample needs an entry here and nothing else in this class, unless it has to wait
    // for the layout.
    const std::map<std::string, std::function<void()>, std::less<>> samples{
        {"MsgBox",
         [] {
             SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate)
                 .Show(Text("Language53"), nullptr, false);
         }},
        {"MsgBoxTwo",
         [] {
             SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate)
                 .Show(Text("Language269"), nullptr, true);
         }},
        {"Retry", [] { SceneMgr::AddTopNode<RetryDialog>(RetryDialog::kTemplate).Show(Text("Language55")); }},
        {"Tip", [] { SceneMgr::AddTopNode<MsgTip>(MsgTip::kTemplate).Show(Text("Language125")); }},
        // The bubble hangs under a button already laid out, as a player's tap would find it.
        {"Bubble",
         [this] {
             // Opened within Start itself, the bubble would take its place from a button that may
             // not be laid out yet. The delay runs under this component's Id().
             Tweens::Get().Delay(Id(), kSettle, {this, &DialogSamples::ShowBubble});
         }},
        // The reward bubble under the same button, pointing at it.
        {"RewardTip",
         [this] {
             Tweens::Get().Delay(Id(), kSettle, {this, &DialogSamples::ShowRewardTip});
         }},
        {"Waiting",
         [this] {
             SceneMgr::OpenWaiting(-1.0f, 0.0f);
             // The overlay is opened first and its progress set kSettle later, so that the
             // progress reaches an overlay that already stands.
             Tweens::Get().Delay(Id(), kSettle,
                                 {this, [] { SceneMgr::SetWaitingProgress(kSampleProgress); }});
         }},
        {"BlackCut", [] { BlackCutDialog::Show(); }},
        {"Guide", [] { SceneMgr::AddTopNode<GameGuideDialog>(GameGuideDialog::kTemplate).Show(); }},
        {"AdBreak",
         [] {
             // The source is set on the class, not on one box, and before the box is added, so
             // that the box finds the fixed 3 seconds whenever it asks for the length of the
             // break.
             AdBreakBox::SetBreakTimeSource([] { return kSampleBreak; });
             SceneMgr::AddTopNode<AdBreakBox>(AdBreakBox::kTemplate).Show(nullptr);
         }},
        {"BuyProp",
         [] {
             SceneMgr::AddTopNode<home::BuyPropDialog>(home::BuyPropDialog::kTemplate)
                 .Show(PropID::Hint, REWARD_PLACE::AdHint, false, false);
         }},
        {"BuyPropNoAd",
         [] {
             // The dialog takes no advert count as an argument, so the zero is written to the
             // shared player data, and before the dialog is added. This changes the running game's
             // data, not a copy made for the sample.
             DB::User->SurMagnetAdNum = 0;
             SceneMgr::AddTopNode<home::BuyPropDialog>(home::BuyPropDialog::kTemplate)
                 .Show(PropID::Magnet, REWARD_PLACE::AdMagnet, false, false);
         }},
        {"Reward",
         [] { (void)Global::CreateReward("0|100,10|2,21|1", RewardType::None, REWARD_PLACE::AdRewardItem); }},
        {"RewardChest",
         [] {
             (void)Global::CreateReward("0|60,10|1,11|1,12|1,2|3", RewardType::Chest, REWARD_PLACE::None);
         }},
        {"OlderReward",
         [] {
             SceneMgr::AddTopNode<rewards::ReawardsDialog>(rewards::ReawardsDialog::kTemplate)
                 .showView(RewardType::None, {0, 0, 0, 0, 0},
                           IntGrid{{0, 120}, {10, 2}, {11, 1}, {12, 1}, {14, 2}}, REWARD_PLACE::AdRewardItem);
         }},
        {"Energy", [] { home::EnergyDialog::Create(nullptr, nullptr); }},
    };
    const auto found = samples.find(SceneMgr::sEnterIn);
    // The error carries the name that was asked for, so a misspelt name in a page's script shows
    // up in the message.
    if (found == samples.end()) throw Error("there is no sample dialog {}", SceneMgr::sEnterIn);
    found->second();
}

// Runs kSettle after Start, called by the delay of the "Bubble" sample. The target goes in as a
// pointer, while ShowRewardTip needs a reference and so checks the target first.
void DialogSamples::ShowBubble() {
    SceneMgr::AddTopNode<BubbleTips>(BubbleTips::kTemplate).Show(Text("Language297"), bubbleTarget.Get());
}

void DialogSamples::ShowRewardTip() {
    // ShowReward takes the target by reference, so an unset target has to end here, before a tip
    // is created that would have nothing to point at.
    if (!bubbleTarget) return;
    auto& tip = passes::RoyalPassActivityRewardTip::Create();
    // Both offsets are set before ShowReward, which does not take them as arguments; set
    // afterwards, they would come too late for a tip that is placed during that call.
    tip.yOffset = -50.0f;
    tip.xOffset = 30.0f;
    // The grid is a local whose address is passed on, so the pointer is good only until this
    // method returns.
    const IntGrid reward{{0, 300}, {10, 2}, {21, 1}};
    tip.ShowReward(*bubbleTarget, &reward);
}

}  // namespace zindora::app
