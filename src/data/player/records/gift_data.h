#pragma once

#include "data/design/row.h"
#include "data/design/store_rows.h"
#include "engine/core/date_time.h"

namespace zindora::gift {

/// The saved state of one gift-pack offer: when its run started, whether it was bought, the
/// automatic pop-ups it has left and when it ends.
struct GiftData {
    ZINDORA_ROW((int, id), (int, day), (bool, isBuy), (int, nPop), (DateTime, timer));

    static constexpr int kUnlimited = -1;

    /// Starts a run of the offer today; an offer of unlimited time keeps its end as it was.
    void Init(const cfbt_Gift& cfg);
};

}  // namespace zindora::gift
