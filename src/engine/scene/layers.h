#pragma once

namespace zindora::layers {

// The layers the game's scenes put their nodes on, for cameras' masks and rays. The play scene's
// board keeps 10 to 14; each mini-game has layers of its own clear of them, so that a ray of one
// never meets what another left in the world.

/// The play scene's pieces and the table drawn over its floor.
inline constexpr int kBoard = 10;
/// The back wall that rides with the tray, which the tray's pieces pass through.
inline constexpr int kBoardWall = 11;
inline constexpr int kTray = 12;
/// A piece a guide points at, drawn over the pile.
inline constexpr int kGuided = 14;
/// The cube game's cubes ("3D"): the only layer its taps cast rays against.
inline constexpr int kMiniGame3D = 16;
/// The brush-stroke game's cells ("Element").
inline constexpr int kMiniGameElement = 17;
/// The brush-stroke game's target pictures.
inline constexpr int kMiniGameTargets = 18;

}  // namespace zindora::layers
