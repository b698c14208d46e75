/*
 * Plays groups of effects over and over and shows the groups in turn. EffectShowcase keeps one
 * act's node active at a time and moves on every actSeconds; the switch of a node is what starts
 * and stops the ShowcaseAct on it, whose Enabled begins the Rounds routine and whose Disabled ends
 * it. A round sets everything off in one go and then waits replaySeconds, while the longer
 * sequences, the chests, the magnet and the flyers, run on by themselves through callbacks and
 * delays. Those callbacks check their objects again when they run, since time has passed by then.
 */
#include "app/gallery/effect_showcase.h"

#include <algorithm>
#include <cstddef>

#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/world3d/world_camera.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/fly_item.h"

namespace zindora::app {

ZINDORA_COMPONENT(ShowcaseAct);
ZINDORA_COMPONENT(EffectShowcase);

namespace {

// The gap between the starts of neighbouring flyers, multiplied by the index: the first leaves at
// 0 s, the second at 0.15 s, the third at 0.3 s.
constexpr float kBetweenFlyers = 0.15f;
// Used both for the time the sparks are given and for the delay before the magnet hides, so that
// the two stay in step when the value changes.
constexpr float kMagnetHold = 1.2f;

}  // namespace

// The tunable fields are declared here under their own names. _rounds and _homes are left out
// because they are state of the run, filled in by Enabled and Fly.
void ShowcaseAct::Declare(Declaration<ShowcaseAct>& declare) {
    declare.Field("replaySeconds", &ShowcaseAct::replaySeconds);
    declare.Field("replay", &ShowcaseAct::replay);
    declare.Field("effects", &ShowcaseAct::effects);
    declare.Field("loopSeconds", &ShowcaseAct::loopSeconds);
    declare.Field("spinners", &ShowcaseAct::spinners);
    declare.Field("chests", &ShowcaseAct::chests);
    declare.Field("flyers", &ShowcaseAct::flyers);
    declare.Field("flyTo", &ShowcaseAct::flyTo);
    declare.Field("magnet", &ShowcaseAct::magnet);
    declare.Field("magnetEffect", &ShowcaseAct::magnetEffect);
    declare.Field("players", &ShowcaseAct::players);
    declare.Field("clip", &ShowcaseAct::clip);
}

// The handle is kept because Disabled needs it to stop this very routine. Without that stop, an
// act shown a second time would have two loops running over the same nodes.
void ShowcaseAct::Enabled() {
    _rounds = Routines::Get().Start(*this, Rounds());
}

void ShowcaseAct::Disabled() {
    // When the program closes, the routines may be gone before this component is disabled; then
    // there is nothing left to stop, and Get must not be called.
    if (Routines::Exists()) Routines::Get().Stop(_rounds);
}

// An endless loop that ends only when Disabled stops it. Each list may be empty and may hold unset
// references, which are skipped, so an act fills in just the fields it needs.
Routine ShowcaseAct::Rounds() {
    while (true) {
        for (const Ref<Node>& node : replay) {
            if (!node) continue;
            // Setting an active node active again changes nothing, so it is switched off first;
            // the change from off to on is what makes its one-shot systems fire again.
            node->SetActive(false);
            node->SetActive(true);
        }
        for (const Ref<ParticleSystemInfo>& effect : effects) {
            if (effect) PlayEffect(*effect);
        }
        for (const Ref<Node>& spinner : spinners) {
            if (!spinner) continue;
            // Each turn starts from the same orientation, so small errors of the last turn do not
            // add up. The turn lasts exactly replaySeconds at an even speed, so the end of one
            // round runs into the start of the next as a steady spin.
            spinner->SetLocalRotation(kNoRotation);
            // A turn of 360 degrees ends where it began, so a rotation by the shortest way would
            // not move at all; Beyond360 asks for the whole turn.
            NodeTweens::Rotate(*this, *spinner, {0.0f, 360.0f, 0.0f}, replaySeconds, RotationMode::Beyond360)
                .SetEase(Ease::Linear);
        }
        for (const Ref<SkelUIControl>& chest : chests) {
            if (chest) OpenChest(*chest);
        }
        // Goes by index because Fly uses the same number to find the flyer's entry in _homes. An
        // unset flyer still uses up its place: with the second one missing, the third leaves at
        // 0.3 s all the same.
        for (std::size_t i = 0; i < flyers.size(); ++i) {
            if (flyers[i]) Fly(i, static_cast<float>(i) * kBetweenFlyers);
        }
        // Magnet uses the reference without a check of its own, so this test is its precondition.
        if (magnet) Magnet();
        for (const Ref<ClipPlayer>& player : players) {
            if (player) player->Play(clip);
        }
        // The loop's only pause; without it the loop would never give control back. The round does
        // not wait for its chests, magnet or flyers to finish, so replaySeconds has to be long
        // enough for the longest of them, or the next round starts over it.
        co_await Seconds(replaySeconds);
    }
}

// Chains three animations by their end callbacks: "close-idle" starts "open", and the end of
// "open" starts "open-idle". The callbacks hold a Ref instead of the parameter's reference,
// because they run after this method has returned and the chest may be gone by then.
void ShowcaseAct::OpenChest(SkelUIControl& chest) {
    // The reward dialog's order: a last shake, the burst, then the open chest shining.
    const Ref<SkelUIControl> held = &chest;
    chest.Play("close-idle", {this, [held](const std::string&) {
                                  if (!held) return;
                                  // This callback belongs to the chest, while the one around it
                                  // belongs to the act. No callback follows "open-idle", so the
                                  // chest is left with it until the next round plays "close-idle"
                                  // again.
                                  held->Play("open", {held, [held](const std::string&) {
                                                          if (held) held->Play("open-idle", true);
                                                      }});
                              }});
}

// Brings the magnet in with "Show"; when that ends, the sparks play and a timer of kMagnetHold
// starts, after which "Hide" takes the magnet away. The whole run therefore lasts the length of
// "Show", then 1.2 s, then the length of "Hide".
void ShowcaseAct::Magnet() {
    magnet->PlayOnce("Show", {this, [this](const std::string&) {
                                  if (magnetEffect) {
                                      magnetEffect->Play();
                                      magnetEffect->AddDuration(kMagnetHold, false);
                                  }
                                  // Stands outside the test of magnetEffect, so that a magnet
                                  // without sparks is held and hidden just the same.
                                  Tweens::Get().Delay(Id(), kMagnetHold, {this, [this] {
                                                                              if (magnet)
                                                                                  magnet->PlayOnce("Hide");
                                                                          }});
                              }});
}

// Tells one-shot effects from looping ones by the sign of the duration: zero or more plays once to
// its own end, while a negative value marks a loop. A loop would not end by itself, so it is
// played and given loopSeconds.
void ShowcaseAct::PlayEffect(ParticleSystemInfo& effect) const {
    if (ParticleSystem::ParticleDuration(effect.GetNode()) >= 0.0f) {
        effect.PlayOnce(false, 0.0f);
        return;
    }
    effect.Play();
    effect.AddDuration(loopSeconds, false);
}

// Sends one flyer off after its delay. The caller has checked that flyers[index] is set; a node
// without a FlyItem or a UiRect is passed over.
void ShowcaseAct::Fly(std::size_t index, float delay) {
    Node& flyer = *flyers[index];
    auto* item = flyer.GetComponent<FlyItem>();
    auto* rect = flyer.GetComponent<UiRect>();
    if (item == nullptr || rect == nullptr) return;
    // Each flies from where the template put it, however far the last flight took it.
    if (_homes.size() < flyers.size()) _homes.resize(flyers.size());
    // Noted once and kept for all later rounds. Read afresh each time, the position in the second
    // round would be wherever the first flight left the item, and the flight would start from
    // there.
    if (!_homes[index]) _homes[index] = rect->AnchoredPosition();
    const Vec2 home = *_homes[index];
    const Ref<FlyItem> held = item;
    const Ref<Node> parent = &GetNode();
    const Vec2 to = flyTo;
    // The lambda runs after this method has returned, so it captures copies of the home and the
    // target, and references that can be tested for the item and the parent. A change of flyTo
    // during the delay affects the next round, not this flight.
    Tweens::Get().Delay(Id(), delay, {this, [held, parent, home, to] {
                                          if (held && parent) held->Fly2D(*parent, Vec3(home, 0.0f), to);
                                      }});
}

void EffectShowcase::Declare(Declaration<EffectShowcase>& declare) {
    declare.Field("acts", &EffectShowcase::acts);
    declare.Field("actSeconds", &EffectShowcase::actSeconds);
    declare.Field("canvas", &EffectShowcase::canvas);
    declare.Field("camera", &EffectShowcase::camera);
}

// The canvas gets its size before the cycle is started, so that the first act is not laid out for
// another size. Without a canvas or a camera the sizing is left out and the acts still play. The
// routine's handle is not kept, as nothing here stops the cycle early.
void EffectShowcase::Start() {
    if (canvas && camera) canvas->SetSize(SceneMgr::ScreenSizeSeenBy(*camera));
    Routines::Get().Start(*this, Cycle());
}

Routine EffectShowcase::Cycle() {
    // Steps through the acts and wraps round: with five acts, index 4 is followed by 5 % 5 = 0.
    // The divisor is at least 1, because a remainder by the size of an empty list would be a
    // division by zero; an empty showcase just keeps waiting.
    for (std::size_t shown = 0;; shown = (shown + 1) % std::max<std::size_t>(acts.size(), 1)) {
        for (std::size_t i = 0; i < acts.size(); ++i) {
            // Sets every act, not just the old and the new one, so an act that the template left
            // active is switched off in the first pass. An unset entry shows nothing but still
            // takes up its turn.
            if (acts[i]) acts[i]->SetActive(i == shown);
        }
        // The turns follow a fixed timetable that the gallery's scripts count on: at 4 s an act,
        // the third act is on from 8 s to 12 s. A change of actSeconds or of the order of acts
        // moves what those scripts arrive at.
        co_await Seconds(actSeconds);
    }
}

}  // namespace zindora::app
