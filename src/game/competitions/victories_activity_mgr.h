#pragma once

namespace zindora::competitions {

/// The win-streak competition: first clears raise the player's streak while it runs, and its dialog
/// may ask to pop up after a win. It comes with the competitions; until then it never runs.
class VictoriesActivityMgr {
public:
    [[nodiscard]] static VictoriesActivityMgr& I();

    /// A win raises the streak and a loss ends it, only while the competition runs.
    void SetData(bool isWin);
    [[nodiscard]] bool JudgeActivityDuring() const;
    /// 2 or 3 when the competition's dialog asks to pop up, else 0.
    [[nodiscard]] int JudgeAutoEject() const;
};

}  // namespace zindora::competitions
