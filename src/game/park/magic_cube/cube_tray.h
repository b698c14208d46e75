#pragma once

#include <array>
#include <optional>
#include <vector>

namespace zindora::magic_cube {

/// The cube game's tray as rules: a row of slots, filled from the left, where a cube joins the
/// last cube of its picture and three alike side by side fuse. The slots' data changes at once; the
/// scene animates what `Collect` reports.
class CubeTray {
public:
    /// A cube that moves from one slot to another.
    struct Move {
        int cube = -1;
        int from = 0;
        int to = 0;
    };
    /// Three cubes that fused, standing in the slots from `first` on.
    struct Fusion {
        std::array<int, 3> cubes{};
        int first = 0;
    };
    /// What one cube's arrival did, in the order it happened.
    struct Collected {
        /// No slot was free: nothing else happened.
        bool refused = false;
        /// The cubes behind the new one's place, each one slot to the right.
        std::vector<Move> shifts;
        int slot = -1;
        std::vector<Fusion> fusions;
        /// The gaps the fusions left, closed from the left.
        std::vector<Move> closes;
        /// The tray is full and nothing fused: the game is lost.
        bool full = false;
    };

    explicit CubeTray(int slots);

    /// Takes `cube`, which bears picture `id`, into the tray.
    Collected Collect(int cube, int id);

    [[nodiscard]] int Slots() const { return static_cast<int>(_slots.size()); }
    /// The cube in a slot, or none.
    [[nodiscard]] std::optional<int> CubeIn(int slot) const;
    /// The cubes in the tray, slot by slot.
    [[nodiscard]] std::vector<int> Cubes() const;
    [[nodiscard]] bool HasFree() const;
    void Clear();

private:
    struct Slot {
        int cube = -1;
        int id = 0;
    };

    [[nodiscard]] Slot& At(int slot);
    [[nodiscard]] const Slot& At(int slot) const;
    [[nodiscard]] bool Filled(int slot) const { return At(slot).cube >= 0; }
    void Link(Collected& collected);
    void Close(Collected& collected);

    std::vector<Slot> _slots;
};

}  // namespace zindora::magic_cube
