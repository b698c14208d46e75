#pragma once

namespace zindora {

/// Opens the play scene straight at a level, for the developer's tools: the player's tables and
/// the design data are made ready when nothing has made them yet.
class PlayEntry {
public:
    /// Level numbers count from 1.
    static void PlayLevel(int level);
};

}  // namespace zindora
