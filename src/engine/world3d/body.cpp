#include "engine/world3d/body.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/world3d/mesh_view.h"
#include "engine/world3d/world3d.h"

namespace zindora {

ZINDORA_COMPONENT(Body);

namespace {

// A collider of a few dozen corners collides as well as the thousand vertices of the model and
// costs the solver a fraction of them; a model's own reduced hull is used when it has one.
constexpr int kHullDirections = 48;

/// The vertex furthest out along each of evenly spread directions, each once.
std::vector<Vec3> ReducedHull(const MeshData& mesh) {
    std::vector<Vec3> corners;
    const float golden = 3.14159265f * (3.0f - std::sqrt(5.0f));
    for (int i = 0; i < kHullDirections; ++i) {
        const float y = 1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / kHullDirections;
        const float ring = std::sqrt(1.0f - y * y);
        const float angle = golden * static_cast<float>(i);
        const Vec3 direction{std::cos(angle) * ring, y, std::sin(angle) * ring};
        const MeshVertex* best = nullptr;
        for (const MeshVertex& vertex : mesh.vertices) {
            if (best == nullptr || glm::dot(vertex.position, direction) > glm::dot(best->position, direction))
                best = &vertex;
        }
        if (best != nullptr && std::find(corners.begin(), corners.end(), best->position) == corners.end())
            corners.push_back(best->position);
    }
    return corners;
}

// A turning node's world scale wobbles in its last bits; a body rescaled for that would wake its
// neighbours every step and the pile would never sleep.
constexpr float kScaleTolerance = 1e-4f;

bool ScaleChanged(Vec3 scale, Vec3 held) {
    const Vec3 difference = glm::abs(glm::abs(scale) - held);
    return glm::max(difference.x, glm::max(difference.y, difference.z)) >
           kScaleTolerance * glm::max(1.0f, glm::max(held.x, glm::max(held.y, held.z)));
}

BodyPose WorldPoseOf(const Node& node) {
    return {node.Position(), node.Rotation()};
}

}  // namespace

void Body::Declare(Declaration<Body>& declare) {
    declare.Field("collider", &Body::collider);
    declare.Field("hullMesh", &Body::hullMesh);
    declare.Field("size", &Body::size);
    declare.Field("radius", &Body::radius);
    declare.Field("isStatic", &Body::isStatic);
    declare.Field("isKinematic", &Body::isKinematic);
    declare.Field("mass", &Body::mass);
    declare.Field("friction", &Body::friction);
    declare.Field("restitution", &Body::restitution);
    declare.Field("linearDamping", &Body::linearDamping);
    declare.Field("angularDamping", &Body::angularDamping);
    declare.Field("frozen", &Body::frozen);
    declare.Field("useGravity", &Body::useGravity);
    declare.Field("isTrigger", &Body::isTrigger);
}

RigidBody* Body::Rigid() const {
    return _id.IsSet() && World3D::Exists() ? World3D::Get().Physics().Find(_id) : nullptr;
}

void Body::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (RigidBody* body = Rigid()) body->SetKinematic(kinematic);
}

void Body::SetFrozen(Freeze axes) {
    frozen = static_cast<int>(axes);
    if (RigidBody* body = Rigid()) body->SetFrozen(axes);
}

void Body::SetUseGravity(bool use) {
    useGravity = use;
    if (RigidBody* body = Rigid()) body->SetUseGravity(use);
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    if (RigidBody* body = Rigid()) body->AddForce(force, mode);
}

void Body::SetVelocity(Vec3 velocity) {
    if (RigidBody* body = Rigid()) body->SetLinearVelocity(velocity);
}

Vec3 Body::Velocity() const {
    const RigidBody* body = Rigid();
    return body != nullptr ? body->LinearVelocity() : Vec3(0.0f);
}

void Body::PushNode() {
    RigidBody* body = Rigid();
    if (body == nullptr || !body->IsEnabled()) return;
    const Node& node = GetNode();
    if (node.Layer() != body->Layer()) body->SetLayer(node.Layer());
    if (const Vec3 scale = node.LossyScale(); ScaleChanged(scale, body->Scale())) body->SetScale(scale);
    const BodyPose pose = WorldPoseOf(node);
    if (body->FollowsItsNode() || (_left && *_left != pose)) {
        body->SetPose(pose);
        _left = pose;
    }
}

void Body::PullNode() {
    RigidBody* body = Rigid();
    if (body == nullptr || !body->IsEnabled() || body->FollowsItsNode()) return;
    const BodyPose pose = body->Pose();
    Node& node = GetNode();
    node.SetPosition(pose.position);
    node.SetRotation(pose.rotation);
    Remember();
}

void Body::Remember() {
    // Read back rather than kept as given: a parent's matrix may round the pose, and the next push
    // must see an untouched node as untouched.
    _left = WorldPoseOf(GetNode());
}

void Body::Created() {
    BodySettings settings = Settings();
    settings.owner = Object::Id();
    _id = World3D::Get().Physics().Add(settings);
    Remember();
    World3D::Get().Bodies().Add(*this);
}

void Body::Enabled() {
    if (RigidBody* body = Rigid()) {
        body->SetEnabled(true);
        // The node may have moved while its body was off; only a follower gives its pose, a dynamic
        // body whose node was put elsewhere by code is caught by the comparison.
        PushNode();
    }
}

void Body::Disabled() {
    if (RigidBody* body = Rigid()) body->SetEnabled(false);
}

void Body::Destroyed() {
    if (!_id.IsSet() || !World3D::Exists()) return;
    World3D::Get().Physics().Remove(_id);
    World3D::Get().Bodies().Remove(*this);
    _id = {};
}

BodySettings Body::Settings() const {
    const Node& node = GetNode();
    BodySettings settings;
    settings.collider = MakeCollider();
    settings.kind = isStatic ? BodyKind::Static : isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    settings.pose = WorldPoseOf(node);
    settings.scale = node.LossyScale();
    settings.mass = mass;
    settings.friction = friction;
    settings.restitution = restitution;
    settings.linearDamping = linearDamping;
    settings.angularDamping = angularDamping;
    settings.frozen = static_cast<Freeze>(frozen);
    settings.useGravity = useGravity;
    settings.isTrigger = isTrigger;
    settings.layer = node.Layer();
    return settings;
}

Collider Body::MakeCollider() const {
    switch (collider) {
        case ColliderShape::Box: return BoxCollider{size * 0.5f};
        case ColliderShape::Sphere: return SphereCollider{radius};
        case ColliderShape::Hull: break;
    }
    return ModelHull();
}

HullCollider Body::ModelHull() const {
    const Node& node = GetNode();
    const MeshData* mesh = nullptr;
    Mat4 place(1.0f);
    if (!hullMesh.empty()) {
        mesh = &World3D::Get().Resources().Mesh(hullMesh).data;
    } else if (const MeshView* view = node.GetComponentInChildren<MeshView>(Inactive::Include)) {
        mesh = view->Data();
        // The model may hang below the body's node; its corners go into the node's own space, before
        // the node's scale, which physics applies itself.
        place = glm::inverse(node.WorldMatrix()) * view->GetNode().WorldMatrix();
    }
    if (mesh == nullptr) throw Error("the body of {} has no model for its hull", node.Path());
    HullCollider hull{mesh->hull.empty() ? ReducedHull(*mesh) : mesh->hull};
    for (Vec3& corner : hull.corners) corner = Vec3(place * Vec4(corner, 1.0f));
    return hull;
}

}  // namespace zindora
