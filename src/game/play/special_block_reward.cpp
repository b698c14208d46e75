/*
 * Paces the question blocks during a level and pays out their reward. Seconds arrive through
 * GameTime_Change and fuses through OnNormalBlockCollect; both end in TryCreate, which asks
 * ElementsMgr to convert pieces once all its gates are open. A collected block moves the saved
 * counters, picks a table row and opens the dialog, which puts the prop in the bag at once and
 * passes the continuation on when it is destroyed. The counters sit in DB::SpecialBlockData, while
 * the two pacing clocks are the manager's own. LevelInit has to come first, as it sets the switch
 * that both events test.
 */
#include "game/play/special_block_reward.h"

#include <cmath>

#include "data/design/data_cfg.h"
#include "data/design/small_consts.h"
#include "data/player/db.h"
#include "data/player/modules/bag.h"
#include "data/player/modules/special_block_data.h"
#include "data/player/modules/user.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/extend/array_extend.h"
#include "framework/language/count_text.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/timing/g_timer.h"
#include "framework/ui/m_button.h"
#include "game/ads/ad_manager.h"
#include "game/play/elements_mgr.h"
#include "game/play/game_mgr.h"
#include "game/play/level_data.h"
#include "game/rewards/global_messages.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/rewarded_video.h"

namespace zindora {
namespace {

using Const = cfgSpecialBlockReward_const;

constexpr const char* kPlace = "LevelRewardItem";

/// The first (id, count) of a reward text, or nothing.
std::optional<std::pair<int, int>> FirstReward(const std::string& text) {
    // A text that fails to parse gives the same empty answer as a row with fewer than two numbers,
    // so callers have a single failure to test.
    try {
        const IntGrid rows = Global::ParseRewards(text);
        if (rows.empty() || rows.front().size() < 2) return std::nullopt;
        return std::pair{rows.front()[0], rows.front()[1]};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The feature lives on the ad that multiplies its reward: no ready ad, no question blocks.
bool AdReady() {
    return ads::AdManager::I().bRewardedVideoOk();
}

}  // namespace

SpecialBlockRewardManager& SpecialBlockRewardManager::I() {
    static SpecialBlockRewardManager instance;
    return instance;
}

int SpecialBlockRewardManager::_levelCreateCount() const {
    return DB::SpecialBlockData->LevelCreateCount;
}

int SpecialBlockRewardManager::_coexistingCount() const {
    return DB::SpecialBlockData->CoexistingCount;
}

// Splits the table at FixedRewardStage: with a stage of 3, ids up to 3 go to the map under their
// id and ids from 4 on to the list for random draws. Both containers are emptied first, so a
// repeated call does not double the rows.
void SpecialBlockRewardManager::InitData() {
    _fixedRewards.clear();
    _listSpecialBlockRewards.clear();
    for (const cfgSpecialBlockReward& row : DataCfg::cfgSpecialBlockRewards) {
        if (row.Id <= Const::FixedRewardStage) {
            _fixedRewards[row.Id] = row;
        } else {
            _listSpecialBlockRewards.push_back(row);
        }
    }
    _timingStarTime = 0.0f;
}

void SpecialBlockRewardManager::LevelInit(bool hasRecord) {
    // The rows are split once, before the first level of the run.
    if (!_isAddMonitor) InitData();
    // The manager is a static that is never taken down, so its listener is added once and stays;
    // the flag keeps later levels from registering another.
    if (!_isAddMonitor) {
        _isAddMonitor = true;
        DispatcherMgr::OnG("GameTime_Change",
                           Callback<int>(Unowned([this](int seconds) { OnGameTimeChange(seconds); })));
    }
    auto& data = *DB::SpecialBlockData;
    // With a record the saved counts stand, so the per-level and on-board caps go on from them;
    // without one both start at zero.
    if (!hasRecord) {
        data.CoexistingCount = 0;
        data.LevelCreateCount = 0;
    }
    _createTypeIndex = 0;
    const LevelData* level = LevelMgr::Data.get();
    // Turns both event handlers on or off for this level. A missing level, a BakingTovlar level or
    // a Maxlv below the unlock level leaves them off.
    _assimilationBlockSwitch = Const::AssimilationBlockSwitch &&
                               DB::User->Maxlv >= Const::AssimilationBlockUnlockLevel && level != nullptr &&
                               level->Type != LevelType::BakingTovlar;
}

// `seconds` is the time passed since the last event, as TimeControl emits it, not the time left;
// that is why it is summed.
void SpecialBlockRewardManager::OnGameTimeChange(int seconds) {
    if (!_assimilationBlockSwitch) return;
    _timingStarTime += static_cast<float>(seconds);
    TryCreate();
}

void SpecialBlockRewardManager::OnNormalBlockCollect() {
    if (!_assimilationBlockSwitch) return;
    // Counts on even while a cap or the time condition holds the blocks back, so a later check can
    // pass on time alone.
    ++_collectCount;
    TryCreate();
}

// Both conditions start over together, after a creation and after a collection, so the next blocks
// need the full time and the full number of fuses from that moment.
void SpecialBlockRewardManager::ResetCd() {
    _timingStarTime = 0.0f;
    _collectCount = 0;
}

// A closed gate returns without touching the clocks, so progress is kept and the next second or
// fuse simply tries again.
void SpecialBlockRewardManager::TryCreate() {
    const GameMgr* game = GameMgr::I();
    auto& data = *DB::SpecialBlockData;
    if (game == nullptr || game->Status() != GameStatus::Playing || !AdReady()) return;
    // A cap stops at its own value: with LevelCreateLimit at 2, counts 0 and 1 pass and 2 does
    // not. The daily count is raised by OnSpecialBlockCollect when a reward is given, not here
    // when blocks appear.
    if (data.AvailableDailyCount >= Const::AvailableDailyLimit ||
        data.LevelCreateCount >= Const::LevelCreateLimit || data.CoexistingCount >= Const::CoexistingLimit)
        return;
    // Both conditions must hold: if they were 60 seconds and 5 fuses, 90 seconds with 4 fuses
    // would still give nothing.
    if (_timingStarTime < static_cast<float>(Const::CreateCD) || _collectCount < Const::CollectTimes) return;
    ElementsMgr* elements = ElementsMgr::I();
    // Counts and clocks change only after the board has really converted pieces; a refusal costs
    // nothing and is retried at the next event.
    if (elements == nullptr || !elements->AssimilateElements(Const::AssimilationBlockId)) return;
    data.LevelCreateCount = data.LevelCreateCount + 1;
    data.CoexistingCount = data.CoexistingCount + 1;
    ResetCd();
    Logs::Common().Info("question blocks appear");
}

// The pointer leads into the manager's own containers, so it holds only until InitData rebuilds
// them. Null means that the fixed stage has no row for this number, or that there are no rows to
// draw from.
const cfgSpecialBlockReward* SpecialBlockRewardManager::RewardRow(int rewardCount) const {
    if (rewardCount <= Const::FixedRewardStage) {
        const auto found = _fixedRewards.find(rewardCount);
        return found == _fixedRewards.end() ? nullptr : &found->second;
    }
    if (_listSpecialBlockRewards.empty()) return nullptr;
    return &ListExtend::Random(_listSpecialBlockRewards);
}

void SpecialBlockRewardManager::OnSpecialBlockCollect(Callback<> callBack) {
    auto& data = *DB::SpecialBlockData;
    // Floored at zero, since a negative count would let the board hold more blocks than
    // CoexistingLimit.
    data.CoexistingCount = std::max(0, data.CoexistingCount - 1);
    ResetCd();
    // Raised before the lookup, so the first reward ever asks for row 1. LevelInit leaves this
    // count alone, so the fixed rows are walked through across levels.
    data.RewardCount = data.RewardCount + 1;
    const cfgSpecialBlockReward* row = RewardRow(data.RewardCount);
    // Without a readable reward no dialog opens, so the continuation has to run here or the caller
    // would wait for good. The daily count stays unspent.
    if (row == nullptr || !FirstReward(row->Rewards)) {
        callBack();
        return;
    }
    data.AvailableDailyCount = data.AvailableDailyCount + 1;
    SpecialBlockRewardDialog::Create(row->Rewards, std::move(callBack));
}

ZINDORA_COMPONENT(SpecialBlockRewardDialog);

void SpecialBlockRewardDialog::Declare(Declaration<SpecialBlockRewardDialog>& declare) {
    declare.Field("pDialog", &SpecialBlockRewardDialog::pDialog);
    declare.Field("_adMultipleCountTexT", &SpecialBlockRewardDialog::_adMultipleCountTexT);
    declare.Field("_getBtn", &SpecialBlockRewardDialog::_getBtn);
    declare.Field("_adMultipleBtn", &SpecialBlockRewardDialog::_adMultipleBtn);
    declare.Field("_icon", &SpecialBlockRewardDialog::_icon);
    declare.Field("_rewardItem", &SpecialBlockRewardDialog::_rewardItem);
    declare.Field("_adMultiple", &SpecialBlockRewardDialog::_adMultiple);
    declare.Handler("ClickGet", &SpecialBlockRewardDialog::ClickGet);
    declare.Handler("ClickMultiple", &SpecialBlockRewardDialog::ClickMultiple);
}

SpecialBlockRewardDialog& SpecialBlockRewardDialog::Create(const std::string& rewards, Callback<> callBack) {
    auto& dialog = SceneMgr::AddTopNode<SpecialBlockRewardDialog>(kTemplate);
    dialog.Show(rewards, std::move(callBack));
    return dialog;
}

void SpecialBlockRewardDialog::Show(const std::string& rewards, Callback<> callBack) {
    _callBack = std::move(callBack);
    // Set before the early return below, so that Destroyed releases the pause even if the reward
    // could not be read.
    _shown = true;
    DispatcherMgr::Emit("GamePause", true, std::string_view("SpecialBlockReward"));
    const auto reward = FirstReward(rewards);
    if (!reward) return;
    _rewardID = reward->first;
    _rewardCount = reward->second;
    if (_rewardItem) _rewardItem->SetText("x" + CountText(_rewardCount));
    if (_icon) {
        const std::string path = Format("Props/prop{0}", _rewardID);
        // The icon keeps its present sprite when there is no picture for this prop.
        if (LoadMgr::LoadSprite(path) != nullptr) _icon->SetSprite(path);
    }
    if (_adMultipleCountTexT)
        _adMultipleCountTexT->SetText(
            Format("+ {0}", static_cast<int>(std::lround(_adMultiple * static_cast<float>(_rewardCount)))));
    // Granted at once; the counter catches up when the prop flies to it.
    DB::Bag->Modify(static_cast<PropID>(_rewardID), _rewardCount, false, kPlace);
    Logs::Common().Info("a question block gives {0} of prop {1}", _rewardCount, _rewardID);
}

// Both buttons are locked together while an ad is under way or the dialog closes, so a second tap
// cannot ask for another ad.
void SpecialBlockRewardDialog::SetButtons(bool interactable) {
    if (_getBtn) _getBtn->SetInteractableProperty(interactable);
    if (_adMultipleBtn) _adMultipleBtn->SetInteractableProperty(interactable);
}

void SpecialBlockRewardDialog::ClickGet() {
    SetButtons(false);
    if (pDialog) pDialog->Close_();
}

void SpecialBlockRewardDialog::ClickMultiple() {
    // The ad may have gone since the block was created, so it is checked again at the tap; the
    // buttons stay usable for the plain reward.
    if (!AdReady()) {
        Global::CreateMsgBoxDialog("Language135");
        return;
    }
    SetButtons(false);
    rewards::RewardedVideo::Show(REWARD_PLACE::AdRewardItem, {this, &SpecialBlockRewardDialog::AdAnswered});
}

void SpecialBlockRewardDialog::AdAnswered(std::string result) {
    // An ad that was not watched gives the buttons back, so the player can try again or just take
    // the prop.
    if (result != rewards::RewardedVideo::kWatched) {
        SetButtons(true);
        return;
    }
    // Show has already granted the first share, so only the rest is added: 3 props at a multiplier
    // of 2 add 3 * (2 - 1) = 3, for 6 in all.
    _adAddValue = _rewardCount * (static_cast<int>(_adMultiple) - 1);
    if (_adAddValue > 0) DB::Bag->Modify(static_cast<PropID>(_rewardID), _adAddValue, false, kPlace);
    if (pDialog) pDialog->Close_();
}

void SpecialBlockRewardDialog::Destroyed() {
    // A dialog that was never shown has raised no pause and holds no continuation.
    if (!_shown) return;
    DispatcherMgr::Emit("GamePause", false, std::string_view("SpecialBlockReward"));
    // The prop's fly-in runs the continuation when it lands; without one the level goes on now.
    if (DispatcherMgr::CountOf("GetRewardByUserLevel", true) +
            DispatcherMgr::CountOf("GetRewardByUserLevel", false) >
        0) {
        // Listeners get the whole sum, 3 + 3 = 6 after an ad or 3 without, and the continuation
        // with it; calling it here too would run it twice.
        DispatcherMgr::Emit("GetRewardByUserLevel", _rewardID, _rewardCount + _adAddValue, _callBack);
    } else if (_callBack) {
        _callBack();
    }
}

ZINDORA_COMPONENT(QuestionBlockItem);

void QuestionBlockItem::Declare(Declaration<QuestionBlockItem>& declare) {
    declare.Field("_particleSystem", &QuestionBlockItem::_particleSystem);
}

// Works on each enabling, so a block that is enabled again hides its effect and waits the full
// delay once more.
void QuestionBlockItem::Enabled() {
    if (_particleSystem) _particleSystem->SetActive(false);
    GTimer::ins().addDelay({this, &QuestionBlockItem::ShowEffect}, kShowDelay, this);
}

void QuestionBlockItem::Destroyed() {
    // Withdraws a delay still pending, so that the timer does not call into a destroyed component.
    GTimer::ins().removeDelay({this, &QuestionBlockItem::ShowEffect});
}

void QuestionBlockItem::ShowEffect() {
    if (_particleSystem) _particleSystem->SetActive(true);
}

}  // namespace zindora
