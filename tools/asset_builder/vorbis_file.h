#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zindora::build {

/// Mono samples at the clip rate as an Ogg Vorbis file. The same samples give the same bytes.
[[nodiscard]] std::string EncodeVorbis(std::span<const float> samples);
/// The samples of a mono Ogg Vorbis file; throws `Error` when the bytes are no such file.
[[nodiscard]] std::vector<float> DecodeVorbis(std::string_view bytes);

/// The clip as the game will hear it: encoded, and encoded again a little quieter while the
/// codec's ringing carries a decoded sample above `kPeakLimit`.
[[nodiscard]] std::string EncodeClip(std::vector<float> samples);

}  // namespace zindora::build
