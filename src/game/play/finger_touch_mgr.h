#pragma once

#include <map>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Element;
class WorldCamera;

/// Turns fingers on the board into the choice of one piece: the piece under a finger lights up
/// in the same frame, the choice follows a sliding finger, and the piece under it when it lifts
/// goes to the tray. Only while the level is being played; otherwise every choice is let go.
class FingerTouchMgr : public Component {
public:
    static void Declare(Declaration<FingerTouchMgr>& declare);
    [[nodiscard]] static FingerTouchMgr* I() { return _instance.Get(); }

    /// Layers 10 and 12: the board's pieces and the tray's.
    static constexpr int kNormalMask = 5120;
    /// Layer 14 alone: the piece a guide points at.
    static constexpr int kGuideMask = 16384;

    /// The camera rays are cast through; the scene's main camera when unset.
    Ref<WorldCamera> elementCamera;

    void Init();
    void SetRaycastMask(bool isGuide) { _raycastMask = isGuide ? kGuideMask : kNormalMask; }
    /// Lets go of every choice, with its animation.
    void ClearInfos_();

protected:
    void Created() override;
    void Destroyed() override;
    void Update() override;

private:
    struct TouchInfo {
        int FingerId = 0;
        bool IsDown = false;
        Element* SelectedElement = nullptr;
        Vec2 Position{};
    };

    void TouchPass();
    void Press(TouchInfo& info);
    void Check(TouchInfo& info);
    void Drop(TouchInfo& info);
    void Release(TouchInfo& info);
    [[nodiscard]] Element* Hit(Vec2 point, bool& hitSomething) const;
    /// Whether the piece is still on the board and free to be chosen or let go.
    [[nodiscard]] static bool IsLive(const Element* element);
    /// A tap that places or drops a selection counts as progress: the idle tips start over.
    static void CancelTips();

    static inline Ref<FingerTouchMgr> _instance;
    std::map<int, TouchInfo> _infos;
    bool _isCanOperation = false;
    int _raycastMask = kNormalMask;
};

}  // namespace zindora
