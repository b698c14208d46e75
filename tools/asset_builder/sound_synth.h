#pragma once

#include <span>
#include <vector>

#include "asset_builder/sound_recipe.h"

namespace zindora::build {

/// Every clip is mono at this rate, which the mixer plays without resampling.
inline constexpr int kSampleRate = 44100;

/// Every sound is brought to the same loudness, so that none leaps out over another: the level,
/// in dB below full scale, of the mean square over its loudest window.
inline constexpr float kLoudnessTarget = -20.0f;
inline constexpr float kLoudnessWindow = 0.1f;
/// No shipped sample goes above this, in dB below full scale, so that nothing clips on any mixer.
inline constexpr float kPeakLimit = -1.0f;

/// Renders a recipe into samples from -1 to 1: the voices, the room, then the finish that every
/// sound shares: no DC, a quiet tail trimmed, short fades at both ends, the loudness target and a
/// limiter a little under `kPeakLimit`. The same recipe gives the same samples.
[[nodiscard]] std::vector<float> RenderSound(const SoundRecipe& recipe);

/// The highest absolute sample, in dB below full scale.
[[nodiscard]] float PeakDb(std::span<const float> samples);
/// The mean square over the loudest `kLoudnessWindow`, in dB below full scale; a shorter sound is
/// measured as if silence went on after it.
[[nodiscard]] float LoudnessDb(std::span<const float> samples);

}  // namespace zindora::build
