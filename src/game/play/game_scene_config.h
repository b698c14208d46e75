#pragma once

namespace zindora {

/// The play scene's constants, and the board's bounds that the play area sets at each level
/// start: where new pieces appear, and outside which a fallen piece is put back.
struct GameSceneConfig {
    static constexpr int kMergeCountNeed = 3;
    static constexpr float kSelectedScale = 1.1f;
    static constexpr float kDefaultScale = 1.0f;

    static inline float CreateLeftBoundary = -2.0f;
    static inline float CreateRightBoundary = 2.0f;
    static inline float CreateUpBoundary = 8.0f;
    static inline float CreateDownBoundary = 1.0f;
    static inline float CreateForwardBoundary = 3.0f;
    static inline float CreateBackBoundary = -2.0f;
    static inline float CorrectLeftBoundary = -4.0f;
    static inline float CorrectRightBoundary = 4.0f;
    static inline float CorrectUpBoundary = 11.0f;
    static inline float CorrectDownBoundary = -1.0f;
    static inline float CorrectForwardBoundary = 6.0f;
    static inline float CorrectBackBoundary = -5.0f;
};

}  // namespace zindora
