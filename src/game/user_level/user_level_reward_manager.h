#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/design/progress_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "framework/singletons/singleton.h"

namespace zindora::user_level {

/// The player's experience level. Every triple fused in an ordinary level adds a fixed score; when
/// the score reaches what the next level needs, the level rises, the score starts again at 0 and a
/// dialog inside the level grants that level's reward. A level may have a fixed reward row; every
/// other level pays a row drawn from the random pool. The next level's row is drawn at the level-up
/// before it and saved, so a restart does not draw again. For some seconds after each level-up (the
/// level-up stage) the question block's rewards come without a dialog of their own.
class UserLevelRewardManager : public Object, public Singleton<UserLevelRewardManager> {
public:
    /// Builds the indexes and finds the next row; at boot and again whenever the account's data is
    /// replaced (a cloud save, a sign-out), when it listens for that.
    void InitDate();
    /// Listens for "Update_Account" for the rest of the run, so the next row follows the data.
    void ListenAccount();

    /// After each triple fused in an ordinary level, in this order; when `CheckLevelUp` is false the
    /// caller goes on by itself, otherwise `LevelUp` calls it back at the presentation's end.
    void AddScore();
    [[nodiscard]] bool CheckLevelUp();
    void LevelUp(Callback<> callback);
    /// Adds without the on/off test.
    void AddScore(int score);

    /// Starts or restarts the level-up stage.
    void UpdateStage();
    void UpdateNextLevelInfo();

    [[nodiscard]] bool IsLevelUpStage() const { return _isLevelUpStage; }
    [[nodiscard]] const std::optional<cfgUserLevel>& NextLevelInfo() const { return _nextLevelInfo; }
    [[nodiscard]] const std::string& RewardInfo() const { return _rewardInfo; }
    [[nodiscard]] static bool IsOn();

private:
    void EndStage();

    std::map<int, int> _fixedLevelInfo;
    std::vector<int> _randomLevelInfo;
    std::optional<cfgUserLevel> _nextLevelInfo;
    bool _isLevelUpStage = false;
    int _addScore = 0;
    std::string _rewardInfo;
};

}  // namespace zindora::user_level
