#include "framework/extend/engine_extend.h"

#include "engine/tween/tweens.h"

namespace zindora {

void EngineExtend::DestroysInChildren(const Node& self) {
    for (int index = 0; index < self.ChildCount(); ++index) {
        Node& child = self.Child(index);
        Tweens::Get().Kill(child.Id());
        child.Destroy();
    }
}

void EngineExtend::SetLocPos(Node& self, float x, float y) {
    const Vec3 position = self.LocalPosition();
    self.SetLocalPosition({x, y, position.z});
}

void EngineExtend::SetLocPosX(Node& self, float x) {
    Vec3 position = self.LocalPosition();
    position.x = x;
    self.SetLocalPosition(position);
}

void EngineExtend::SetLocPosY(Node& self, float y) {
    Vec3 position = self.LocalPosition();
    position.y = y;
    self.SetLocalPosition(position);
}

void EngineExtend::SetScale(Node& self, float v) {
    const Vec3 scale = self.LocalScale();
    self.SetLocalScale({v, v, scale.z});
}

}  // namespace zindora
