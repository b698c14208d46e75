#pragma once

#include <memory>

#include "data/design/level_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/physics/body_settings.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/play/element_type.h"

namespace zindora {

class Body;
class Outline3D;

/// The layers that the camera draws and touches ray-cast against.
struct ElementLayer {
    static constexpr int kBoard = 10;
    static constexpr int kTray = 12;
    static constexpr int kGuided = 14;
};

/// One piece of the board: the 3D object of a model row (its body, its rim) with the flags that
/// the touch, the tray and the board effects read, and its little animations. The object is
/// pooled by kind and outlives its node: a fused piece frees its node and waits to be reused.
class Element {
public:
    virtual ~Element() = default;
    Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    /// The right class for a kind of piece.
    [[nodiscard]] static std::unique_ptr<Element> Make(ElementType type);

    void Init(Node& parentNode, Node& self, const cfgModel& config);

    virtual void AddEffect();
    virtual void Highlight(bool isLight);
    virtual void Selected();
    virtual void SelectedByAnim(Callback<> callback);
    virtual void CancelSelected();
    virtual void CancelSelectedByAnim(float duration = 0.5f);
    virtual void FallDown(float duration, Callback<> callback);
    /// What the kind does when its triple fuses, run by the middle piece.
    virtual void ExecuteDestroyEffect() {}
    virtual void Destroy();
    virtual void ClearAnim();

    Tween MoveToPosition(Vec3 position, float duration, bool isLocal);
    void SetPosition(Vec3 position, bool isLocal);
    Tween RotateToAngle(Vec3 angle, float duration);
    void SetAngle(Vec3 angle);
    Tween ScaleToSize(float size, float duration);
    void SetScale(float size);
    void DelayCall(float delay, Callback<> callback);
    void Freeze(zindora::Freeze constraints);
    void AddForce(Vec3 force, ForceMode mode);
    void ModifyLockStatus(bool locked) { IsLocked = locked; }
    void ModifySelectionStatus(bool selected) { IsSelected = selected; }
    void ModifyGuideStatus(bool guided) { IsGuided = guided; }
    void ModifyPlaceStatus(bool placed) { IsPlaced = placed; }
    void ModifyScaleBase(float scale) { ScaleBase = scale; }
    void ModifyParent(Node& node, bool worldPositionStays);
    void SetGravity(bool isUse);
    void SetLine(bool isUse);
    /// On the element's node and everything below it; nothing when it is the layer last set.
    void SetLayer(int layer);
    void SetActive(bool isActive);

    /// The model id that decides what matches.
    [[nodiscard]] int Id() const { return Config.id; }

    Ref<Node> DefaultParentNode;
    ElementType Type = ElementType::Ordinary;
    Ref<Node> Self;
    cfgModel Config;
    bool IsSelected = false;
    bool IsLocked = false;
    bool IsGuided = false;
    bool IsPlaced = false;
    bool IsFree = false;
    float ScaleBase = 1.0f;

private:
    [[nodiscard]] bool IsFirstLevel() const;

    Ref<Body> _body;
    Ref<Outline3D> _outline;
    int _layer = ElementLayer::kBoard;
    bool _lineOn = false;
};

/// A plain toy: nothing happens when three fuse, and it carries no sparkle.
class OrdinaryElement final : public Element {
public:
    void AddEffect() override {}
};

/// The special pieces: each sparkles on the board, and its fused triple works on the board
/// through the game manager's effect controls, as its row of the special functions says.
class HintElement final : public Element {
public:
    void ExecuteDestroyEffect() override;
};
class AddTimeElement final : public Element {
public:
    void ExecuteDestroyEffect() override;
};
class RefreshElement final : public Element {
public:
    void ExecuteDestroyEffect() override;
};
class DestroyElement final : public Element {
public:
    void ExecuteDestroyEffect() override;
};
class FrozenElement final : public Element {
public:
    void ExecuteDestroyEffect() override;
};
/// Gold only shines: nothing happens when three fuse.
class GoldElement final : public Element {};
class FillElement final : public Element {
public:
    void ExecuteDestroyEffect() override;
};

/// The star only ornaments: nothing happens when three fuse.
class StarElement final : public Element {
public:
    void AddEffect() override {}
};

/// The question block; its reward answers the fuse event of its kind. Its sparkle comes a moment
/// after it appears.
class AssimilationElement final : public Element {
public:
    void AddEffect() override;
};

}  // namespace zindora
