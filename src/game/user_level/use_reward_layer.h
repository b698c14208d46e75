#pragma once

#include <deque>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {
class Image;
class Label;
}  // namespace zindora

namespace zindora::user_level {

/// The user level's bar in the play scene's top bar: this level, the next, and the score between
/// them, filling as triples fuse. At a level-up it sparkles, empties, and opens the level-up dialog.
class UseRewardLayer : public Component {
public:
    static void Declare(Declaration<UseRewardLayer>& declare);
    static constexpr float kDialogDelay = 0.8f;
    static constexpr float kFillSeconds = 0.2f;

    Ref<Label> _currentLevel;
    Ref<Label> _nextLevel;
    Ref<Image> _image;
    Ref<Node> _object;
    Ref<Node> _particleSystem;

    /// At every level start.
    void InitView(bool ordinaryLevel);
    void UpdateView();
    void DoAnimation();
    void LevelUp(Callback<> callback);

protected:
    void Destroyed() override;

private:
    void OpenDialog();
    [[nodiscard]] static float Fill();

    bool _open = false;
    Tween _fill;
    /// One continuation for each level-up still to present, oldest first.
    std::deque<Callback<>> _pending;
};

}  // namespace zindora::user_level
