#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "framework/effects/animation_control.h"
#include "framework/effects/particle_system_info.h"
#include "framework/effects/skel_ui_control.h"

namespace zindora {
class UiCanvas;
class WorldCamera;
}  // namespace zindora

namespace zindora::app {

/// One scene of the effects showcase, played over and over while it is shown: its bursts go off
/// again every `replaySeconds`, its chests shake, burst open and shine as the reward dialog opens
/// them, its boosters come and go, and its flyers arc to their target.
class ShowcaseAct : public Component {
public:
    static void Declare(Declaration<ShowcaseAct>& declare);

    float replaySeconds = 2.0f;
    /// Shown afresh at each round, so that their one-shot systems fire again.
    std::vector<Ref<Node>> replay;
    /// Pooled effects, each played once a round; one that loops plays for `loopSeconds`.
    std::vector<Ref<ParticleSystemInfo>> effects;
    float loopSeconds = 1.5f;
    /// Nodes turned once about their up in each round: a flying star circling the board.
    std::vector<Ref<Node>> spinners;
    /// Chests opened each round: "close-idle" once, "open", then "open-idle".
    std::vector<Ref<SkelUIControl>> chests;
    /// Fly items on the interface that fly from where they stand to `flyTo`, one after another.
    std::vector<Ref<Node>> flyers;
    Vec2 flyTo{};
    /// The magnet, with the sparks it pulls in once it has landed.
    Ref<AnimationControl> magnet;
    Ref<ParticleSystemInfo> magnetEffect;
    /// Clip players that play `clip` once a round, each from its start: the wand and its mask.
    std::vector<Ref<ClipPlayer>> players;
    std::string clip;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    Routine Rounds();
    void OpenChest(SkelUIControl& chest);
    void Magnet();
    void PlayEffect(ParticleSystemInfo& effect) const;
    void Fly(std::size_t index, float delay);

    RoutineHandle _rounds;
    /// Where each flyer stood before its first flight.
    std::vector<std::optional<Vec2>> _homes;
};

/// The gallery's effects scene: shows one act at a time, `actSeconds` each, in turn.
class EffectShowcase : public Component {
public:
    static void Declare(Declaration<EffectShowcase>& declare);

    std::vector<Ref<Node>> acts;
    float actSeconds = 4.0f;
    /// The showcase's canvas, sized at start to the screen its camera shows, as the game's is.
    Ref<UiCanvas> canvas;
    Ref<WorldCamera> camera;

protected:
    void Start() override;

private:
    Routine Cycle();
};

}  // namespace zindora::app
