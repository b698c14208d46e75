#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "asset_builder/asset_kind.h"

namespace zindora::build {

/// How loud one voice is over its life: a smooth rise, an optional exponential fall, and a smooth
/// release once it has sounded for `length`, so that no voice starts or stops with a click.
struct Envelope {
    float start = 0.0f;
    float length = 0.25f;
    float attack = 0.005f;
    /// Seconds to fall by 60 dB; none holds the level until the release.
    std::optional<float> decay;
    float release = 0.03f;
    float gain = 1.0f;

    [[nodiscard]] float End() const { return start + length + release; }
    /// The level `t` seconds after the voice starts.
    [[nodiscard]] float At(float t) const;
};

/// A glide from a voice's frequency to another, even in pitch, over `time` seconds.
struct Sweep {
    float to = 0.0f;
    float time = 0.0f;
};

/// One overtone of a tone: a multiple of its pitch and its share of the level.
struct Partial {
    float ratio = 1.0f;
    float level = 1.0f;
};

/// A pitched voice: additive partials, each optionally frequency-modulated, so that the same few
/// words make a bell, a wooden knock or a brassy note.
struct Tone {
    float frequency = 440.0f;
    std::optional<Sweep> sweep;
    std::vector<Partial> partials{{1.0f, 1.0f}};
    /// The modulator's frequency as a multiple of the pitch; 0 is no modulation.
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    /// Seconds for the modulation to fall by 60 dB, which softens a bright attack; none keeps it.
    std::optional<float> fmDecay;
    Envelope envelope;
};

/// A burst of noise through a band-pass filter: the knock of wood, a breath of air, frost.
struct Noise {
    float band = 2000.0f;
    float q = 1.0f;
    std::optional<Sweep> sweep;
    Envelope envelope;
};

/// A small room around the whole sound.
struct Reverb {
    /// Seconds for the tail to fall by 60 dB.
    float tail = 0.5f;
    /// How much of the room is heard beside the dry sound.
    float mix = 0.2f;
};

struct SoundRecipe {
    std::vector<Tone> tones;
    std::vector<Noise> noises;
    std::optional<Reverb> reverb;
};

/// Reads a sound's recipe: a few lines of voices with their pitches, envelopes and timbres
/// (docs/content.md). Throws `RecipeError`.
[[nodiscard]] SoundRecipe ReadSoundRecipe(std::string_view text);

/// The frequency of a note name, "C5", "F#4", "Bb3", or of a number of hertz.
[[nodiscard]] std::optional<float> ParsePitch(std::string_view word);

/// Recipes ".sound" into Ogg Vorbis clips ".ogg" that the game plays by resource path.
class SoundKind : public AssetKind {
public:
    [[nodiscard]] std::string_view SourceExtension() const override { return ".sound"; }
    [[nodiscard]] std::vector<std::string> OutputExtensions() const override { return {".ogg"}; }
    [[nodiscard]] std::vector<BuiltFile> Build(const SourceFile& source) const override;
};

}  // namespace zindora::build
