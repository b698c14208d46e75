/*
 * Plays out one cube's arrival entirely in the slot data and reports each change for the scene to
 * animate. Collect puts the cube beside its like, Link removes runs of three, and Close packs the
 * rest to the left. The steps lean on one rule: between calls the filled slots run from slot 0
 * without a gap.
 */
#include "game/park/magic_cube/cube_tray.h"

#include "engine/core/error.h"

namespace zindora::magic_cube {
namespace {

constexpr int kMatch = 3;

}  // namespace

CubeTray::Slot& CubeTray::At(int slot) {
    return _slots.at(static_cast<size_t>(slot));
}

const CubeTray::Slot& CubeTray::At(int slot) const {
    return _slots.at(static_cast<size_t>(slot));
}

CubeTray::CubeTray(int slots) : _slots(static_cast<size_t>(slots)) {
    if (slots < kMatch) throw Error("a tray needs at least {} slots", kMatch);
}

std::optional<int> CubeTray::CubeIn(int slot) const {
    if (slot < 0 || slot >= Slots() || !Filled(slot)) return std::nullopt;
    return At(slot).cube;
}

std::vector<int> CubeTray::Cubes() const {
    std::vector<int> cubes;
    for (const Slot& slot : _slots) {
        if (slot.cube >= 0) cubes.push_back(slot.cube);
    }
    return cubes;
}

bool CubeTray::HasFree() const {
    for (const Slot& slot : _slots) {
        if (slot.cube < 0) return true;
    }
    return false;
}

void CubeTray::Clear() {
    for (Slot& slot : _slots) slot = {};
}

// With ids 4, 4, 7 in the tray and a 4 arriving, last is 1 and target 2: the 7 moves from slot 2
// to 3, the new cube takes slot 2, slots 0 to 2 fuse, and Close brings the 7 from slot 3 to 0.
CubeTray::Collected CubeTray::Collect(int cube, int id) {
    Collected collected;
    if (!HasFree()) {
        collected.refused = true;
        return collected;
    }
    int last = -1;
    for (int i = 0; i < Slots(); ++i) {
        if (Filled(i) && At(i).id == id) last = i;
    }
    int target = 0;
    if (last >= 0) {
        target = last + 1;
        // The filled slots run from the first, so the last slot is free and the row can move up.
        for (int j = Slots() - 2; j >= target; --j) {
            // Going from right to left moves each cube into a slot that is already vacated, so
            // none is overwritten.
            if (!Filled(j)) continue;
            At(j + 1) = At(j);
            At(j) = {};
            collected.shifts.push_back({At(j + 1).cube, j, j + 1});
        }
    } else {
        while (Filled(target)) ++target;
    }
    At(target) = {cube, id};
    collected.slot = target;
    Link(collected);
    return collected;
}

void CubeTray::Link(Collected& collected) {
    int runFirst = -1;
    int runLength = 0;
    for (int i = 0; i < Slots(); ++i) {
        if (!Filled(i)) continue;
        const int id = At(i).id;
        if (runLength == 0 || At(runFirst).id != id) {
            runFirst = i;
            runLength = 1;
        } else {
            ++runLength;
        }
        if (runLength == kMatch) {
            Fusion fusion;
            fusion.first = runFirst;
            for (int k = 0; k < kMatch; ++k) {
                fusion.cubes[static_cast<size_t>(k)] = At(runFirst + k).cube;
                At(runFirst + k) = {};
            }
            collected.fusions.push_back(fusion);
            // The next filled slot must open a new run; at zero the comparison with the slot just
            // emptied is skipped.
            runLength = 0;
        }
    }
    if (!collected.fusions.empty()) Close(collected);
    collected.full = !HasFree();
}

// Restores the gapless row after a fusion. With slots 0 to 2 emptied and 3 and 4 filled, the moves
// are 3 to 0 and then 4 to 1.
void CubeTray::Close(Collected& collected) {
    for (int j = 1; j < Slots(); ++j) {
        if (!Filled(j) || Filled(j - 1)) continue;
        int free = j - 1;
        while (free > 0 && !Filled(free - 1)) --free;
        At(free) = At(j);
        At(j) = {};
        collected.closes.push_back({At(free).cube, j, free});
    }
}

}  // namespace zindora::magic_cube
