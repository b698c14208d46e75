/*
 * Reads a sound's text recipe, checks its values and passes the result on to be rendered and
 * encoded. Build calls ReadSoundRecipe, which takes one statement at a time and lets ReadTone or
 * ReadNoise consume its words. Both offer a word to the shared envelope options first and then try
 * their own, so options may come in any order. Bad input goes to WordReader's Fail, which must not
 * return, because code after it uses the value.
 */
#include "asset_builder/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "asset_builder/recipe_text.h"
#include "asset_builder/sound_synth.h"
#include "asset_builder/vorbis_file.h"

namespace zindora::build {
namespace {

/// The longest voice a recipe may hold: the game's sounds are short.
constexpr float kLongestVoice = 8.0f;

float Within(WordReader& words, std::string_view what, float min, float max) {
    const float value = words.Number(what);
    if (value < min || value > max) words.Fail(fmt::format("{} should be from {} to {}", what, min, max));
    return value;
}

// ParsePitch takes any number as hertz, so the range is checked here, and for notes as well: C0,
// at 16.35 Hz, is refused.
float Pitch(WordReader& words, std::string_view what) {
    const std::string& word = words.Word(what);
    const auto pitch = ParsePitch(word);
    if (!pitch) words.Fail(fmt::format("{} should be a note like C5 or F#4, or hertz, not '{}'", what, word));
    if (*pitch < 20.0f || *pitch > 18000.0f)
        words.Fail(fmt::format("{} should be from 20 to 18000 Hz", what));
    return *pitch;
}

Sweep ReadSweep(WordReader& words) {
    const float to = Pitch(words, "the pitch to sweep to");
    return {to, Within(words, "the sweep's time", 0.001f, kLongestVoice)};
}

/// Reads one of the envelope's options; false when the word is none of them.
bool ReadEnvelopeOption(WordReader& words, Envelope& envelope, bool& lengthGiven) {
    // Looks without taking, so that a word of the caller's own is still there to read when this
    // returns false.
    const std::string option = words.Peek();
    if (option != "at" && option != "for" && option != "attack" && option != "decay" && option != "release" &&
        option != "gain") {
        return false;
    }
    (void)words.Word(option);
    if (option == "at") envelope.start = Within(words, "the start", 0.0f, kLongestVoice);
    if (option == "for") {
        envelope.length = Within(words, "the length", 0.0f, kLongestVoice);
        lengthGiven = true;
    }
    if (option == "attack") envelope.attack = Within(words, "the attack", 0.001f, kLongestVoice);
    if (option == "decay") envelope.decay = Within(words, "the decay", 0.005f, kLongestVoice);
    if (option == "release") envelope.release = Within(words, "the release", 0.005f, kLongestVoice);
    // Decibels become a factor on the amplitude: -6 dB is about 0.5, 12 dB about 3.98.
    if (option == "gain")
        envelope.gain = std::pow(10.0f, Within(words, "the gain in dB", -60.0f, 12.0f) / 20.0f);
    return true;
}

/// A voice without a length of its own lasts as long as its decay.
void SettleLength(Envelope& envelope, bool lengthGiven) {
    // This has to wait until the options are read, as their order is free. Raising the length to
    // the attack keeps the release from starting before the rise is over: a length of 0 with an
    // attack of 0.01 becomes 0.01.
    if (!lengthGiven && envelope.decay) envelope.length = *envelope.decay;
    envelope.length = std::max(envelope.length, envelope.attack);
}

std::vector<Partial> ReadPartials(WordReader& words) {
    std::vector<Partial> partials;
    // Stops at the first word that is not a pair, which is left to be read as the next option.
    while (words.PeekIsTuple()) {
        const auto pair = words.Tuple("a partial, ratio and level", 2);
        if (pair[0] <= 0.0f || pair[0] > 64.0f || pair[1] < 0.0f) {
            words.Fail("a partial's ratio should be above 0 and at most 64, and its level not below 0");
        }
        partials.push_back({pair[0], pair[1]});
    }
    if (partials.empty()) words.Fail("partials should be pairs like 1,1 2.76,0.4");
    return partials;
}

Tone ReadTone(WordReader& words) {
    Tone tone;
    tone.frequency = Pitch(words, "the tone's pitch");
    bool lengthGiven = false;
    while (!words.AtEnd()) {
        if (ReadEnvelopeOption(words, tone.envelope, lengthGiven)) continue;
        const std::string option = words.Word("an option");
        if (option == "sweep") {
            tone.sweep = ReadSweep(words);
        } else if (option == "partials") {
            tone.partials = ReadPartials(words);
        } else if (option == "fm") {
            tone.fmRatio = Within(words, "the modulator's ratio", 0.01f, 32.0f);
            tone.fmIndex = Within(words, "the modulation index", 0.0f, 20.0f);
            if (words.PeekIsNumber())
                tone.fmDecay = Within(words, "the modulation's decay", 0.005f, kLongestVoice);
        } else {
            words.Fail(fmt::format("'{}' is not an option of a tone", option));
        }
    }
    SettleLength(tone.envelope, lengthGiven);
    return tone;
}

Noise ReadNoise(WordReader& words) {
    Noise noise;
    bool lengthGiven = false;
    while (!words.AtEnd()) {
        if (ReadEnvelopeOption(words, noise.envelope, lengthGiven)) continue;
        const std::string option = words.Word("an option");
        if (option == "band") {
            noise.band = Pitch(words, "the band's centre");
            if (words.PeekIsNumber()) noise.q = Within(words, "the band's Q", 0.1f, 50.0f);
        } else if (option == "sweep") {
            noise.sweep = ReadSweep(words);
        } else {
            words.Fail(fmt::format("'{}' is not an option of a noise", option));
        }
    }
    SettleLength(noise.envelope, lengthGiven);
    return noise;
}

}  // namespace

// Multiplies the gain by the curves that apply at t, which counts from the voice's own start, as
// the envelope's start is not used here. The decay runs from time 0 and reaches -60 dB after its
// full time: with 0.4 s the factor is 0.0316 at 0.2 s and 0.001 at 0.4 s. The squared sine and
// cosine meet the level at 1, so attack and release join without a jump.
float Envelope::At(float t) const {
    // Beyond this line a release of 0 can no longer be divided by, since t is then below the
    // length.
    if (t < 0.0f || t >= length + release) return 0.0f;
    constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
    float level = gain;
    if (t < attack) level *= std::pow(std::sin(kQuarter * t / attack), 2.0f);
    if (decay) level *= std::pow(10.0f, -3.0f * t / *decay);
    if (t > length) level *= std::pow(std::cos(kQuarter * (t - length) / release), 2.0f);
    return level;
}

std::optional<float> ParsePitch(std::string_view word) {
    if (const auto hertz = ParseNumber(word)) return hertz;
    constexpr std::string_view kLetters = "CDEFGAB";
    constexpr int kSemitones[] = {0, 2, 4, 5, 7, 9, 11};
    if (word.size() < 2 || kLetters.find(word.front()) == std::string_view::npos) return std::nullopt;
    int semitone = kSemitones[kLetters.find(word.front())];
    word.remove_prefix(1);
    if (word.front() == '#' || word.front() == 'b') {
        semitone += word.front() == '#' ? 1 : -1;
        word.remove_prefix(1);
    }
    // After a bare C# nothing is left, so the size is tested before the first character is read.
    if (word.size() != 1 || word.front() < '0' || word.front() > '9') return std::nullopt;
    // Counts semitones as MIDI does, with A4 at 69. C5 is 12 * 6 + 0 = 72, three above A4, which
    // gives 523.25 Hz; Cb4 comes to 59, the same as B3.
    const int midi = 12 * (word.front() - '0' + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

SoundRecipe ReadSoundRecipe(std::string_view text) {
    SoundRecipe recipe;
    int lastLine = 1;
    for (const Statement& statement : SplitStatements(text)) {
        lastLine = statement.line;
        WordReader words(statement);
        const std::string& head = words.Word("a statement");
        if (head == "tone") {
            recipe.tones.push_back(ReadTone(words));
        } else if (head == "noise") {
            recipe.noises.push_back(ReadNoise(words));
        } else if (head == "reverb") {
            if (recipe.reverb) words.Fail("a sound has one reverb");
            const float tail = Within(words, "the reverb's tail", 0.05f, 5.0f);
            recipe.reverb = Reverb{tail, Within(words, "the reverb's mix", 0.0f, 1.0f)};
            // Tones and noises read on to the end of their statement by themselves, while a reverb
            // takes a fixed two numbers.
            words.ExpectEnd();
        } else {
            words.Fail(fmt::format("'{}' is not a statement of a sound: tone, noise or reverb", head));
        }
    }
    if (recipe.tones.empty() && recipe.noises.empty()) {
        throw RecipeError(lastLine, "a sound needs at least one tone or noise");
    }
    return recipe;
}

std::vector<BuiltFile> SoundKind::Build(const SourceFile& source) const {
    const SoundRecipe recipe = ReadSoundRecipe(source.text);
    try {
        return {{source.resource + ".ogg", EncodeClip(RenderSound(recipe))}};
    } catch (const Error& error) {
        throw RecipeError(1, error.what());
    }
}

}  // namespace zindora::build
