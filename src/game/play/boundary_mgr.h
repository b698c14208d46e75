#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class UiRect;

/// Sizes the board to the screen: from the play area of the HUD it works out where new pieces
/// drop and where fallen ones must stay, and moves the walls and the tray to match. On a screen
/// taller than the design's the play area grows, and the table with it, so that the board uses
/// the height rather than leaving bands above and below it.
class BoundaryMgr : public Component {
public:
    static void Declare(Declaration<BoundaryMgr>& declare);
    [[nodiscard]] static BoundaryMgr* I() { return _instance.Get(); }

    Ref<Node> leftWallTf;
    Ref<Node> rightWallTf;
    Ref<Node> forwardWallTf;
    Ref<Node> backWallTf;
    Ref<Node> platformTf;
    Ref<Node> tableTf;

    /// The play area in interface units: its width, height and the world z of its middle.
    void Init(float width, float height, float z);
    void Init(UiRect& rect);

protected:
    void Created() override;
    void Destroyed() override;

private:
    static inline Ref<BoundaryMgr> _instance;
};

/// Puts back a piece that has left the board, every few seconds, but never while the level is
/// being played: the walls must keep the pile in on their own.
class CorrectControl : public Component {
public:
    static void Declare(Declaration<CorrectControl>& declare);

    float timeInterval = 3.0f;

protected:
    void Update() override;

private:
    float _time = 0.0f;
};

}  // namespace zindora
