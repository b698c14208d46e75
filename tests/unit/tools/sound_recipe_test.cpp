/*
 * Checks sounds at three depths: the parser alone, the rendered samples, and the whole build from
 * recipe text to an encoded clip that is decoded again. The shipped recipes are found on disk and
 * compared with the fixed set of keys, then each is built and measured for length, peak, loudness,
 * edges and offset. Bad recipes go through the same build, which has to throw an error carrying
 * the line at fault. Paths are relative, so the tests need the folder that holds "assets" as their
 * working directory.
 */
#include "asset_builder/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "asset_builder/recipe_text.h"
#include "asset_builder/sound_synth.h"
#include "asset_builder/vorbis_file.h"
#include "engine/core/files.h"

namespace zindora::build {
namespace {

namespace fs = std::filesystem;

/// The keys the game plays, each a clip at "Sounds/" + key.
std::set<std::string> GameKeys() {
    std::set<std::string> keys{"button",     "selected",   "fusion",    "victory",
                               "chest_open", "prop_reeze", "place_fail"};
    // Adds combo1 to combo8, which makes fifteen keys with the seven above.
    for (int combo = 1; combo <= 8; ++combo) keys.insert("combo" + std::to_string(combo));
    return keys;
}

std::vector<fs::path> ShippedRecipes() {
    std::vector<fs::path> recipes;
    for (const auto& entry : fs::directory_iterator("assets/Sounds")) {
        if (entry.path().extension() == ".sound") recipes.push_back(entry.path());
    }
    // A directory is listed in no promised order; sorting makes runs visit the recipes alike.
    std::sort(recipes.begin(), recipes.end());
    return recipes;
}

std::vector<BuiltFile> BuildSound(const fs::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw Error("{} cannot be read", file.string());
    return SoundKind().Build({file.string(), "Sounds/" + file.stem().string(), *text});
}

/// The largest step between neighbouring samples over the first and last `seconds`, silence
/// included beyond both ends: a click is a step out of or into silence.
float EdgeStep(const std::vector<float>& samples, float seconds) {
    const size_t reach = std::min(samples.size(), static_cast<size_t>(seconds * kSampleRate));
    // The first and last samples count as steps themselves, from silence and back into it: a clip
    // that starts at 0.3 scores at least 0.3 however smooth the rest is. The list must not be
    // empty, which callers check first or ensure by rendering a sound.
    float step = std::max(std::abs(samples.front()), std::abs(samples.back()));
    for (size_t i = 1; i < reach; ++i) {
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
        // Mirrors the line above from the far end: at i = 1 it compares the last sample with the
        // one before it. As i stays below the sample count, the smaller index never drops under 0.
        step = std::max(step, std::abs(samples[samples.size() - i] - samples[samples.size() - 1 - i]));
    }
    return step;
}

double Mean(const std::vector<float>& samples) {
    // Summed in double, since a float total over many thousands of samples would lose the small
    // offset being looked for.
    double sum = 0.0;
    for (const float x : samples) sum += x;
    return sum / static_cast<double>(samples.size());
}

TEST(SoundRecipeTest, ShipsASoundForEveryKeyTheGamePlays) {
    std::set<std::string> shipped;
    for (const fs::path& recipe : ShippedRecipes()) shipped.insert(recipe.stem().string());
    // Comparing whole sets fails both for a key without a recipe and for a recipe that no key
    // uses.
    EXPECT_EQ(shipped, GameKeys());
}

// What the player hears is the decoded clip, so the figures are taken after the codec: the same
// loudness for all, no sample near full scale, no step at either end, no offset, and short.
TEST(SoundRecipeTest, EveryShippedSoundIsEvenCleanAndShort) {
    for (const fs::path& recipe : ShippedRecipes()) {
        SCOPED_TRACE(recipe.string());
        const std::vector<BuiltFile> built = BuildSound(recipe);
        ASSERT_EQ(built.size(), 1u);
        EXPECT_EQ(built[0].path, "Sounds/" + recipe.stem().string() + ".ogg");
        const std::vector<float> samples = DecodeVorbis(built[0].bytes);
        ASSERT_FALSE(samples.empty());
        const float seconds = static_cast<float>(samples.size()) / kSampleRate;
        EXPECT_GT(seconds, 0.05f);
        EXPECT_LT(seconds, 2.5f);
        EXPECT_LT(PeakDb(samples), kPeakLimit);
        EXPECT_NEAR(LoudnessDb(samples), kLoudnessTarget, 0.5f);
        EXPECT_LT(EdgeStep(samples, 0.0003f), 0.02f);
        EXPECT_LT(std::abs(Mean(samples)), 1e-3);
    }
}

TEST(SoundRecipeTest, SameRecipeGivesTheSameBytes) {
    const fs::path recipe = "assets/Sounds/chest_open.sound";
    // Builds twice from scratch and compares the encoded file, container included, so an Ogg
    // stream serial number picked at random would fail here.
    EXPECT_EQ(BuildSound(recipe)[0].bytes, BuildSound(recipe)[0].bytes);
}

// Recipes that ask for far too much or far too little still come out at the target, under the
// limit and without a step at the ends.
TEST(SoundRecipeTest, ExtremeRecipesAreBroughtToTheTarget) {
    // In turn: far too loud, with strong modulation and added noise; very short and 60 dB down;
    // and a very narrow band of noise under a long reverb.
    const char* const recipes[] = {
        "tone 80 gain 12 for 0.5 attack 0.001 release 0.005 fm 1 20\nnoise band 100 50 gain 12",
        "tone C8 gain -60 for 0.02 attack 0.001",
        "noise band 18000 0.1 for 1 attack 0.001 release 0.005\nreverb 5 1",
    };
    for (const char* recipe : recipes) {
        SCOPED_TRACE(recipe);
        const std::vector<float> samples = RenderSound(ReadSoundRecipe(recipe));
        // These samples have not been through the codec, so they must keep 0.9 dB below the limit
        // that decoded clips are held to; lossy coding can raise peaks.
        EXPECT_LE(PeakDb(samples), kPeakLimit - 0.9f);
        EXPECT_NEAR(LoudnessDb(samples), kLoudnessTarget, 0.3f);
        EXPECT_LT(EdgeStep(samples, 0.0005f), 0.02f);
    }
}

TEST(SoundRecipeTest, ReadsNotesAndHertz) {
    // Notes follow equal temperament from A4 = 440: C5 is three semitones up, 440 * 2^(3/12) =
    // 523.25. C0 gives 16.35, under the 20 Hz that a tone must reach, so reading a note does not
    // apply that range. A bare number is taken as hertz.
    const std::pair<const char*, float> pitches[] = {
        {"A4", 440.0f},   {"C5", 523.25f}, {"F#4", 369.99f},
        {"Bb3", 233.08f}, {"C0", 16.35f},  {"261.6", 261.6f},
    };
    for (const auto& [word, hertz] : pitches) {
        ASSERT_TRUE(ParsePitch(word).has_value()) << word;
        EXPECT_NEAR(*ParsePitch(word), hertz, 0.01f) << word;
    }
    for (const char* bad : {"H4", "C", "C#", "Cb10", "c5", "5x"}) EXPECT_FALSE(ParsePitch(bad)) << bad;
}

TEST(SoundRecipeTest, BadRecipesNameTheirLine) {
    const struct {
        const char* recipe;
        int line;
        const char* says;
    } cases[] = {
        {"tone C5\nbell C6", 2, "'bell' is not a statement"},
        {"tone Z5", 1, "note like C5"},
        {"tone 5", 1, "from 20 to 18000 Hz"},
        {"# a comment\n\ntone C5 decay", 3, "the decay is missing"},
        {"tone C5 attack 0", 1, "the attack should be from"},
        {"tone C5 partials 1,1 0,1", 1, "a partial's ratio"},
        {"tone C5 band 100", 1, "not an option of a tone"},
        {"noise partials 1,1", 1, "not an option of a noise"},
        {"reverb 1 0.2\ntone C5\nreverb 1 0.2", 3, "one reverb"},
        {"tone C5\n  fm 2", 1, "modulation index is missing"},
        {"# nothing\nreverb 1 0.2", 2, "at least one tone or noise"},
    };
    for (const auto& bad : cases) {
        try {
            (void)SoundKind().Build({"assets/Sounds/bad.sound", "Sounds/bad", bad.recipe});
            // Reached only when the build returned without throwing, which means a bad recipe was
            // accepted.
            ADD_FAILURE() << bad.recipe << " was taken";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.Line(), bad.line) << bad.recipe;
            EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos) << error.what();
            EXPECT_TRUE(error.Where("assets/Sounds/bad.sound")
                            .starts_with(fmt::format("assets/Sounds/bad.sound:{}: ", bad.line)));
        }
    }
}

}  // namespace
}  // namespace zindora::build
