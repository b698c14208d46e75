/*
 * Turns reward lists into a dialog or a direct grant, and single rows into a picture path and a
 * count text. The text form of CreateReward parses its rows and hands them to the grid form, which
 * picks the template, sets the dialog up and shows it. ReceiveReward goes straight to the bag
 * instead and opens nothing.
 */
#include "game/rewards/global_rewards.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "framework/extend/string_extend.h"
#include "framework/language/count_text.h"
#include "framework/scenes/scene_mgr.h"
#include "game/rewards/reward_unify_dialog.h"

namespace zindora::Global {
namespace {

constexpr std::string_view kUnifyDialog = "Templates/RewardUnifyDialog";
constexpr std::string_view kCardBoxDialog = "Templates/RewardCardBoxDialog";

/// A list with a card box opens the boxes in the card-box dialog, unless the album is switched off.
bool OpensCardBoxes(const IntGrid& rewards) {
    // With the album off, a list with card boxes gets the common dialog like any other.
    if (cf_const::cardSystemClose) return false;
    return std::ranges::any_of(rewards, [](const auto& row) {
        return !row.empty() && row[0] == static_cast<int>(PropID::CardPack);
    });
}
constexpr int kSecondsPerHour = 3600;

}  // namespace

// Commas part the rows and bars the numbers within a row: "0|100,10|2" gives {0, 100} and {10, 2}.
IntGrid ParseRewards(std::string_view text) {
    return StringExtend::ToInt(text, 2, ',', '|');
}

rewards::RewardUnifyDialog& CreateReward(IntGrid& rewards, RewardType type, REWARD_PLACE place,
                                         std::string sign, bool isShowExeAdIcon) {
    if (sign.empty()) sign = EnumName(type);
    auto& dialog = SceneMgr::AddTopNode<rewards::RewardUnifyDialog>(OpensCardBoxes(rewards) ? kCardBoxDialog
                                                                                            : kUnifyDialog);
    // The place and sign go in before the rows, because the card-box dialog reports its sign for
    // each box it opens while granting.
    dialog.SetRewardPlace(place, sign);
    dialog.SetRewardType(type);
    dialog.SetInfo(rewards, isShowExeAdIcon);
    dialog.Show();
    return dialog;
}

rewards::RewardUnifyDialog* CreateReward(std::string_view rewards, RewardType type, REWARD_PLACE place,
                                         std::string sign, bool isShowExeAdIcon) {
    if (rewards.empty()) return nullptr;
    // Parsed into a local grid because the other overload takes its rows by reference and may
    // rewrite them. A text that fails to parse throws here, before a dialog exists.
    IntGrid rows = ParseRewards(rewards);
    return &CreateReward(rows, type, place, std::move(sign), isShowExeAdIcon);
}

// Each row needs at least two numbers, as kind and count are read without a size check.
void ReceiveReward(const IntGrid& reward, const std::string& place) {
    for (const auto& row : reward) {
        const auto kind = static_cast<PropID>(row[0]);
        const int count = row[1];
        switch (kind) {
            case PropID::EnergyTime:
                // The row counts hours and the bag takes seconds: 3 becomes 10800.
                DB::Bag->AddEnergyUnlimitedTime(static_cast<float>(count * kSecondsPerHour));
                break;
            case PropID::EnergyRecoverUpLimit:
            case PropID::CardPack: break;
            default: DB::Bag->Modify(kind, count, true, place);
        }
    }
}

RewardContents GetContents(PropID propId, int va) {
    return GetContents(propId, va, "x");
}

RewardContents GetContents(PropID propId, int value, std::string_view character) {
    switch (propId) {
        // The value picks the medal's picture, not an amount: value 3 with "x" gives
        // "Props/medal3" and "x1".
        case PropID::Medal: return {Format("Props/medal{0}", value), Format("{0}1", character)};
        case PropID::EnergyTime:
            // Hours carry their own unit, so `character` is left out: value 3 reads "3h".
            return {Format("Props/prop{0}", static_cast<int>(propId)), Format("{0}h", value)};
        case PropID::CardPack:
            return {Format("Props/prop{0}", static_cast<int>(propId)), Format("{0}1", character)};
        default:
            return {Format("Props/prop{0}", static_cast<int>(propId)),
                    Format("{0}{1}", character, CountText(value))};
    }
}

}  // namespace zindora::Global
