#pragma once

#include <string>
#include <string_view>

#include "data/player/prop_id.h"
#include "framework/extend/array_extend.h"
#include "game/rewards/reward_type.h"

namespace zindora::rewards {
class RewardUnifyDialog;
}

/// The game-wide reward services every feature calls: the common reward dialog for a reward list,
/// a grant without a dialog, and the picture and count text of one reward row. A reward list is
/// rows of (`PropID`, count); its text form is "0|100,10|2" (100 coins and 2 hints). The count of an
/// EnergyTime row is in hours, of a Medal row the medal's id, of a CardPack row the box's quality;
/// a negative count marks a VIP row, granted as its absolute value.
namespace zindora::Global {

/// The picture of a reward and the text under it ("x60", "3h").
struct RewardContents {
    std::string icon;
    std::string text;
};

/// Throws `Error` for a text that is no reward list, before anything is granted.
[[nodiscard]] IntGrid ParseRewards(std::string_view text);

/// Opens the reward dialog on the top layer; it grants every row at once, and the VIP rows of
/// `rewards` read positive afterwards. An empty `sign` becomes the name of `type`; it is the place
/// of every grant.
rewards::RewardUnifyDialog& CreateReward(IntGrid& rewards, RewardType type = RewardType::None,
                                         REWARD_PLACE place = REWARD_PLACE::None, std::string sign = {},
                                         bool isShowExeAdIcon = false);
/// Null, with nothing opened or granted, for an empty text.
rewards::RewardUnifyDialog* CreateReward(std::string_view rewards, RewardType type = RewardType::None,
                                         REWARD_PLACE place = REWARD_PLACE::None, std::string sign = {},
                                         bool isShowExeAdIcon = false);

/// Grants every row at once with the counters raised, without a dialog. Unlimited-energy hours
/// become seconds; regeneration cap rows and card boxes are skipped.
void ReceiveReward(const IntGrid& reward, const std::string& place);

[[nodiscard]] RewardContents GetContents(PropID propId, int va);
/// The same with `character` in place of the letter x.
[[nodiscard]] RewardContents GetContents(PropID propId, int value, std::string_view character);

}  // namespace zindora::Global
