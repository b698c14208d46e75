#include "asset_builder/sound_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace zindora::build {
namespace {

constexpr double kTau = 2.0 * std::numbers::pi;
constexpr float kRate = static_cast<float>(kSampleRate);
/// Partials above this are left out rather than folded back into the audible band.
constexpr float kHighest = 19000.0f;
/// The limiter holds the rendered sound this far under `kPeakLimit`, room for the codec's ringing.
constexpr float kLimiterMargin = 1.0f;
constexpr float kFadeIn = 0.002f;
constexpr float kFadeOut = 0.02f;
/// The tail is cut where it has fallen this far under the peak.
constexpr float kTailFloor = -60.0f;

size_t Samples(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * kRate));
}

float FromDb(float db) {
    return std::pow(10.0f, db / 20.0f);
}

float Swept(float from, const std::optional<Sweep>& sweep, float t) {
    if (!sweep) return from;
    return from * std::pow(sweep->to / from, std::min(t / sweep->time, 1.0f));
}

/// Falls by 60 dB over `decay` seconds.
float Fall(float t, float decay) {
    return std::pow(10.0f, -3.0f * t / decay);
}

void AddTone(const Tone& tone, std::vector<float>& out) {
    const Envelope& envelope = tone.envelope;
    const size_t first = Samples(envelope.start);
    const size_t count = std::min(Samples(envelope.End() - envelope.start), out.size() - first);
    float total = 0.0f;
    for (const Partial& partial : tone.partials) total += partial.level;
    if (total <= 0.0f) return;
    std::vector<double> phases(tone.partials.size(), 0.0);
    double modulator = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float frequency = Swept(tone.frequency, tone.sweep, t);
        const float index = tone.fmIndex * (tone.fmDecay ? Fall(t, *tone.fmDecay) : 1.0f);
        const double modulation = tone.fmRatio > 0.0f ? index * std::sin(modulator) : 0.0;
        modulator = std::fmod(modulator + kTau * tone.fmRatio * frequency / kRate, kTau);
        double sum = 0.0;
        for (size_t k = 0; k < tone.partials.size(); ++k) {
            const Partial& partial = tone.partials[k];
            // Higher partials of a struck thing die sooner: one r times the pitch in decay / sqrt(r).
            const float fade = envelope.decay && partial.ratio > 1.0f
                                   ? Fall(t, *envelope.decay / (std::sqrt(partial.ratio) - 1.0f))
                                   : 1.0f;
            if (partial.ratio * frequency < kHighest)
                sum += partial.level * fade * std::sin(phases[k] + modulation);
            phases[k] = std::fmod(phases[k] + kTau * partial.ratio * frequency / kRate, kTau);
        }
        out[first + i] += envelope.At(t) * static_cast<float>(sum) / total;
    }
}

/// A two-pole band-pass filter of unit gain at its centre, whose centre may move.
class BandPass {
public:
    float operator()(float x, float centre, float q) {
        const float w = static_cast<float>(kTau) * std::min(centre, 0.45f * kRate) / kRate;
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        const float y = (alpha * x - alpha * _x2 + 2.0f * std::cos(w) * _y1 - (1.0f - alpha) * _y2) / a0;
        _x2 = _x1;
        _x1 = x;
        _y2 = _y1;
        _y1 = y;
        return y;
    }

private:
    float _x1 = 0.0f, _x2 = 0.0f, _y1 = 0.0f, _y2 = 0.0f;
};

void AddNoise(const Noise& noise, std::uint64_t seed, std::vector<float>& out) {
    const Envelope& envelope = noise.envelope;
    const size_t first = Samples(envelope.start);
    const size_t count = std::min(Samples(envelope.End() - envelope.start), out.size() - first);
    RandomStream random(seed);
    // Two filters in a row fall off twice as steeply, so that a knock has no hiss far above it.
    BandPass filter, again;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float centre = Swept(noise.band, noise.sweep, t);
        // White noise of unit power keeps about (pi f / 4q) / (rate / 2) of it through the two
        // bands; the rest is made up, so that a noise and a tone of the same gain are about as loud.
        const float white = std::sqrt(3.0f) * random.Range(-1.0f, 1.0f);
        const float makeUp = std::sqrt(noise.q * kRate / (static_cast<float>(std::numbers::pi) * centre));
        out[first + i] += envelope.At(t) * makeUp * again(filter(white, centre, noise.q), centre, noise.q);
    }
}

