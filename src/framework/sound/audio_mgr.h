#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// One entry of the clip table.
struct AudioInfo {
    /// The resource path of the clip, without its extension (".ogg" or ".wav").
    std::string path;
    /// Seconds of game time during which the same clip does not sound again; 0 for none.
    float interval = 0.0f;
    float volume = 1.0f;
};

/// The game's one sound component: short effects by key on a small pool of voices used in turn,
/// looping sounds by alias, and one music voice. Two switches, music and sound, gate what starts;
/// they come from the player's settings, which the data layer hands in. It lives in the start-up
/// scene and outlives every scene switch.
class AudioMgr : public Component {
public:
    /// The player's two switches as saved.
    struct Switches {
        bool music = true;
        bool sound = true;
    };

    static void Declare(Declaration<AudioMgr>& declare);

    /// The instance created last, while it lives.
    [[nodiscard]] static AudioMgr* I() { return instance.Get(); }
    /// Where `Init` reads the switches; the app points it at the player's user table.
    static void SetSwitchSource(std::function<Switches()> source);
    /// The clip table of the game's sound keys.
    [[nodiscard]] static std::map<std::string, AudioInfo, std::less<>> DefaultClips();

    int nAudioPoolCount = 5;

    /// Reads the switches again: at boot and after the player's data was replaced.
    void Init();
    [[nodiscard]] bool IsMusicOn() const { return _musicOn; }
    [[nodiscard]] bool IsSoundOn() const { return _soundOn; }
    void SetMusicOn(bool on);
    /// Sounds already playing go on.
    void SetSoundOn(bool on) { _soundOn = on; }

    void PlaySound(std::string_view key);
    /// The loop of `alias` (of `key` when the alias is empty) plays the key's clip from its start.
    void PlaySoundLoop(std::string_view key, std::string_view alias = {});
    void StopSoundLoop(std::string_view alias);
    /// Stops every voice that plays; loops stay registered.
    void StopSoundAll();

    void PlayMusic(std::string_view key);
    void StopMusic();
    void PauseMusic() { _music->Pause(); }
    /// Unpauses the music when it reports playing, else starts the current track from its beginning.
    void ResumeMusic();
    void StopMusicVolume() { _music->SetVolume(0.0f); }
    void ResumeMusicVolume();

    /// Replaces or adds an entry, for clips the art brings later.
    void SetAudioInfo(const std::string& key, const AudioInfo& info);

    [[nodiscard]] int CurPlayingIndex() const { return nCurPlayingIndex; }
    [[nodiscard]] const AudioSource& Sound(int index) const {
        return *asSounds.at(static_cast<size_t>(index));
    }
    [[nodiscard]] const AudioSource& Music() const { return *_music; }
    [[nodiscard]] const AudioSource* Loop(std::string_view alias) const;
    [[nodiscard]] const std::string& KeyMusic() const { return sKeyMusic; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    /// A table entry whose clip has been read; keys without one play nothing.
    struct Entry {
        AudioInfo info;
        std::shared_ptr<const AudioClip> clip;
        bool bReady = true;
    };

    [[nodiscard]] Entry* Find(std::string_view key);
    void Play(AudioSource& source, const Entry& entry, bool loop, float delay = 0.0f);
    void StartMusic();

    static inline Ref<AudioMgr> instance;

    std::map<std::string, Entry, std::less<>> audioInfos;
    bool _musicOn = true;
    bool _soundOn = true;
    std::string sKeyMusic;
    int nCurPlayingIndex = -1;
    std::vector<std::unique_ptr<AudioSource>> asSounds;
    std::map<std::string, std::unique_ptr<AudioSource>, std::less<>> asLoops;
    std::unique_ptr<AudioSource> _music;
};

}  // namespace zindora
