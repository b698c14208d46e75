/*
 * Fills the star chest up to the completedNum of the config row matching Id; an id without a row
 * leaves the count unchanged.
 */
#include "data/player/modules/chest.h"

#include "data/design/data_cfg.h"

namespace zindora::player {

void Chest::AddStar(int stars, bool direct) {
    if (direct) {
        Num = stars;
        return;
    }
    for (const cfgModelChest& row : DataCfg::cfgModelChests) {
        if (row.id != Id.Get()) continue;
        if (Num.Get() >= row.completedNum) return;
        // With 8 held, 5 won and 10 needed, the count becomes 10 and the other 3 are dropped.
        Num = Num.Get() + stars > row.completedNum ? row.completedNum : Num.Get() + stars;
        return;
    }
}

}  // namespace zindora::player
