/*
 * Plays a TheoraClip as an interface graphic. Prepare loads the file and puts frame 0 in a
 * texture, Play starts the clock and the sound, Update decodes up to the frame that is due, and
 * Draw adds a mesh with that texture. _shown follows the clip's own decoding position, which only
 * moves forward.
 */
#include "engine/video/video_player.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_textures.h"
#include "engine/video/theora_clip.h"

namespace zindora {

ZINDORA_COMPONENT(VideoPlayer);

void VideoPlayer::Declare(Declaration<VideoPlayer>& declare) {
    declare.Inherit<UiGraphic>();
}

VideoPlayer::VideoPlayer() = default;
// Defined where AudioSource and TheoraClip are complete types, as their unique_ptr members
// require.
VideoPlayer::~VideoPlayer() = default;

// Reads nothing yet. Playing must end along with the clip, since Update uses _clip without a
// check.
void VideoPlayer::SetSource(std::string_view path) {
    _source = path;
    _clip.reset();
    _playing = false;
    _shown = -1;
    _time = 0.0;
    if (_voice) _voice->Stop();
    MarkDirty();
}

void VideoPlayer::Prepare() {
    const auto bytes = ReadFile(_source);
    if (!bytes) throw Error("the video {} cannot be read", _source);
    auto clip = std::make_unique<TheoraClip>(*bytes);
    // Until here the new clip is local, so a file that fails to load leaves the old clip in place.
    if (!clip->NextFrame(_pixels)) throw Error("the video {} has no frames", _source);
    // Must come before Show, which would otherwise update a texture made for the old clip's size.
    ReleaseTexture();
    _clip = std::move(clip);
    _shown = 0;
    _time = 0.0;
    Show();
}

int VideoPlayer::FrameCount() const {
    return _clip ? _clip->FrameCount() : 0;
}

double VideoPlayer::FrameRate() const {
    return _clip ? _clip->FrameRate() : 0.0;
}

void VideoPlayer::Play() {
    if (!_clip || _playing) return;
    _playing = true;
    if (_clip->SoundWave().empty() || !Audio::Exists()) return;
    try {
        if (!_voice) _voice = std::make_unique<AudioSource>(AudioKind::Sound);
        // A muted voice still plays, at volume 0, so unmuting later joins the sound at the right
        // place.
        _voice->Play(std::make_shared<const AudioClip>(_source, _clip->SoundWave()), _muted ? 0.0f : 1.0f);
    } catch (const Error& error) {
        // The picture is the advert; it goes on without its sound.
        Log::Warning("the sound of {} does not play: {}", _source, error.what());
    }
}

void VideoPlayer::SetMuted(bool muted) {
    _muted = muted;
    if (_voice) _voice->SetVolume(muted ? 0.0f : 1.0f);
}

bool VideoPlayer::IsAudible() const {
    return _playing && !_muted && _clip && !_clip->SoundWave().empty();
}

void VideoPlayer::Update() {
    if (!_playing) return;
    _time += Clock::Get().UnscaledDelta();
    // At 30 frames a second, 0.25 s gives floor(7.5), frame 7. The cap holds the last frame once
    // time runs past the end.
    const int due =
        std::min(static_cast<int>(std::floor(_time * _clip->FrameRate())), _clip->FrameCount() - 1);
    if (due <= _shown) return;
    try {
        // Frames decode in order, so a long frame catches up by decoding what it skipped.
        while (_shown < due) {
            _clip->NextFrame(_pixels);
            // Counted only after the decode, so a throw leaves _shown on the last frame that
            // decoded.
            ++_shown;
        }
        Show();
    } catch (const Error& error) {
        Fail(error.what());
        return;
    }
    if (_shown == _clip->FrameCount() - 1 && (!_voice || !_voice->IsPlaying())) _playing = false;
}

void VideoPlayer::Fail(const std::string& message) {
    Log::Warning("the video {} stops: {}", _source, message);
    _playing = false;
    if (_voice) _voice->Stop();
    // Called last, so a handler finds the player already stopped.
    onError(message);
}

void VideoPlayer::Show() {
    if (!UiSystem::Exists()) return;
    UiTextureHost& textures = UiSystem::Get().Textures();
    if (_hasTexture) {
        textures.UpdateFrame(_texture, _clip->Width(), _clip->Height(), _pixels);
    } else {
        _texture = textures.AddFrame(_clip->Width(), _clip->Height(), _pixels);
        _hasTexture = true;
        // Only a new texture needs a new mesh: later frames change the pixels, not the size.
        MarkDirty();
    }
}

void VideoPlayer::Draw(const UiDrawContext& context) {
    if (!_hasTexture || !_clip || GetColor().a <= 0.0f) return;
    // Taken after the early return, so a change made while nothing is drawn is kept for the next
    // real draw.
    if (TakeDirty()) {
        _mesh.Clear();
        SpriteFrame frame;
        frame.pixelSize = {static_cast<float>(_clip->Width()), static_cast<float>(_clip->Height())};
        ImageShape shape;
        shape.preserveAspect = true;
        BuildImageMesh(Rect().LocalRect(), frame, shape, GetColor(), _mesh);
        ApplyMeshEffects(_mesh);
    }
    context.Add(_texture, _mesh);
}

void VideoPlayer::Destroyed() {
    if (_voice) _voice->Stop();
    ReleaseTexture();
}

void VideoPlayer::ReleaseTexture() {
    // The interface may be gone before this component; the flag is cleared either way, so a second
    // call does nothing.
    if (_hasTexture && UiSystem::Exists()) UiSystem::Get().Textures().Remove(_texture);
    _hasTexture = false;
}

}  // namespace zindora
