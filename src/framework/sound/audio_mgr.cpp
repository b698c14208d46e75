/*
 * Turns sound and music keys into playing voices. Created builds the music voice and the effect
 * pool and reads the default clips into audioInfos; from then on PlaySound, PlaySoundLoop and
 * StartMusic look a key up there and hand its entry to Play. Init takes over the saved switches,
 * so SetSwitchSource has to come before it. Play delays and replay intervals run as tweens under
 * this component's Id().
 */
#include "framework/sound/audio_mgr.h"

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/hook.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"

namespace zindora {
namespace {

// Built on the first call, so the source can be set before an AudioMgr exists.
Hook<AudioMgr::Switches()>& SwitchSource() {
    static Hook<AudioMgr::Switches()> source{"AudioMgr::switchSource"};
    return source;
}

/// The clip at the resource path, or null when the art has none there.
[[nodiscard]] std::shared_ptr<const AudioClip> LoadClip(const std::string& path) {
    // The order decides: with both files present the .ogg is used.
    for (const char* extension : {".ogg", ".wav"}) {
        if (auto bytes = Assets::Get().Read(path + extension)) {
            return std::make_shared<const AudioClip>(path, *bytes);
        }
    }
    return nullptr;
}

}  // namespace

ZINDORA_COMPONENT(AudioMgr);

void AudioMgr::Declare(Declaration<AudioMgr>& declare) {
    declare.Field("nAudioPoolCount", &AudioMgr::nAudioPoolCount);
}

void AudioMgr::SetSwitchSource(std::function<Switches()> source) {
    SwitchSource() = std::move(source);
}

std::map<std::string, AudioInfo, std::less<>> AudioMgr::DefaultClips() {
    // The combo count is capped at 8, each step a note higher. A clip lies at "Sounds/" + its key.
    std::vector<std::string> keys = {"button",     "selected",   "fusion",    "victory",
                                     "chest_open", "prop_reeze", "place_fail"};
    for (int combo = 1; combo <= 8; ++combo) keys.push_back("combo" + std::to_string(combo));
    std::map<std::string, AudioInfo, std::less<>> clips;
    for (const std::string& key : keys) clips.emplace(key, AudioInfo{"Sounds/" + key});
    // A pick can come faster than its pop is worth hearing twice.
    clips.at("selected").interval = 0.05f;
    return clips;
}

void AudioMgr::Created() {
    instance = this;
    _music = std::make_unique<AudioSource>(AudioKind::Music);
    // The pool is sized once, here; a later change of nAudioPoolCount adds no voices. It must be
    // at least 1, since PlaySound's at() throws on an empty pool.
    for (int index = 0; index < nAudioPoolCount; ++index) asSounds.push_back(std::make_unique<AudioSource>());
    for (const auto& [key, info] : DefaultClips()) SetAudioInfo(key, info);
}

void AudioMgr::Destroyed() {
    if (instance == this) instance = nullptr;
}

void AudioMgr::SetAudioInfo(const std::string& key, const AudioInfo& info) {
    // The old entry goes before the new clip is read, so a path without a clip leaves the key
    // unknown rather than bound to its former sound. A replaced entry also starts out ready.
    audioInfos.erase(key);
    auto clip = LoadClip(info.path);
    if (clip) audioInfos.emplace(key, Entry{info, std::move(clip)});
}

void AudioMgr::Init() {
    // With no source set, both switches are on.
    const Switches switches = SwitchSource() ? SwitchSource()() : Switches{};
    _musicOn = switches.music;
    _soundOn = switches.sound;
}

AudioMgr::Entry* AudioMgr::Find(std::string_view key) {
    const auto found = audioInfos.find(key);
    return found != audioInfos.end() ? &found->second : nullptr;
}

// Starts the clip at once for a delay of 0 or less, else by a tween. The tween copies clip and
// volume, so replacing the table entry meanwhile does not affect it, but it holds the voice by
// reference: the voice must live until the delay ends.
void AudioMgr::Play(AudioSource& source, const Entry& entry, bool loop, float delay) {
    if (delay <= 0.0f) {
        source.Play(entry.clip, entry.info.volume, loop);
        return;
    }
    Tweens::Get().Delay(Id(), delay, {this, [&source, clip = entry.clip, volume = entry.info.volume, loop] {
                                          source.Play(clip, volume, loop);
                                      }});
}

void AudioMgr::PlaySound(std::string_view key) {
    if (!_soundOn) return;
    Entry* entry = Find(key);
    if (entry == nullptr) {
        Log::Error("AudioMgr play not key:{0}", key);
        return;
    }
    // Steps round the pool: from the initial -1 to 0, and with 5 voices from 4 back to 0. The
    // voice whose turn it is gets cut off if it still plays.
    nCurPlayingIndex = nCurPlayingIndex + 1 == static_cast<int>(asSounds.size()) ? 0 : nCurPlayingIndex + 1;
    AudioSource& source = *asSounds.at(static_cast<size_t>(nCurPlayingIndex));
    if (source.IsPlaying()) source.Stop();
    // A clip still in its replay interval costs its turn of the pool all the same.
    if (!entry->bReady) return;
    Play(source, *entry, false);
    if (entry->info.interval != 0.0f) {
        entry->bReady = false;
        // The key is copied because the view may not outlive this call, and looked up again when
        // the interval ends because SetAudioInfo may have replaced or removed the entry by then.
        Tweens::Get().Delay(Id(), entry->info.interval, {this, [this, name = std::string(key)] {
                                                             if (Entry* ready = Find(name))
                                                                 ready->bReady = true;
                                                         }});
    }
}

void AudioMgr::PlaySoundLoop(std::string_view key, std::string_view alias) {
    if (!_soundOn) return;
    const Entry* entry = Find(key);
    if (entry == nullptr) {
        Log::Error("AudioMgr play not key:{0}", key);
        return;
    }
    const std::string name(alias.empty() ? key : alias);
    // An alias seen for the first time yields a null pointer here, filled on the next line; a
    // known alias reuses its voice, so one alias never has two loops at once.
    auto& source = asLoops[name];
    if (!source) source = std::make_unique<AudioSource>();
    Play(*source, *entry, true);
}

// Works with sound switched off too, so loops started earlier can still be ended. Erasing the
// entry destroys the voice, and Loop then returns null for the alias.
void AudioMgr::StopSoundLoop(std::string_view alias) {
    const auto found = asLoops.find(alias);
    if (found == asLoops.end()) return;
    found->second->Stop();
    asLoops.erase(found);
}

void AudioMgr::StopSoundAll() {
    for (const auto& source : asSounds) {
        if (source->IsPlaying()) source->Stop();
    }
    for (const auto& [alias, source] : asLoops) {
        if (source->IsPlaying()) source->Stop();
    }
}

const AudioSource* AudioMgr::Loop(std::string_view alias) const {
    const auto found = asLoops.find(alias);
    return found != asLoops.end() ? found->second.get() : nullptr;
}

void AudioMgr::SetMusicOn(bool on) {
    // Setting the same value again must not restart or pause the track.
    if (on == _musicOn) return;
    _musicOn = on;
    if (on) {
        ResumeMusic();
    } else {
        _music->Pause();
    }
}

// Does nothing when the key has no entry or music is off; unlike PlaySound it logs no error.
void AudioMgr::StartMusic() {
    const Entry* entry = Find(sKeyMusic);
    if (entry != nullptr && _musicOn) Play(*_music, *entry, true);
}

void AudioMgr::PlayMusic(std::string_view key) {
    if (key == sKeyMusic) return;
    // The key is kept even while music is off, so that SetMusicOn(true) can start this track
    // later. Asking for the current key again does not restart it.
    sKeyMusic = key;
    StartMusic();
}

void AudioMgr::StopMusic() {
    // Without this, PlayMusic with the same key would return early and the track could not be
    // started again.
    sKeyMusic.clear();
    if (_music->IsPlaying()) _music->Stop();
}

void AudioMgr::ResumeMusic() {
    if (_music->IsPlaying()) {
        _music->Resume();
    } else {
        StartMusic();
    }
}

void AudioMgr::ResumeMusicVolume() {
    // Undoes StopMusicVolume with the track's own volume from the table, or 1 when the current key
    // has no entry.
    const Entry* entry = Find(sKeyMusic);
    _music->SetVolume(entry != nullptr ? entry->info.volume : 1.0f);
}

}  // namespace zindora
