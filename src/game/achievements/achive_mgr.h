#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/design/progress_rows.h"
#include "data/player/achieve_type.h"
#include "data/player/prop_id.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "framework/extend/array_extend.h"
#include "framework/singletons/singleton.h"
#include "game/play/element_type.h"

namespace zindora::achievements {

/// Where a task stands: every level claimed, short of the current threshold, or claimable.
ZINDORA_ENUM(AchiveStatus, Received = 0, Unfinished = 1, Finished = 2);

/// What the screens need of a task at its current level.
struct AchiveState {
    int levels = 0;     // n, the task's number of levels
    int claimed = 0;    // L
    int progress = 0;   // P
    int threshold = 0;  // T
    AchiveStatus status = AchiveStatus::Unfinished;
};

/// Long-running tasks with several levels: each counts something the player does, each level has
/// a threshold on that count, and a level reached can be claimed for its reward. Claimed levels add
/// up to the achievement score, which picks the player's title. Progress is kept per kind of task,
/// so tasks of one kind share it. The game feeds the counts from the events their names say: toys
/// fused, props used, and, when the home page shows, the level and stars reached.
class AchiveMgr : public Object, public Singleton<AchiveMgr> {
public:
    /// Listens to the game's events for the rest of the run.
    void Listen();
    /// Empties the lists and rebuilds the claimable one from the player's data.
    void Init();

    [[nodiscard]] static const cfg_achive* GetAchiveCfg(int cfgId);
    [[nodiscard]] static const cfg_achive* GetAchiveCfgByType(AchieveType type);
    [[nodiscard]] static const cfg_achiveScore* GetAchiveScoreCfg(int cfgId);
    [[nodiscard]] static const cfg_achiveScore* GetAchiveScoreCfgByReachCount(int n);
    [[nodiscard]] static int GetCurAchieveReachCount();
    [[nodiscard]] static const cfg_achiveScore* GetCurAchiveScoreCfg();
    [[nodiscard]] static int GetReachCount(AchieveType type);
    [[nodiscard]] static int GetAchieveLevel(int cfgId);
    static void SetAchieveLevel(int cfgId, int value);

    [[nodiscard]] static std::vector<int> Thresholds(const cfg_achive& cfg);
    /// The reward of one level as a reward list; empty when its first id is -1.
    [[nodiscard]] static IntGrid LevelReward(const cfg_achive& cfg, int level);
    [[nodiscard]] static AchiveState StateOf(const cfg_achive& cfg);
    [[nodiscard]] static AchiveStatus GetStatusByCfg(const cfg_achive& cfg) { return StateOf(cfg).status; }
    [[nodiscard]] static bool CheckAchieveCfg(const cfg_achive* cfg);
    [[nodiscard]] static bool IsShowTipsByCfg(const cfg_achive& cfg);

    /// Records a count (or adds to it) and queues the reach tip of a level just reached.
    void SetTaskReachCount(AchieveType type, int count, bool bIsNotAdd);
    /// The public entry for progress reports.
    void AddTaskReachCount(AchieveType type, int count, bool bIsUpdate = true);
    /// Brings the counts that follow stored values (level, stars, prop use) up to date.
    void SyncFromPlayer();

    void AddTipsData(const cfg_achive& cfg);
    void UpdateCanReceiveData(const cfg_achive& cfg);
    void ShowAchiveTips();
    static void SetAchiveTipsData(int cfgId, bool bIsNotShowTips);
    [[nodiscard]] bool IsCanGetAchiveReward() const { return !canReceiveDatas.empty(); }

    void UpdateCurScoreCfg();
    static void SortAchieveCfg();

    std::vector<int> tipDatas;
    std::vector<int> canReceiveDatas;

private:
    void OnFuse(ElementType type);
    void OnItem(PropID kind, int old, int value, std::string place);
    /// A prop's free use, which takes nothing from the bag, counts as a use too.
    void OnFreeUse(PropID kind);
    void CountPropUse(PropID kind, int uses);
    void TipGone();

    std::optional<int> curScoreCfg;
    bool _tipShowing = false;
};

}  // namespace zindora::achievements
