/*
 * Draws the game's random numbers from the engine's shared game stream, and refuses an inverted
 * range before touching that stream.
 */
#include "framework/extend/mmath.h"

#include "engine/core/error.h"
#include "engine/core/random.h"

namespace zindora {

int MMath::Random(int min, int max) {
    if (min > max) throw Error("a random number between {} and {} was asked for", min, max);
    return zindora::Random::Game().Range(min, max);
}

double MMath::Random() {
    return zindora::Random::Game().NextDouble();
}

}  // namespace zindora