/// A small diffuse room: eight damped combs in parallel, then four all-passes in a row, tuned to
/// lengths that share no factor so that the tail does not ring.
void AddReverb(const Reverb& reverb, std::vector<float>& samples) {
    constexpr std::array<size_t, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<size_t, 4> kAllPasses{556, 441, 341, 225};
    constexpr float kDamping = 0.25f;
    std::vector<float> wet(samples.size(), 0.0f);
    for (const size_t length : kCombs) {
        const float feedback = Fall(static_cast<float>(length) / kRate, reverb.tail);
        const float input =
            std::sqrt(1.0f - feedback * feedback) / std::sqrt(static_cast<float>(kCombs.size()));
        std::vector<float> line(length, 0.0f);
        float low = 0.0f;
        for (size_t i = 0; i < samples.size(); ++i) {
            const float delayed = line[i % length];
            low = delayed * (1.0f - kDamping) + low * kDamping;
            line[i % length] = samples[i] * input + low * feedback;
            wet[i] += delayed;
        }
    }
    for (const size_t length : kAllPasses) {
        std::vector<float> line(length, 0.0f);
        for (size_t i = 0; i < wet.size(); ++i) {
            const float delayed = line[i % length];
            line[i % length] = wet[i] + delayed * 0.5f;
            wet[i] = delayed - wet[i] * 0.5f;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += reverb.mix * wet[i];
}

void RemoveOffset(std::vector<float>& samples) {
    const float pole = std::exp(static_cast<float>(-kTau) * 20.0f / kRate);
    float lastIn = 0.0f, lastOut = 0.0f;
    for (float& sample : samples) {
        lastOut = sample - lastIn + pole * lastOut;
        lastIn = sample;
        sample = lastOut;
    }
}

void TrimTail(std::vector<float>& samples) {
    const float floor = FromDb(PeakDb(samples) + kTailFloor);
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [&](float x) { return std::abs(x) > floor; });
    samples.resize(static_cast<size_t>(samples.rend() - last));
}

/// Raised-cosine fades, so that the first and last samples are silent and the slope is smooth.
void Fade(std::vector<float>& samples) {
    const size_t in = std::min(Samples(kFadeIn), samples.size());
    const size_t out = std::min(Samples(kFadeOut), samples.size());
    const auto shape = [](size_t i, size_t n) {
        return std::pow(
            std::sin(std::numbers::pi_v<float> / 2.0f * static_cast<float>(i) / static_cast<float>(n)), 2.0f);
    };
    for (size_t i = 0; i < in; ++i) samples[i] *= shape(i, in);
    for (size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= shape(i, out);
}

/// Holds every sample under the ceiling with a gain that moves no faster than over a few
/// milliseconds: the least gain any sample near it needs, averaged over the same span. Each
/// sample's averaged gain is no more than its own need, since every window over it sees it.
void Limit(std::vector<float>& samples, float ceiling) {
    const size_t reach = Samples(0.003f);
    const size_t n = samples.size();
    std::vector<float> need(n), least(n);
    for (size_t i = 0; i < n; ++i) need[i] = std::min(1.0f, ceiling / std::max(std::abs(samples[i]), 1e-9f));
    if (std::all_of(need.begin(), need.end(), [](float g) { return g >= 1.0f; })) return;
    const auto window = [&](size_t i) {
        return std::pair(i > reach ? i - reach : 0, std::min(n, i + reach + 1));
    };
    for (size_t i = 0; i < n; ++i) {
        const auto [from, to] = window(i);
        least[i] = *std::min_element(need.begin() + static_cast<std::ptrdiff_t>(from),
                                     need.begin() + static_cast<std::ptrdiff_t>(to));
    }
    const float span = static_cast<float>(2 * reach + 1);
    for (size_t i = 0; i < n; ++i) {
        const auto [from, to] = window(i);
        float sum = static_cast<float>(2 * reach + 1 - (to - from));  // beyond the ends the gain is 1
        for (size_t k = from; k < to; ++k) sum += least[k];
        samples[i] *= std::min(sum / span, need[i]);
    }
}

void Scale(std::vector<float>& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

/// The loudness target, with the limiter's losses made up until the two agree.
void Level(std::vector<float>& samples) {
    const float ceiling = FromDb(kPeakLimit - kLimiterMargin);
    for (int round = 0; round < 8; ++round) {
        const float miss = kLoudnessTarget - LoudnessDb(samples);
        if (std::abs(miss) < 0.02f && PeakDb(samples) <= kPeakLimit - kLimiterMargin) return;
        Scale(samples, FromDb(miss));
        Limit(samples, ceiling);
    }
}

}  // namespace

std::vector<float> RenderSound(const SoundRecipe& recipe) {
    float end = 0.0f;
    for (const Tone& tone : recipe.tones) end = std::max(end, tone.envelope.End());
    for (const Noise& noise : recipe.noises) end = std::max(end, noise.envelope.End());
    if (recipe.reverb) end += recipe.reverb->tail;
    std::vector<float> samples(Samples(end) + 1, 0.0f);
    for (const Tone& tone : recipe.tones) AddTone(tone, samples);
    std::uint64_t seed = 1;
    for (const Noise& noise : recipe.noises) AddNoise(noise, seed++, samples);
    if (recipe.reverb) AddReverb(*recipe.reverb, samples);
    RemoveOffset(samples);
    TrimTail(samples);
    Fade(samples);
    Level(samples);
    return samples;
}

float PeakDb(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float x : samples) peak = std::max(peak, std::abs(x));
    return peak > 0.0f ? 20.0f * std::log10(peak) : -200.0f;
}

float LoudnessDb(std::span<const float> samples) {
    const size_t window = Samples(kLoudnessWindow);
    double sum = 0.0, most = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        most = std::max(most, sum);
    }
    const double mean = most / static_cast<double>(window);
    return mean > 0.0 ? static_cast<float>(10.0 * std::log10(mean)) : -200.0f;
}

}  // namespace zindora::build
