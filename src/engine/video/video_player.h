#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/texture_id.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_mesh.h"

namespace zindora {

class AudioSource;
class TheoraClip;

/// A video on a rectangle of the interface: a file on the device, its picture drawn into a texture of
/// its own and kept in proportion, its sound on a voice of its own. It plays on real time, once,
/// and stays on its last frame; it does not care whether game time is stopped.
class VideoPlayer : public UiGraphic {
public:
    static void Declare(Declaration<VideoPlayer>& declare);

    VideoPlayer();
    ~VideoPlayer() override;

    /// The file to play: a path on the device.
    void SetSource(std::string_view path);
    [[nodiscard]] const std::string& Source() const { return _source; }
    /// Reads the file and shows its first frame. Throws `Error` when it cannot be read or holds no
    /// video.
    void Prepare();
    [[nodiscard]] bool IsPrepared() const { return _clip != nullptr; }
    [[nodiscard]] int FrameCount() const;
    [[nodiscard]] double FrameRate() const;

    /// Starts the picture and the sound together. An error on the way reaches `onError`, and the
    /// video stops where it was.
    void Play();
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    /// The frame on the screen, from 0; -1 before the video was prepared.
    [[nodiscard]] int FrameShown() const { return _shown; }

    /// The sound track's mute; the picture plays on either way.
    void SetMuted(bool muted);
    [[nodiscard]] bool IsMuted() const { return _muted; }
    /// Whether the sound track is heard now: it plays, it is not muted, and the video has one.
    [[nodiscard]] bool IsAudible() const;

    Callback<std::string> onError;

    void Draw(const UiDrawContext& context) override;

protected:
    void Update() override;
    void Destroyed() override;

private:
    void Show();
    void Fail(const std::string& message);
    void ReleaseTexture();

    std::string _source;
    std::unique_ptr<TheoraClip> _clip;
    std::unique_ptr<AudioSource> _voice;
    std::vector<std::uint8_t> _pixels;
    TextureId _texture = kWhiteTexture;
    bool _hasTexture = false;
    bool _playing = false;
    bool _muted = false;
    double _time = 0.0;
    int _shown = -1;
    UiMesh _mesh;
};

}  // namespace zindora
