/*
 * Checks AudioMgr against a silent audio device and generated sound files, so no speakers are
 * needed. The fixture writes clips for some keys only, mounts them as assets, collects logged
 * errors and adds the manager to a world. Tests start sounds and then ask the numbered voices
 * which clip they are playing, which works because the tones last five seconds. Time moves only
 * when a test updates the tweens, so intervals do not depend on the machine's speed.
 */
#include "framework/sound/audio_mgr.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace zindora {
namespace {

// A mono 16-bit WAV file of a tone, long enough to be still playing when the test looks.
std::string ToneWav() {
    constexpr std::uint32_t kRate = 8000;
    constexpr std::uint32_t kFrames = kRate * 5;
    std::string bytes;
    // WAV fields are little-endian: the lowest byte goes first, so 8000 (0x1F40) in four bytes is
    // 40 1F 00 00.
    const auto put = [&](std::uint32_t value, int size) {
        for (int index = 0; index < size; ++index) bytes += static_cast<char>((value >> (8 * index)) & 0xFF);
    };
    bytes += "RIFF";
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36, plus two bytes per frame. Here that is 36 + 80000 = 80036.
    put(36 + kFrames * 2, 4);
    bytes += "WAVEfmt ";
    // In order: format chunk size, PCM, one channel, frames per second, bytes per second, bytes
    // per frame and bits per sample.
    for (const auto& [value, size] :
         {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {kRate, 4}, {kRate * 2, 4}, {2u, 2}, {16u, 2}}) {
        put(value, size);
    }
    bytes += "data";
    put(kFrames * 2, 4);
    for (std::uint32_t frame = 0; frame < kFrames; ++frame) {
        // The sample goes through a signed 16-bit value first, so the negative half of the wave
        // keeps its two's complement bits.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::sin(frame * 0.3) * 8000.0)), 2);
    }
    return bytes;
}

class AudioMgrTest : public testing::Test {
protected:
    void SetUp() override {
        // Clears anything an earlier run left under the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "Sounds");
        // The art has clips for some keys only.
        for (const char* clip : {"button", "selected", "fusion", "victory", "combo1", "combo2"}) {
            std::ofstream(folder / "Sounds" / (std::string(clip) + ".wav"), std::ios::binary) << ToneWav();
        }
        assets = std::make_unique<Assets>(std::vector<std::string>{folder.string()});
        listener = Log::Listen([this](LogSeverity severity, std::string_view line) {
            if (severity == LogSeverity::Error) errors.emplace_back(line);
        });
        mgr = &world.PersistentRoot().AddChild("AudioMgr").AddComponent<AudioMgr>();
    }
    void TearDown() override {
        // The listener captures this fixture and must not outlive it.
        Log::Unlisten(listener);
        std::filesystem::remove_all(folder);
    }

    [[nodiscard]] std::string PlayingOn(int index) const {
        // A voice that has stopped gives an empty name, so tests can compare against "" for
        // silence.
        const AudioSource& source = mgr->Sound(index);
        return source.IsPlaying() ? source.Clip()->Name() : "";
    }

