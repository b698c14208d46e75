#pragma once

#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"
#include "engine/core/callback.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// A character or badge of the interface whose animations are played by name on one track, with
/// skins, cross-fades and flips, telling when each ends; it may go once its animation is over. The
/// track index of the calls is kept for the templates' sake: the piece plays one track.
class SkelUIControl : public Component {
public:
    using NameCallback = Callback<const std::string&>;
    /// Frames a second of the art's frame counts.
    static constexpr float kFramesPerSecond = 30.0f;

    static void Declare(Declaration<SkelUIControl>& declare);

    SkelUIControl& Play(std::string_view sName, NameCallback onceCallBack = {}) {
        return Play(sName, false, std::move(onceCallBack));
    }
    /// Shows the object and plays at normal speed; `onceCallBack` hears this end once.
    SkelUIControl& Play(std::string_view sName, bool loop, NameCallback onceCallBack);
    /// Plays `sName` `delay` seconds after the current animation.
    SkelUIControl& Add(std::string_view sName, bool loop, float delay);
    /// Plays from `frames` thirtieths of a second on.
    void PlayFrame(std::string_view sName, bool loop, int frames, int trackIndex);
    /// Frozen on the first frame.
    void FrameStart(int trackIndex);
    /// The current animation at that share of its length.
    void SetFrame(float percent, int trackIndex);

    void Skin(std::string_view sName);
    [[nodiscard]] std::string SkinName() const;
    void Mix(std::string_view beforeName, std::string_view afterName, float time);
    void FlipX(bool flip);
    void FlipY(bool flip);
    void Speed(float speed);
    void SetEventComplete(NameCallback callback) { _funcComplete = std::move(callback); }
    void ClearFunc();

    /// The animation that last started.
    [[nodiscard]] const std::string& PlayName() const { return _playName; }

    bool bDestroy = false;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Started(const std::string& name) { _playName = name; }
    void Completed(const std::string& name);

    ClipPlayer* _player = nullptr;
    NameCallback _funcCompleteOnce;
    NameCallback _funcComplete;
    std::string _playName;
};

}  // namespace zindora
