#pragma once

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/play/game_status.h"

namespace zindora {

class Group;

/// The frost over the play screen while the clock is frozen, and the freeze's countdown. The
/// countdown runs only while the level is played: a dialog over the level holds it.
///
///     <FreezeView rootObj="#Frost" freezeImg="#Frost"/>
class FreezeView : public Component {
public:
    static void Declare(Declaration<FreezeView>& declare);

    Ref<Node> rootObj;
    Ref<Node> freezeImg;

    void Init();
    void Countdown(float duration, Callback<> completed);
    void StartFreeze();
    void EndFreeze(bool isUseAnim);
    /// Seconds left of the running countdown, 0 when none runs.
    [[nodiscard]] int Remaining() const { return _remaining; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void StatusChanged(GameStatus status);

    Tween _countdown;
    Tween _fade;
    int _remaining = 0;
    bool _held = false;
};

}  // namespace zindora
