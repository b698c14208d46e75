#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "game/play/fuse_point.h"

namespace zindora {

class Element;
class FlyItem;
class ParticleSystemInfo;
class PlacePoint;

/// The tray of slots under the pile. A tapped piece joins its own kind, pushing later pieces
/// right; three alike side by side fuse, and the gaps close, which may bring three more together.
/// A tray full with nothing to fuse tells the game manager, which loses the level.
class PlatformMgr : public Component {
public:
    static void Declare(Declaration<PlatformMgr>& declare);
    [[nodiscard]] static PlatformMgr* I() { return _instance.Get(); }

    std::vector<Ref<PlacePoint>> points;
    /// The burst's template; none plays no burst.
    std::string fuseEffectObj;
    float pointOffset = 0.811f;
    /// The star that flies off each fused triple; none flies no star.
    std::string starEffectObj;
    /// Where the star flies to; without one it flies off over the top of the board.
    Ref<Node> starTarget;

    void Init();
    /// Whether the piece has room now: a free slot right of its kind's last piece.
    [[nodiscard]] bool JudgePlace(const Element& element) const;
    void Place(Element& element, bool isUp);
    /// Sends one tray piece back to the board and closes the gap it leaves (undo).
    void OutAppointElement(Element& element);
    /// Sends every tray piece back to the board.
    void OutPlacePoint();
    /// Refills the tray from the level record's kinds, in slot order, without animation, then fuses
    /// what stands together. The pieces that were in the tray when it was saved go back into it;
    /// one saved as placed that finds no slot (it was fusing) returns to the board.
    void RecoverData();
    void RecoverData(const std::vector<int>& trayIds);
    /// Whether every slot holds a piece at rest: nothing more can come in.
    [[nodiscard]] bool IsFull() const;

    /// How many slots hold or await a piece.
    [[nodiscard]] int OccupiedCount() const;

protected:
    void Created() override;
    void Destroyed() override;

private:
    [[nodiscard]] int LastOfKind(int id) const;
    [[nodiscard]] int FirstFree(int from) const;
    void JudgeFuse_();
    void Fuse_(const std::vector<std::array<PlacePoint*, 3>>& triples);
    void LeftMove_();
    void Out_(PlacePoint& point);
    void OutElement_(Element& element);
    void ReturnToBoard(Element& element, const Ref<Node>& node);
    void PlayEffect(Vec3 at);
    void PlayStar(Vec3 from);
    FusePoint& FreeFusePoint();

    static inline Ref<PlatformMgr> _instance;
    std::vector<std::unique_ptr<FusePoint>> _fusePoints;
    std::vector<Ref<ParticleSystemInfo>> _bursts;
    std::vector<Ref<FlyItem>> _stars;
};

}  // namespace zindora
