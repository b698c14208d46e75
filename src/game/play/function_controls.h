#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace zindora {

class Element;

/// What the props do to the board. The game manager keeps one of each and readies them at every
/// level start; the prop buttons ask `JudgeCanUse` before they spend a prop. The buttons hear of
/// their cool-downs through "GameScene_Prop_Cool" (prop name, seconds).
class FunctionBase {
public:
    virtual ~FunctionBase() = default;
    FunctionBase() = default;
    FunctionBase(const FunctionBase&) = delete;
    FunctionBase& operator=(const FunctionBase&) = delete;
    virtual void Init() {}
};

/// Stops the level clock for a while. The countdown runs only while the level is played, so an
/// offer or a pause that opens meanwhile does not eat the freeze.
class FreezeControl final : public FunctionBase {
public:
    void Init() override;
    [[nodiscard]] bool JudgeCanUse() const { return !_isExecuting; }
    void Use(int value);
    [[nodiscard]] bool IsExecuting() const { return _isExecuting; }

private:
    void EndFreeze_();
    Routine Countdown();

    bool _isExecuting = false;
    float _left = 0.0f;
    RoutineHandle _countdown;
};

/// Sends the pieces that complete the tray's neediest kind, or a whole triple to an empty tray.
class RandomHintControl final : public FunctionBase {
public:
    void Init() override { _hints.clear(); }
    [[nodiscard]] bool JudgeCanUse();
    void Use(bool isJudge);
    [[nodiscard]] static std::vector<Element*> GetHintElements();

private:
    std::vector<Element*> _hints;
};

/// Stirs the board: every free piece is flung up, and the prop cools down a while.
class RefreshControl final : public FunctionBase {
public:
    void Init() override;
    [[nodiscard]] bool JudgeCanUse() const;
    void Use(bool isJudge);
    void Destroy() { _cool.Kill(); }
    [[nodiscard]] bool IsCooling() const { return _isCooling; }

private:
    bool _isCooling = false;
    Tween _cool;
};

/// Whether a piece is free for a board effect: on the board, not held, not guided.
[[nodiscard]] bool IsFreeOnBoard(const Element& element);

}  // namespace zindora
