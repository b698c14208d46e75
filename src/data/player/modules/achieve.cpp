/*
 * Reads and writes single entries of the achievement maps, keyed by the enum name or the id as
 * text; a missing entry reads as 0 or false.
 */
#include "data/player/modules/achieve.h"

namespace zindora::player {

int Achieve::GetReachData(AchieveType type) const {
    return ReachDatas.GetOr(EnumName(type), 0);
}

void Achieve::SetReachData(AchieveType type, int value) {
    ReachDatas.Set(EnumName(type), value);
}

int Achieve::GetAchiveData(int id) const {
    return AchieveDatas.GetOr(std::to_string(id), 0);
}

// Level 2 of id 7 is saved alone, under achieveDatas.7.
void Achieve::SetAchieveData(int id, int level) {
    AchieveDatas.Set(std::to_string(id), level);
}

bool Achieve::GetTipsData(int id) const {
    return TipsDatas.GetOr(std::to_string(id), false);
}

void Achieve::SetTipsData(int id, bool hidden) {
    TipsDatas.Set(std::to_string(id), hidden);
}

}  // namespace zindora::player
