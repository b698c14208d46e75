/*
 * Simulates particles on the CPU and offers them to either the world or the interface. Each
 * `Update` ages the living particles, spawns those due in the time just passed, and rebuilds
 * `_drawn` from `_particles`. Drawing reads only `_drawn`, through `Collect` for world space or
 * `AddTo` for a UI list. `_state` says whether time runs, while `_emitting` says whether new
 * particles may appear, so a stopped system can fade out naturally.
 */
#include "engine/world3d/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/scene/node.h"
#include "engine/world3d/world3d.h"

namespace zindora {

ZINDORA_COMPONENT(ParticleSystem);

namespace {

constexpr float kTurn = 6.28318531f;

float Draw(Vec2 range) {
    return Random::Ornament().Range(range.x, range.y);
}

// Ranges may be given in either order, so the larger end is picked rather than `y`.
float Most(Vec2 range) {
    return std::max(range.x, range.y);
}

}  // namespace

void ParticleSystem::Declare(Declaration<ParticleSystem>& declare) {
    declare.Field("duration", &ParticleSystem::duration);
    declare.Field("looping", &ParticleSystem::looping);
    declare.Field("playOnAwake", &ParticleSystem::playOnAwake);
    declare.Field("emission", &ParticleSystem::emission);
    declare.Field("maxParticles", &ParticleSystem::maxParticles);
    declare.Field("space", &ParticleSystem::space);
    declare.Field("shape", &ParticleSystem::shape);
    declare.Field("shapeRadius", &ParticleSystem::shapeRadius);
    declare.Field("spread", &ParticleSystem::spread);
    declare.Field("startDelay", &ParticleSystem::startDelay);
    declare.Field("startLifetime", &ParticleSystem::startLifetime);
    declare.Field("startSpeed", &ParticleSystem::startSpeed);
    declare.Field("startSize", &ParticleSystem::startSize);
    declare.Field("startRotation", &ParticleSystem::startRotation);
    declare.Field("rotationSpeed", &ParticleSystem::rotationSpeed);
    declare.Field("startColor", &ParticleSystem::startColor);
    declare.Field("startColorOther", &ParticleSystem::startColorOther);
    declare.Field("gravity", &ParticleSystem::gravity);
    declare.Field("rate", &ParticleSystem::rate);
    declare.Field("bursts", &ParticleSystem::bursts);
    declare.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    declare.Field("endColor", &ParticleSystem::endColor);
    declare.Field("texture", &ParticleSystem::texture);
    declare.Field("additive", &ParticleSystem::additive);
}

template <class Each>
void ParticleSystem::ForSystems(bool withChildren, Each each) {
    if (!withChildren) {
        each(*this);
        return;
    }
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) each(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        // Only a paused system resumes where it was. One already playing starts its clock again,
        // and its living particles stay.
        if (system._state == State::Paused) {
            system._state = State::Playing;
        } else {
            system.Restart();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        if (system._state == State::Playing) system._state = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSystems(withChildren, [clear](ParticleSystem& system) {
        system._emitting = false;
        system._state = State::Stopped;
        if (clear) system._particles.clear();
        // Rebuilds the drawn list at once, so cleared particles vanish without waiting for another
        // step.
        system.Shape();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        system._particles.clear();
        system._drawn.clear();
    });
}

void ParticleSystem::Restart() {
    _state = State::Playing;
    _emitting = emission;
    _time = 0.0f;
    // Dropping the fraction owed keeps an earlier run from bringing the first particle forward.
    _owed = 0.0f;
    _delay = Draw(startDelay);
}

// Gives a length from the upper ends of the ranges, or -1 for a loop when `allowLoop` is off. With
// a delay up to 0.5, a lifetime up to 2, a duration of 3 and a positive rate, the result is 0.5 +
// max(3, 2) = 3.5; with a rate of 0 it is 2.5.
float ParticleSystem::Duration(bool allowLoop) const {
    if (!emission) return 0.0f;
    if (looping && !allowLoop) return -1.0f;
    const float delay = Most(startDelay);
    const float life = Most(startLifetime);
    if (rate <= 0.0f) return delay + life;
    return delay + std::max(duration, life);
}

float ParticleSystem::ParticleDuration(const Node& target, bool includeChildren, bool includeInactive,
                                       bool allowLoop) {
    if (!includeChildren) {
        const auto* system = target.GetComponent<ParticleSystem>();
        return system != nullptr ? system->Duration(allowLoop) : -1.0f;
    }
    // Starts at the "no length" value, so -1 remains when no system qualifies. A looping system's
    // -1 loses to a finite length from another.
    float longest = -1.0f;
    for (const ParticleSystem* system : target.GetComponentsInChildren<ParticleSystem>(
             includeInactive ? Inactive::Include : Inactive::Skip)) {
        if (includeInactive || system->IsActiveAndEnabled())
            longest = std::max(longest, system->Duration(allowLoop));
    }
    return longest;
}

void ParticleSystem::Simulate(float seconds) {
    // A stopped system still lets its living particles finish, so only a pause holds them.
    if (_state == State::Paused || seconds <= 0.0f) return;
    // Ageing comes before emission, so particles born in this step are first shown at age 0 and at
    // their spawn position.
    Age(seconds);
    if (_emitting && _state == State::Playing) {
        const float from = _time;
        _time += seconds;
        // Shifts the window by the delay. With a delay of 0.5, a step from 0.4 to 0.6 becomes -0.1
        // to 0.1, and `Emit` keeps the part from 0 on.
        Emit(from - _delay, _time - _delay);
    }
    if (!_emitting && _particles.empty()) _state = State::Stopped;
    Shape();
}

void ParticleSystem::Emit(float from, float to) {
    // The duration test also guards the division below.
    if (to <= 0.0f || duration <= 0.0f) return;
    from = std::max(from, 0.0f);
    if (!looping) {
        EmitBursts(from, std::min(to, duration));
        if (to >= duration) _emitting = false;
        return;
    }
    // Each cycle of a looping system repeats its bursts.
    while (from < to) {
        // With a duration of 2, a window from 1.9 to 2.1 is split into 1.9 to 2.0 of the first
        // cycle and 0 to 0.1 of the next, where a burst at 0 fires again.
        const float cycle = std::floor(from / duration) * duration;
        const float end = std::min(to, cycle + duration);
        EmitBursts(from - cycle, end - cycle);
        from = end;
    }
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const Vec2 burst : bursts) {
        // The window includes its start but not its end, so a burst on the border of two steps
        // fires once.
        if (burst.x >= from && burst.x < to) {
            for (int i = 0; i < static_cast<int>(burst.y); ++i) Spawn();
        }
    }
    // Carries fractions between steps, so the rate holds at any frame length. At rate 10 and steps
    // of 0.016, each adds 0.16; the seventh reaches 1.12, spawns one and leaves 0.12.
    _owed += rate * (to - from);
    while (_owed >= 1.0f) {
        _owed -= 1.0f;
        Spawn();
    }
}

void ParticleSystem::Spawn() {
    // At the cap a spawn is dropped, not postponed: the caller has already taken it off `_owed`,
    // so no backlog bursts out later.
    if (ParticleCount() >= maxParticles) return;
    Live particle;
    const Vec3 direction = Direction();
    // The offset and the velocity share one direction, so with a positive speed particles move
    // away from the origin. The origin is read at birth, and a moving node leaves earlier
    // particles behind.
    particle.position = Origin() + direction * Random::Ornament().Range(0.0f, shapeRadius);
    particle.velocity = direction * Draw(startSpeed);
    // The lower bound keeps `Shape` from dividing by zero.
    particle.life = std::max(Draw(startLifetime), 1e-3f);
    particle.size = Draw(startSize);
    particle.degrees = Draw(startRotation);
    particle.spin = Draw(rotationSpeed);
    particle.color = Mix(startColor, startColorOther, static_cast<float>(Random::Ornament().NextDouble()));
    _particles.push_back(particle);
}

Vec3 ParticleSystem::Origin() const {
    const Vec3 at = GetNode().Position();
    if (space == ParticleSpace::World) return at;
    // Interface particles live in canvas units, so radius, speed, size and gravity are measured in
    // those too.
    return {Canvas::WorldToUi(at), 0.0f};
}

Vec3 ParticleSystem::Direction() const {
    const bool world = space == ParticleSpace::World;
    const float angle = Random::Ornament().Range(0.0f, kTurn);
    switch (shape) {
        case ParticleShape::Circle:
            // The circle lies on the ground plane in the world and on the screen plane in the
            // interface.
            return world ? Vec3(std::cos(angle), 0.0f, std::sin(angle))
                         : Vec3(std::cos(angle), std::sin(angle), 0.0f);
        case ParticleShape::Sphere: {
            const float up = Random::Ornament().Range(-1.0f, 1.0f);
            // A uniform height with the matching ring radius spreads directions evenly over the
            // sphere. A height of 0.6 gives a ring of 0.8, and the vector has length 1.
            const float ring = std::sqrt(1.0f - up * up);
            return {std::cos(angle) * ring, up, std::sin(angle) * ring};
        }
        case ParticleShape::Up: break;
    }
    const float turn = spread != 0.0f ? glm::radians(Random::Ornament().Range(-spread, spread)) : 0.0f;
    const Vec3 up = GetNode().Rotation() * Vec3(-std::sin(turn), std::cos(turn), 0.0f);
    if (world) return up;
    // The node's up, seen on the interface's plane.
    const Vec3 at = GetNode().Position();
    const Vec2 onScreen = Canvas::WorldToUi(at + up) - Canvas::WorldToUi(at);
    const float length = glm::length(onScreen);
    // When the node's up points straight along the view, its projection has no length, and plain
    // interface up stands in to avoid dividing by zero.
    return length > 0.0f ? Vec3(onScreen / length, 0.0f) : Vec3(0.0f, 1.0f, 0.0f);
}

void ParticleSystem::Age(float seconds) {
    for (Live& particle : _particles) {
        particle.age += seconds;
        // Velocity changes before position, so gravity acts within the same step: from rest,
        // gravity 10 over 0.1 seconds gives a velocity of -1 and a move of -0.1.
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.degrees += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Live& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Shape() {
    _drawn.clear();
    for (const Live& particle : _particles) {
        const float t = std::clamp(particle.age / particle.life, 0.0f, 1.0f);
        // Blends from `x` at birth to `y` at death. A size of 2 with `sizeOverLife` (1, 0) is 1 at
        // half life.
        const float size = particle.size * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * t);
        Particle drawn;
        drawn.position = particle.position;
        drawn.size = Vec2(size);
        drawn.degrees = particle.degrees;
        drawn.color = particle.color * Mix(kWhite, endColor, t);
        _drawn.push_back(drawn);
    }
}

TextureId ParticleSystem::Texture() const {
    return texture.empty() ? kWhiteTexture : World3D::Get().Resources().Texture(texture);
}

void ParticleSystem::AddTo(UiDrawList& list, const Rect& clip) const {
    if (_drawn.empty()) return;
    const TextureId picture = Texture();
    for (const Particle& particle : _drawn) {
        const float radians = glm::radians(particle.degrees);
        // Half the side length along the turned x axis; `up` is the same vector turned a quarter.
        // At 0 degrees and size 2 the corners lie one unit from the centre on each axis.
        const Vec2 across = Vec2(std::cos(radians), std::sin(radians)) * (particle.size.x * 0.5f);
        const Vec2 up(-across.y, across.x);
        const Vec2 at(particle.position.x, particle.position.y);
        list.AddQuad(picture, {at - across - up, at + across - up, at + across + up, at - across + up},
                     particle.uv, particle.color, clip);
    }
}

void ParticleSystem::Collect(WorldDrawList& list, LayerMask cameraMask) const {
    const LayerMask layer = LayerBit(GetNode().Layer());
    if (space != ParticleSpace::World || (layer & cameraMask) == 0 || _drawn.empty()) return;
    list.AddParticles(Texture(), _drawn, additive ? Blend::Additive : Blend::Alpha, layer);
}

void ParticleSystem::Enabled() {
    // Registration is decided here, so switching `space` to world while enabled doesn't add the
    // system to the draw collection.
    if (space == ParticleSpace::World) World3D::Get().Draw().Add(*this, *this);
    // Starts this system alone; others below it follow their own `playOnAwake`.
    if (playOnAwake) Play(false);
}

void ParticleSystem::Disabled() {
    Stop(false, true);
    // Harmless for an interface system, since removing an unregistered component erases nothing.
    if (World3D::Exists()) World3D::Get().Draw().Remove(*this);
}

void ParticleSystem::Update() {
    Simulate(Clock::Get().Delta());
}

}  // namespace zindora
