#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"

namespace zindora {

class ClipPlayer;
class Element;
class ParticleSystemInfo;
struct ClipEvent;

/// The magnet booster, chosen in the level-start dialog: before the first tap a magnet drops over
/// the board, three to five whole triples fly up into it one after another, and it carries them
/// away. Its clips say when the magnet has landed ("ShowAnimEnd") and when it has gone
/// ("HideAnimEnd"); the game manager spends the magnet before it comes.
///
///     <MagnetMgr anim="#Magnet" effect="#Magnet/Effect" parentNode="#Pull" pointNode="#Pull/Point"/>
class MagnetMgr : public Component {
public:
    static constexpr int kMinTriples = 3;
    /// Never reached: the magnet takes at most five triples.
    static constexpr int kMaxTriples = 6;
    static constexpr float kStepSeconds = 0.05f;
    static constexpr float kMoveSeconds = 0.2f;

    static void Declare(Declaration<MagnetMgr>& declare);
    [[nodiscard]] static MagnetMgr* I() { return _instance.Get(); }

    /// Where the pulled pieces gather, below `parentNode`, which holds them while they fly.
    Ref<Node> pointNode;
    Ref<Node> parentNode;
    /// The sparks drawn into the magnet while the pieces fly.
    Ref<ParticleSystemInfo> effect;
    /// Plays "Show" and "Hide".
    Ref<ClipPlayer> anim;

    /// Forgets what a level before left.
    void Init();
    /// Pulls the triples off the board, then runs `callback`; at once when there is nothing to pull.
    void Execute(Callback<> callback);

    [[nodiscard]] const std::vector<Element*>& Elements() const { return _elements; }
    [[nodiscard]] bool IsRunning() const { return static_cast<bool>(_completedCallback); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void HeardEvent(const ClipEvent& event);
    void ShowAnimEnd();
    void HideAnimEnd();
    Routine Pull();

    static inline Ref<MagnetMgr> _instance;
    Callback<> _completedCallback;
    std::vector<Element*> _elements;
    RoutineHandle _pull;
};

}  // namespace zindora
