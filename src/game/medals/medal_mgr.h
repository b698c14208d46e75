#pragma once

#include <vector>

#include "data/design/progress_rows.h"
#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "framework/singletons/singleton.h"

namespace zindora::medals {

/// A medal's kind: star medals come with the stars collected, special medals as rewards.
ZINDORA_ENUM(MedalType, Normall = 1, Special = 2);

/// The badges a player wears beside his name. Star medals are reached one after another as the
/// total of stars passes their thresholds; special medals come as rewards. A medal not looked at
/// yet carries a red dot until the player opens it. Until the player has once chosen a medal of
/// his own, each new star medal is worn at once; afterwards it only gets its dot. Rankings, team
/// boards and the save comparison draw players' medals through the lookups here.
class MedalMgr : public Object, public Singleton<MedalMgr> {
public:
    MedalMgr();

    [[nodiscard]] static std::vector<cfg_medal> GetCfgsByType(MedalType type);
    /// The highest star medal whose threshold the total meets, else the first star medal; null only
    /// when the table has no star medal.
    [[nodiscard]] static const cfg_medal* GetMedalCfgByStar(int starNum);
    [[nodiscard]] static const cfg_medal* GetCfgById(int id);
    [[nodiscard]] static bool JudgeHasNewGetMedals(const std::vector<MedalType>& types);
    /// Owned first, then the rest, each part by id.
    static void SortSpecialMedals(std::vector<cfg_medal>& rows);
    [[nodiscard]] static bool IsUnlock(const cfg_medal& cfg);

    /// After stars were credited and whenever the home page refreshes.
    void CheckUpMedal();

    int CurSelectId = 0;

private:
    void ShowReachTips(const cfg_medal& cfg);
    void TipGone();

    bool _tipShowing = false;
};

}  // namespace zindora::medals
