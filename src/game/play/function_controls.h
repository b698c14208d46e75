#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/extend/array_extend.h"

namespace zindora {

class Element;
class FreezeView;
class Node;

/// What the props and the special pieces do to the board. The game manager keeps one of each and
/// readies them at every level start; the prop buttons ask `JudgeCanUse` before they spend a prop,
/// a fused special triple uses them without asking. The buttons hear of their cool-downs through
/// "GameScene_Prop_Cool" (prop name, seconds).
class FunctionBase {
public:
    virtual ~FunctionBase() = default;
    FunctionBase() = default;
    FunctionBase(const FunctionBase&) = delete;
    FunctionBase& operator=(const FunctionBase&) = delete;
    virtual void Init() {}
};

/// Gold pieces only shine: their triple does nothing more.
class AddGoldControl final : public FunctionBase {};

/// Star pieces only ornament: their triple does nothing more.
class AddStarControl final : public FunctionBase {};

/// Seconds onto the level clock, counted up in 0.2 s.
class AddTimeControl final : public FunctionBase {
public:
    void Use(int value);
};

/// Clears whole ordinary triples from the board: the destroy piece, the magnet and the wand.
class DestroyControl final : public FunctionBase {
public:
    static constexpr const char* kEffect = "Effect/Element_Destroy_Use_Effect";

    /// Up to `number` whole triples of free ordinary pieces, at most one per kind.
    [[nodiscard]] static std::vector<Element*> JudgeCanUse(int number);
    /// The pieces rise a little, grow, puff and go, all together once the last has risen.
    void Use(std::span<Element* const> elements, Node* parentNode);
    /// The pieces puff and go at once.
    static void UseDeleteDirectly(std::span<Element* const> elements, Node* parentNode);
};

/// Extra triples dropped onto the board.
class FillControl final : public FunctionBase {
public:
    /// Three pieces of each id.
    static void Use(std::span<const int> data);
    /// Rows of (model group, count): that many unlocked kinds of the group, three pieces each.
    static void Use(const IntGrid& data);
};

/// Stops the level clock for a while under a frost.
class FreezeControl final : public FunctionBase {
public:
    explicit FreezeControl(const Ref<FreezeView>& view) : _view(view) {}
    void Init() override;
    [[nodiscard]] bool JudgeCanUse() const { return !_isExecuting; }
    /// A freeze during a running one starts its countdown again, without a second start event.
    void Use(int value);
    [[nodiscard]] bool IsExecuting() const { return _isExecuting; }

private:
    void EndFreeze_();

    Ref<FreezeView> _view;
    bool _isExecuting = false;
};

/// Sends the pieces that complete the tray's neediest kind, or a whole triple to an empty tray.
class RandomHintControl final : public FunctionBase {
public:
    struct Rule {
        /// -1 for any kind.
        int id = -1;
        int count = 0;
    };

    void Init() override { _hints.clear(); }
    [[nodiscard]] bool JudgeCanUse();
    void Use(bool isJudge);
    [[nodiscard]] static std::vector<Element*> GetHintElements();
    /// Which kind the tray needs most and how many of it, with room to its right.
    [[nodiscard]] static Rule HintRule_();

private:
    std::vector<Element*> _hints;
};

/// Stirs the board: every free piece is flung up, and the prop cools down a while.
class RefreshControl final : public FunctionBase {
public:
    void Init() override;
    [[nodiscard]] bool JudgeCanUse() const;
    /// Without `isJudge` (a fused refresh piece) it only restarts the cool-down while cooling.
    void Use(bool isJudge);
    void Destroy();
    [[nodiscard]] bool IsCooling() const { return _isCooling; }

private:
    bool _isCooling = false;
    Tween _cool;
};

/// Whether a piece is free for a board effect: on the board, not held, not guided.
[[nodiscard]] bool IsFreeOnBoard(const Element& element);

}  // namespace zindora