    // The process id keeps test processes running side by side out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zindora-audio-mgr-" + std::to_string(::getpid()));
    // Members are destroyed in reverse order, so the world and the manager in it go before the
    // audio, tweens and assets declared above them.
    Audio audio{AudioOutput::Silent};
    Tweens tweens;
    std::unique_ptr<Assets> assets;
    World world;
    AudioMgr* mgr = nullptr;
    std::vector<std::string> errors;
    int listener = 0;
};

TEST_F(AudioMgrTest, UsesThePoolInTurn) {
    EXPECT_EQ(AudioMgr::I(), mgr);
    for (const char* key : {"button", "fusion", "victory", "combo1", "combo2", "button"}) mgr->PlaySound(key);
    // Five voices take turns, so six sounds land on 0, 1, 2, 3, 4 and then 0 again.
    EXPECT_EQ(mgr->CurPlayingIndex(), 0);
    EXPECT_EQ(PlayingOn(0), "Sounds/button");  // the sixth cut off whatever the first voice played
    EXPECT_EQ(PlayingOn(1), "Sounds/fusion");
    EXPECT_EQ(PlayingOn(4), "Sounds/combo2");
}

TEST_F(AudioMgrTest, AClipInItsIntervalSoundsOnceButTakesItsTurn) {
    mgr->SetAudioInfo("selected", {"Sounds/selected", 0.5f});
    mgr->PlaySound("button");
    mgr->PlaySound("selected");
    mgr->PlaySound("selected");
    // Three calls reach index 2 although the third made no sound: a clip held back by its interval
    // still uses up a voice.
    EXPECT_EQ(mgr->CurPlayingIndex(), 2);
    EXPECT_EQ(PlayingOn(1), "Sounds/selected");
    EXPECT_EQ(PlayingOn(2), "");
    // The first argument is game time and the second real time; with game time at 0, the half
    // second has not begun to pass.
    tweens.Update(0.0f, 1.0f);  // real time alone does not end the interval
    mgr->PlaySound("selected");
    EXPECT_EQ(PlayingOn(3), "");
    // Now 0.6 seconds of game time have gone by, more than the interval of 0.5, so the clip may
    // sound again.
    tweens.Update(0.6f, 0.6f);
    mgr->PlaySound("selected");
    EXPECT_EQ(PlayingOn(4), "Sounds/selected");
}

TEST(AudioMgr, KnowsTheGamesFifteenSoundKeys) {
    const auto clips = AudioMgr::DefaultClips();
    EXPECT_EQ(clips.size(), 15u);
    for (const char* key : {"button", "selected", "fusion", "victory", "chest_open", "prop_reeze",
                            "place_fail", "combo1", "combo8"}) {
        ASSERT_TRUE(clips.contains(key)) << key;
        EXPECT_EQ(clips.at(key).path, std::string("Sounds/") + key);
    }
    // The combo keys end at 8.
    EXPECT_FALSE(clips.contains("combo9"));
}

TEST(AudioMgr, FindsAClipForEveryKeyAmongTheGamesSounds) {
    Audio audio{AudioOutput::Silent};
    Tweens tweens;
    // Uses the game's own asset folders instead of generated clips, so this fails when a default
    // key has no sound file.
    const Assets assets(app::BuiltInAssetFolders());
    World world;
    std::vector<std::string> errors;
    const int listener = Log::Listen([&errors](LogSeverity severity, std::string_view line) {
        if (severity == LogSeverity::Error) errors.emplace_back(line);
    });
    auto& mgr = world.PersistentRoot().AddChild("AudioMgr").AddComponent<AudioMgr>();
    for (const auto& [key, info] : AudioMgr::DefaultClips()) mgr.PlaySound(key);
    Log::Unlisten(listener);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AudioMgrTest, MissingClipsLogAndPlayNothing) {
    mgr->PlaySound("place_fail");  // a key of the game whose clip the art has not brought yet
    mgr->PlaySoundLoop("nothing", "");
    EXPECT_EQ(errors, (std::vector<std::string>{"AudioMgr play not key:place_fail",
                                                "AudioMgr play not key:nothing"}));
    // A missing clip takes no turn, unlike one held back by its interval, so the index keeps its
    // starting value.
    EXPECT_EQ(mgr->CurPlayingIndex(), -1);
    mgr->PlayMusic("nothing");  // silently
    EXPECT_EQ(errors.size(), 2u);
    // The key is remembered even though no track could be played.
    EXPECT_EQ(mgr->KeyMusic(), "nothing");
}

TEST_F(AudioMgrTest, TheSoundSwitchGatesWhatStarts) {
    mgr->PlaySound("button");
    mgr->PlaySoundLoop("fusion", "hum");
    mgr->SetSoundOn(false);
    mgr->PlaySound("fusion");
    // With sound off, the request is dropped before it takes a voice, so the index stays on the
    // first one.
    EXPECT_EQ(mgr->CurPlayingIndex(), 0);
    EXPECT_EQ(PlayingOn(0), "Sounds/button");  // what played goes on
    mgr->StopSoundAll();
    EXPECT_EQ(PlayingOn(0), "");
    ASSERT_NE(mgr->Loop("hum"), nullptr);  // stopped, still registered
    EXPECT_FALSE(mgr->Loop("hum")->IsPlaying());
    mgr->StopSoundLoop("hum");
    EXPECT_EQ(mgr->Loop("hum"), nullptr);
    // Stopping a loop that is no longer registered does nothing.
    mgr->StopSoundLoop("hum");

    // Init reads the switches from this source, which replaces the false set by hand above.
    AudioMgr::SetSwitchSource([] { return AudioMgr::Switches{.music = false, .sound = true}; });
    mgr->Init();
    EXPECT_TRUE(mgr->IsSoundOn());
    EXPECT_FALSE(mgr->IsMusicOn());
    // Without a name of its own, the loop is registered under its key.
    mgr->PlaySoundLoop("fusion");
    EXPECT_TRUE(mgr->Loop("fusion")->IsPlaying());
    // The source is static, so it is reset for the tests that follow.
    AudioMgr::SetSwitchSource(nullptr);
}

TEST_F(AudioMgrTest, MusicPausesAndStartsAgainFromItsBeginning) {
    mgr->PlayMusic("victory");
    EXPECT_TRUE(mgr->Music().IsPlaying());
    EXPECT_TRUE(mgr->Music().IsLooping());
    mgr->PauseMusic();
    EXPECT_FALSE(mgr->Music().IsPlaying());
    mgr->ResumeMusic();  // a paused voice does not report playing, so the track starts again
    EXPECT_TRUE(mgr->Music().IsPlaying());

    mgr->SetMusicOn(false);
    EXPECT_FALSE(mgr->Music().IsPlaying());
    // Switching music back on restarts the current track without another PlayMusic.
    mgr->SetMusicOn(true);
    EXPECT_TRUE(mgr->Music().IsPlaying());

    mgr->StopMusicVolume();
    EXPECT_EQ(mgr->Music().Volume(), 0.0f);
    mgr->ResumeMusicVolume();
    EXPECT_EQ(mgr->Music().Volume(), 1.0f);
    mgr->StopMusic();
    EXPECT_FALSE(mgr->Music().IsPlaying());
    mgr->StopMusicVolume();
    mgr->ResumeMusicVolume();  // no current track
    // The volume reads 1 again even though StopMusic left nothing to play.
    EXPECT_EQ(mgr->Music().Volume(), 1.0f);
}

}  // namespace
}  // namespace zindora
