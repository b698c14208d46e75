/*
 * Draws the random zigzag that a shake follows. `MakeShakePath` starts in a random direction,
 * `NextDirection` turns each later swing from the one before, and rest points close both ends.
 * Directions stay at unit length, so strength and fading alone set how far a swing goes.
 */
#include "engine/tween/tween_value.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/random.h"

namespace zindora {
namespace {

Vec3 RandomDirection(RandomStream& stream) {
    const float turn = stream.Range(0.0f, glm::two_pi<float>());
    // An even height with a matching ring radius spreads directions evenly over the sphere.
    const float height = stream.Range(-1.0f, 1.0f);
    const float across = std::sqrt(std::max(0.0f, 1.0f - height * height));
    return {across * std::cos(turn), height, across * std::sin(turn)};
}

/// Mostly back the way it came, turned off it by up to `randomness` degrees.
Vec3 NextDirection(RandomStream& stream, Vec3 previous, float randomness) {
    Vec3 axis = glm::cross(previous, RandomDirection(stream));
    if (glm::length(axis) < 1e-4f) axis = glm::cross(previous, Vec3(0.0f, 0.0f, 1.0f));
    // Reached when the previous direction lies along Z; X is then at right angles to it.
    if (glm::length(axis) < 1e-4f) axis = Vec3(1.0f, 0.0f, 0.0f);
    const float angle = glm::radians(stream.Range(0.0f, randomness));
    return glm::angleAxis(angle, glm::normalize(axis)) * -previous;
}

}  // namespace

std::vector<Vec3> MakeShakePath(const ShakeSettings& settings, double duration) {
    // Vibrato 10 over 0.5 seconds gives 5 swings, fading by shares 1, 0.8, 0.6, 0.4 and 0.2.
    const int swings = std::max(2, static_cast<int>(settings.vibrato * duration));
    RandomStream& stream = Random::Ornament();
    std::vector<Vec3> path;
    path.reserve(static_cast<std::size_t>(swings) + 2);
    path.emplace_back();
    Vec3 direction = RandomDirection(stream);
    for (int swing = 0; swing < swings; ++swing) {
        const float share = settings.fadeOut ? 1.0f - static_cast<float>(swing) / swings : 1.0f;
        path.push_back(direction * settings.strength * share);
        direction = NextDirection(stream, direction, settings.randomness);
    }
    path.emplace_back();
    return path;
}

}  // namespace zindora
