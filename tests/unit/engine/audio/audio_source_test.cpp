/*
 * Exercises clips, sources and muting against the silent audio output, so no sound device is
 * needed. Clips are built from a WAV tone generated in memory, plus one Ogg file read from the
 * source tree, and are shared with the sources that play them. The fixture's Audio object holds
 * the mute state per kind of sound, and sources take it into account without being handed that
 * object.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/core/error.h"
#include "engine/core/files.h"

namespace zindora {
namespace {

// A mono 16-bit WAV file holding a tone, as a clip's bytes would come from the assets.
std::string ToneWav(double seconds) {
    // The rate sets all the sizes below: 3 seconds make 24000 frames of 2 bytes, so 48000 bytes of
    // data and a RIFF size of 48036.
    constexpr std::uint32_t kRate = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * kRate);
    std::string bytes;
    // WAV numbers are little-endian, so the low byte goes first, whatever the byte order of the
    // host.
    const auto put = [&](std::uint32_t value, int size) {
        for (int index = 0; index < size; ++index) bytes += static_cast<char>((value >> (8 * index)) & 0xFF);
    };
    bytes += "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header, which is why 36 and not the full 44
    // header bytes are added to the data.
    put(36 + frames * 2, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(frames * 2, 4);
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double wave = std::sin(2.0 * M_PI * 440.0 * frame / kRate);
        // The sample passes through a signed type first, since converting a negative double
        // straight to unsigned is undefined. -8000 becomes 0xE0C0, and put writes its two low
        // bytes.
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(wave * 8000.0)), 2);
    }
    return bytes;
}

// As a fixture member, the Audio object is built before a test body runs and destroyed after the
// body's local sources, so no such source outlives it.
class AudioTest : public testing::Test {
protected:
    Audio audio{AudioOutput::Silent};
};

TEST_F(AudioTest, PlaysClipsOnceOrLoopingOnTheSilentDriver) {
    ASSERT_TRUE(audio.HasMixer());
    const auto clip = std::make_shared<const AudioClip>("button", ToneWav(3.0));
    EXPECT_NEAR(clip->Length(), 3.0, 0.01);
    // The path is found from the parent of the last built-in asset folder, so that folder must
    // stay beside the tests directory.
    const auto vorbis = ReadFile(std::filesystem::path(app::BuiltInAssetFolders().back()).parent_path() /
                                 "tests/unit/engine/audio/tone.ogg");
    ASSERT_TRUE(vorbis);
    const auto music = std::make_shared<const AudioClip>("tone", *vorbis);
    EXPECT_NEAR(music->Length(), 2.0, 0.01);

    AudioSource once;
    AudioSource loop;
    once.Play(clip, 0.8f);
    // The volume of 2.0 is beyond the range on purpose: it is clamped, and Volume reports 1.0
    // below.
    loop.Play(music, 2.0f, true);
    EXPECT_TRUE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    EXPECT_FALSE(once.IsLooping());
    EXPECT_TRUE(loop.IsLooping());
    EXPECT_EQ(loop.Volume(), 1.0f);
    EXPECT_EQ(once.Clip(), clip);

    loop.Pause();
    EXPECT_TRUE(loop.IsPaused());
    EXPECT_FALSE(loop.IsPlaying());
    loop.Resume();
    EXPECT_TRUE(loop.IsPlaying());
    once.Stop();
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());

    loop.Pause();
    // Playing on a paused source swaps the clip and clears the pause; a pause that stuck would
    // leave the new clip silent.
    loop.Play(clip);
    EXPECT_EQ(loop.Clip(), clip);
    EXPECT_FALSE(loop.IsPaused());
    EXPECT_TRUE(loop.IsPlaying());
}

TEST_F(AudioTest, MutesSoundsAndMusicApartWithoutStoppingThem) {
    const auto clip = std::make_shared<const AudioClip>("fusion", ToneWav(3.0));
    AudioSource sound;
    AudioSource music(AudioKind::Music);
    sound.Play(clip, 0.5f);
    music.Play(clip, 0.75f, true);
    EXPECT_EQ(sound.AudibleVolume(), 0.5f);
    EXPECT_EQ(music.AudibleVolume(), 0.75f);

    // Muting changes AudibleVolume but leaves Volume and playback alone, so unmuting can restore
    // the level.
    audio.SetMuted(AudioKind::Sound, true);
    EXPECT_EQ(sound.AudibleVolume(), 0.0f);
    EXPECT_EQ(music.AudibleVolume(), 0.75f);
    EXPECT_TRUE(audio.IsMuted(AudioKind::Sound));
    EXPECT_FALSE(audio.IsMuted(AudioKind::Music));
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_EQ(sound.Volume(), 0.5f);

    // A volume set while muted is remembered without being heard: it shows up as 1.0 once the
    // sound kind is unmuted.
    sound.SetVolume(1.0f);
    audio.SetMuted(AudioKind::Music, true);
    EXPECT_EQ(sound.AudibleVolume(), 0.0f);
    EXPECT_EQ(music.AudibleVolume(), 0.0f);
    audio.SetMuted(AudioKind::Sound, false);
    EXPECT_EQ(sound.AudibleVolume(), 1.0f);
    EXPECT_EQ(music.AudibleVolume(), 0.0f);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, SourcesOutliveTheClipsTheyWereGivenAndFreeTheirChannels) {
    auto source = std::make_unique<AudioSource>();
    // The test keeps no reference to this clip, so the source itself has to keep it alive while
    // playing.
    source->Play(std::make_shared<const AudioClip>("victory", ToneWav(3.0)));
    EXPECT_TRUE(source->IsPlaying());
    source.reset();

    // Six sources play at once in each round, 18 in all. Channels that were not given back on
    // destruction would pile up from round to round. The clip is declared after the pool, so the
    // test's own reference goes before the sources do.
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<AudioSource>> pool(6);
        for (auto& slot : pool) slot = std::make_unique<AudioSource>();
        const auto clip = std::make_shared<const AudioClip>("selected", ToneWav(1.0));
        for (const auto& slot : pool) slot->Play(clip);
        EXPECT_TRUE(std::ranges::all_of(pool, [](const auto& slot) { return slot->IsPlaying(); }));
    }
}

TEST_F(AudioTest, BytesThatAreNoSoundAreAnErrorNamingTheClip) {
    // The inputs are empty bytes, a right signature followed by nonsense, and a WAV cut after the
    // format chunk's size, before any of its fields.
    for (const std::string& bytes :
         {std::string(), std::string("OggS not really"), ToneWav(1.0).substr(0, 20)}) {
        try {
            // The constructor itself must throw, so bad bytes surface on creation and not at the
            // first Play.
            const AudioClip clip("combo3", bytes);
            ADD_FAILURE() << "read " << bytes.size() << " bytes as a sound";
        } catch (const Error& error) {
            EXPECT_NE(std::string_view(error.what()).find("combo3"), std::string_view::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace zindora
