#pragma once

namespace zindora::standins {

/// What a phone's full-screen sheet does to the game: while one is up the game's time stands still
/// and the game has lost the focus. Sheets may overlap; the game has both back when the last goes.
class FocusHold {
public:
    static void Take();
    static void Release();
    /// A new game: no sheet holds it.
    static void Reset();
};

}  // namespace zindora::standins
