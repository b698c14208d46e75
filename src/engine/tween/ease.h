#pragma once

namespace zindora {

/// How a tween spreads its change over its length. The game's motions use these; a tween that
/// names none takes `OutQuad`, a sequence `Linear`.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCirc,
    /// Backs off a little before it goes, like a piece pulled back before it drops.
    InBack,
    /// Overshoots and settles, like a piece landing.
    OutBack,
};

/// The eased share of the way at `progress` (0 to 1); 0 and 1 stay where they are.
[[nodiscard]] double Eased(Ease ease, double progress);

}  // namespace zindora
