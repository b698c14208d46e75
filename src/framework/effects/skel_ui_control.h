#pragma once

#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// The interface's animated pictures made of parts, such as the chests of the reward dialog and of
/// the home page: a lid, a base, a glow and rays that a clip set moves, with skins ("Red",
/// "Green") that swap the parts' pictures. It stands on the clip player of its node and speaks the
/// terms the game's callers use: one track, animations by name, frames at 30 a second.
///
///     <ClipPlayer clips="Chests/Chest"/> <SkelUIControl bDestroy="false"/>
class SkelUIControl : public Component {
public:
    using NameCallback = Callback<const std::string&>;

    static constexpr float kFramesPerSecond = 30.0f;

    static void Declare(Declaration<SkelUIControl>& declare);

    SkelUIControl& Play(std::string_view sName, NameCallback onceCallBack = nullptr) {
        return Play(sName, false, std::move(onceCallBack));
    }
    /// Shows the node and starts the animation from its beginning at speed 1.
    SkelUIControl& Play(std::string_view sName, bool loop, NameCallback onceCallBack = nullptr);
    /// Plays the animation `delay` seconds after the current one ends.
    SkelUIControl& Add(std::string_view sName, bool loop, float delay = 0.0f);
    /// Starts the animation at frame `frames` of 30 a second.
    void PlayFrame(std::string_view sName, bool loop, int frames, int trackIndex = 0);
    /// Freezes the current animation on its first frame.
    void FrameStart(int trackIndex = 0);
    /// Shows the current animation at that share of its length.
    void SetFrame(float percent, int trackIndex = 0);

    /// A name the animation set lacks is logged and changes nothing.
    void Skin(std::string_view sName);
    [[nodiscard]] std::string SkinName() const;
    void Mix(std::string_view beforeName, std::string_view afterName, float time);
    void FlipX(bool flip);
    void FlipY(bool flip);
    void Speed(float speed);

    void SetEventComplete(NameCallback callback) { _funcComplete = std::move(callback); }
    void ClearFunc() {
        _funcCompleteOnce = nullptr;
        _funcComplete = nullptr;
    }

    /// The animation that last started.
    [[nodiscard]] const std::string& PlayName() const { return _playName; }
    [[nodiscard]] ClipPlayer* Player() const { return _player.Get(); }

    bool bDestroy = false;

protected:
    void Created() override;

private:
    void Started(const std::string& name);
    void Completed(const std::string& name);

    Ref<ClipPlayer> _player;
    NameCallback _funcCompleteOnce;
    NameCallback _funcComplete;
    std::string _playName;
};

}  // namespace zindora
