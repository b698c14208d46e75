#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/physics/body_settings.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// The shape a body collides with: the hull of its model, a box or a ball.
ZINDORA_ENUM(ColliderShape, Hull, Box, Sphere);

/// A solid piece of the scene on the engine's physics world: a toy on the board, the table, a
/// wall, the tray. Its node is where it is: a body that follows its node (kinematic, static, or
/// with every axis frozen) takes the node's pose before each step and once more after the frame's
/// tweens, so that touches find a tweened piece where it is drawn; any other body moves its node
/// after each step, and takes from it only its scale, or a pose that game code set on purpose.
/// Its layer is its node's; a node that is not active has its body switched off, and the body goes
/// with the component.
class Body : public Component {
public:
    static void Declare(Declaration<Body>& declare);

    /// Null until the node is first active, and once the component is destroyed.
    [[nodiscard]] RigidBody* Rigid() const;
    [[nodiscard]] BodyId PhysicsId() const { return _id; }

    void SetKinematic(bool kinematic);
    [[nodiscard]] Freeze Frozen() const { return static_cast<Freeze>(frozen); }
    void SetFrozen(Freeze axes);
    void SetUseGravity(bool use);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void SetVelocity(Vec3 velocity);
    [[nodiscard]] Vec3 Velocity() const;

    /// Hands the node's pose and scale to the body where physics must follow the node.
    void PushNode();
    /// Writes a moving body's pose into its node.
    void PullNode();

    ColliderShape collider = ColliderShape::Hull;
    /// The model whose hull collides; empty takes the first model on the node or below it.
    std::string hullMesh;
    /// A box's whole size.
    Vec3 size{1.0f};
    float radius = 0.5f;
    bool isStatic = false;
    bool isKinematic = false;
    float mass = 1.0f;
    float friction = kDefaultFriction;
    float restitution = 0.0f;
    float linearDamping = kDefaultLinearDamping;
    float angularDamping = kDefaultAngularDamping;
    /// The bits of `Freeze`: 1, 2, 4 position x, y, z; 8, 16, 32 rotation x, y, z.
    int frozen = 0;
    bool useGravity = true;
    bool isTrigger = false;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    [[nodiscard]] BodySettings Settings() const;
    [[nodiscard]] Collider MakeCollider() const;
    [[nodiscard]] HullCollider ModelHull() const;
    void Remember();

    BodyId _id;
    /// The node's world pose as this component last left it; a difference is game code moving it.
    std::optional<BodyPose> _left;
};

}  // namespace zindora
