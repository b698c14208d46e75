#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/ui_draw_list.h"
#include "engine/render/world_draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/world_drawable.h"

namespace zindora {

/// Where a particle system lives. In the world, its numbers are world units and its particles go
/// into the cameras' lists; on the interface they are interface units, y up the screen, and the
/// interface's drawing adds the particles where it draws the system's node (`AddTo`).
ZINDORA_ENUM(ParticleSpace, World, Interface);
/// Which way new particles fly: anywhere in the picture's plane, anywhere at all, or along the
/// node's up (its own +y, in the world or on the interface, fanned out by `spread`).
ZINDORA_ENUM(ParticleShape, Circle, Sphere, Up);

/// A burst, a sparkle, a trail of stars: small pictures that are born at the node, fly, fall, grow
/// or fade, and die. A system runs on game time for `duration` seconds (or, looping, for ever),
/// emitting `rate` a second and `bursts` at given times; `Stop` ends the emission and lets the
/// living finish. Chance comes from the ornament stream only, so an effect never changes a level.
class ParticleSystem : public Component, public WorldDrawable {
public:
    static void Declare(Declaration<ParticleSystem>& declare);

    /// Starts again from the beginning, or goes on after a pause. With children, every active system
    /// below the node does the same.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends the emission and the play; the living particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);

    [[nodiscard]] bool IsPlaying() const { return _state == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return _state == State::Paused; }
    [[nodiscard]] bool IsEmitting() const { return _emitting; }
    /// Emitting, or with particles still alive.
    [[nodiscard]] bool IsAlive() const { return _emitting || !_particles.empty(); }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }

    /// How long a play lasts until its last particle has died: 0 with emission off; -1 when it loops
    /// and `allowLoop` is false; the longest delay plus the longest life for bursts alone; else the
    /// longest delay plus the longer of `duration` and the longest life.
    [[nodiscard]] float Duration(bool allowLoop) const;
    /// The longest `Duration` of the node's system, or with children of every system below it
    /// (inactive ones only when asked); -1 when there is none, or all loop.
    [[nodiscard]] static float ParticleDuration(const Node& target, bool includeChildren = true,
                                                bool includeInactive = false, bool allowLoop = false);

    /// Moves the system on by `seconds` of game time; `Update` does this each frame.
    void Simulate(float seconds);

    /// The living particles, in world units or interface units as `space` says.
    [[nodiscard]] std::span<const Particle> Particles() const { return _drawn; }
    [[nodiscard]] TextureId Texture() const;
    /// Adds an interface system's particles to the interface's list, as turned quads.
    void AddTo(UiDrawList& list, const Rect& clip = UiDrawList::kNoClip) const;
    void Collect(WorldDrawList& list, LayerMask cameraMask) const override;

    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = true;
    bool emission = true;
    int maxParticles = 100;
    ParticleSpace space = ParticleSpace::World;
    ParticleShape shape = ParticleShape::Circle;
    /// Particles are born this far from the node, at random.
    float shapeRadius = 0.0f;
    /// For `Up`: each particle's way is turned by up to this many degrees either side of the
    /// node's up, within the node's own x-y plane, so a burst of confetti fans out.
    float spread = 0.0f;
    /// Each range is "least most"; a value is drawn between them for each particle.
    Vec2 startDelay{0.0f, 0.0f};
    Vec2 startLifetime{1.0f, 1.0f};
    Vec2 startSpeed{1.0f, 1.0f};
    Vec2 startSize{0.2f, 0.2f};
    /// Degrees, and degrees a second.
    Vec2 startRotation{0.0f, 0.0f};
    Vec2 rotationSpeed{0.0f, 0.0f};
    Color startColor = kWhite;
    Color startColorOther = kWhite;
    /// Units a second squared, down (world -y; down the screen on the interface).
    float gravity = 0.0f;
    float rate = 10.0f;
    /// "time count": that many particles at once, that many seconds into each cycle.
    std::vector<Vec2> bursts;
    /// The size's factor at birth and at death; the colour goes from white to `endColor` over life.
    Vec2 sizeOverLife{1.0f, 1.0f};
    Color endColor = kWhite;
    /// A picture by resource path; empty draws soft white squares.
    std::string texture;
    bool additive = false;

protected:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    struct Live {
        Vec3 position{};
        Vec3 velocity{};
        float age = 0.0f;
        float life = 1.0f;
        float size = 1.0f;
        float degrees = 0.0f;
        float spin = 0.0f;
        Color color = kWhite;
    };

    template <class Each>
    void ForSystems(bool withChildren, Each each);
    void Restart();
    void Emit(float from, float to);
    void EmitBursts(float from, float to);
    void Spawn();
    [[nodiscard]] Vec3 Origin() const;
    [[nodiscard]] Vec3 Direction() const;
    void Age(float seconds);
    void Shape();

    State _state = State::Stopped;
    bool _emitting = false;
    /// Seconds since the play began, and the delay drawn for it.
    float _time = 0.0f;
    float _delay = 0.0f;
    /// The part of a particle that the rate owes.
    float _owed = 0.0f;
    std::vector<Live> _particles;
    std::vector<Particle> _drawn;
};

}  // namespace zindora
