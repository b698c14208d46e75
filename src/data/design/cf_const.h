/*
 * Holds one set of typed static values that is filled by name from a JSON object. `Init` hands the
 * class to `ConstantLoader::Load`, which reads the file at `kPath`, walks the declared constants
 * through `VisitConstants` and converts each member it finds to the type of its constant.
 * `DataCfg::Init` reaches it through the `VictoriesActivityReward` table, so the values are read
 * again on every reload of the design data. `DataCfg::CheckTable` walks the same list to test a
 * downloaded document, reading into copies so that the values in use stay put.
 */
#pragma once

#include <string>
#include <vector>

#include "data/design/grids.h"
#include "data/design/row.h"

namespace zindora {

/// The game's tuning values, read all over the game: unlock levels, prices, counts, time spans and
/// switches. They come with the design data ("Json/cf_const") and have no values of their own, so a
/// constant the file lacks reads 0, false or empty.
class cf_const {
public:
    // Written without the extension because each user adds it: the loader passes ".json" to
    // `LoadMgr::LoadText` separately, the error texts append it, and `DataCfg::CheckTable` appends
    // it before comparing names, so this path answers to a download called "Json/cf_const.json".
    // That check also accepts the name which `LoadMgr::MappedPath` gives for this path. With
    // ".json" already in the string, the comparison would look for "Json/cf_const.json.json" and a
    // downloaded file would pass without being tested. `ConstantLoader` and `CheckConstants` are
    // templates that expect a member of exactly this name on every constant set.
    static constexpr const char* kPath = "Json/cf_const";

    /// Sets every constant the file names; the others keep what they hold.
    static void Init();

    // Each pair is a type and a name, and the name is also the key looked up in the file, so
    // spellings such as `teatherLv` or `watchOnecAdGetEnergyNum` have to change on both sides or
    // not at all. A name that no longer matches raises no error: the loader skips it and the
    // constant keeps its value. The type decides how the value is read; one that does not fit
    // stops the load with "Json/cf_const.json, constant nFreezeTime: ...", while constants visited
    // before it keep their new values. The pairs are grouped by type, from int to TextList.
    ZINDORA_CONSTANTS(
        (int, nReviveTime), (int, nFreezeTime), (int, teatherLv), (int, maxEnergyRecover),
        (int, maxEnergyUpperLimit), (int, addEnergyTime), (int, reviveAdNum), (int, hintAdNum),
        (int, hintNeedGold), (int, hintBuyOnceNum), (int, freezeAdNum), (int, freezeNeedGold),
        (int, freezeBuyOnceNum), (int, refreshCoolTime), (int, backAdNum), (int, backNeedGold),
        (int, backBuyOnceNum), (int, refreshAdNum), (int, refreshNeedGold), (int, refreshBuyOnceNum),
        (int, unlockHintLv), (int, unlockBackLv), (int, unlockRefreshLv), (int, unlockFreezeLv),
        (int, highlightTipMinLv), (int, highlightTipMaxLv), (int, freeGoldNum), (int, freeGoldReward),
        (int, watchOnecAdGetEnergyNum), (int, buyOnecGetEnergyNum), (int, buyEnergyNeedGold),
        (int, randomTaskMinKey), (int, randomTaskMaxKey), (int, unlockModelRandomMinKey),
        (int, unlockModelRandomMaxKey), (int, randomModelMinKey), (int, randomModelMaxKey),
        (int, lvStartPageUnlockLv), (int, magnetUnlockLv), (int, boosterUnlockLv),
        (int, gameInterstitialUnlockLv), (int, interstitialUnlockLv), (int, attOpenLevelID),
        (int, unlimitedEnergyLv), (int, buyPropGiftShowNum), (int, unlockNoAdsLv), (int, unlockRateUsLv),
        (int, giftStallsMin), (int, giftStallsMax), (int, giftStallsDefault), (int, showGiftButtonNum),
        (int, changeLvDifficultyRuleUndueLv), (int, startRecordCondition),
        (int, activityRankingStarRefreshOnceTime), (int, magnetAdNum), (int, magnetNeedGold),
        (int, magnetBuyOnceNum), (int, lvBuyProp), (int, customAdsVideoTimeMax), (int, unfocusTime),
        (int, unfocusTimeCD), (int, customAdsVidelUnlockLv), (int, rankingStarRefreshTimeInterval),
        (int, costOfCreateTeam), (int, teamMaxMembers), (int, teamUnlockLv), (int, parkEnterUnlockLv),
        (int, parkPlayDayCount), (int, victoriesActivityUnlockLv), (int, treasureHuntActivityUnlockLv),
        (int, treasureHuntActivityUnitScore), (int, monthRankingActivityLimit), (int, autoEjectDialogMaxNum),
        (int, royalPassActivityUnlockLv), (int, royalPassActivityUnitScore), (int, signBoardUnlockLv),
        (int, showGameParkBannerLv), (int, storeMultiple), (int, storeMultipleBuyTimes), (int, getCardWeight),
        (int, cardSystemUnlockLevel), (int, noAdBannerAndGiftBannerWeight), (int, giftBannerUnlockLv),
        (int, activityBakingTovlarUnlockLv), (int, activityBakingTovlarReviveGold),
        (int, RechargeActivityUsedRewardGroup), (int, RechargeActivityUnlockLv), (int, RoadToRichesUnlockLv),
        (int, LuckyPrizeUnlockLv), (int, LvTimeMin), (int, PeriodicityControlDifficultyModelChangeNumber),
        (int, PeriodicityControlDifficultyTimeChangeNumber), (int, PeriodicityControlDifficultyUseModels),
        (int, BuyNoAdsAddModelsMaxNum), (int, BuyNoAdsAddModelsMinNum), (int, PayingUsersAfterLevelIncrease),
        (int, OpenDynamicDifficultyLevel), (int, DynamicDifficultyDownshiftNeedLevelNumber),
        (int, DynamicDifficultyDefaultPoints), (int, DynamicDifficultyMinPoints),
        (int, DynamicDifficultyMaxPoints), (int, ElementWholeGuideLevel), (int, ShortBattlePassUnlockLevel),
        (int, ShortBattlePassUnitScore), (int, DailyLoginGuidePopTimes), (float, comboMaxTime),
        (float, comboMinTime), (float, comboReduceTime), (float, highlightTipInterval),
        (float, hintTipInterval), (float, gameInterstitialUnlockTime), (float, gameInterstitialIntervalTime),
        (float, interstitialIntervalTime), (float, nextInterstitialIntervalTime),
        (float, modelFuseUsedMinTime), (float, modelFuseUsedMaxTime),
        (float, victoriesActivityRewardEnergyTime), (float, DynamicDifficultyDownshiftThreshold),
        (float, WavePercentage), (float, AdBreakTime), (bool, watchRewardedVideoNotOutNextInterstitial),
        (bool, isOpenCustomAdsVideo), (bool, victoriesActivityBannerJumpHomeLookAd), (bool, isOpenMouseCheck),
        (bool, canRepeatPopGift), (bool, isOpenMonthRankingActivity), (bool, storeMultipleSwitch),
        (bool, cardBoxIsRandom), (bool, cardSystemClose), (bool, IsForceCloseRechargeActivity),
        (bool, IsOpenPeriodicityControlDifficulty), (bool, IsOpenLevelRecord), (bool, IsOpenShortBattlePass),
        (bool, IsOpenVictoryReward), (std::string, boosterGear), (std::string, giftStallsUpCondition),
        (std::string, giftStallsDownTime), (std::string, modelFuseUsedMinTimeByLv),
        (std::string, failedModelFuseUsedTimeRandomIncrease), (std::string, undueLvTime),
        (std::string, lvDefaultTime), (std::string, activityRankingStarShowTime),
        (std::string, giftStallsUpDirectly), (std::string, victoriesActivityDate),
        (std::string, autoEjectDialogOrder), (std::string, storeMultiplePeriod),
        (std::string, randomCardBoxWeight), (std::string, activityBakingTovlarDate),
        (std::string, activityBakingTovlarReward), (std::vector<int>, reviveNeedGold),
        (std::vector<int>, activityRankingStarUpDownCondition), (std::vector<int>, parkOneUnlockLv),
        (std::vector<int>, cardBoxRandomSeeds), (std::vector<int>, RapidlyLevelCondition),
        (std::vector<int>, PeriodicityControlDifficultyLevelCondition),
        (std::vector<int>, RegenerateLevelCondition), (std::vector<int>, VictoryRewardRewardGold),
        (IntGrid, victoryStarAdsMul), (IntGrid, shopCardBoxQuality), (IntGrid, PayingUsersIncreaseValue),
        (IntGrid, ElementGuide), (FloatGrid, DynamicDifficultyIncreasedPointsByVictoryRemainingTimeThreshold),
        (FloatGrid, DynamicDifficultyReducedPointsByTimeoutFailResidualModelThreshold),
        (FloatGrid, DynamicDifficultyReducedPointsByFullFailResidualModelThreshold),
        (TextList, RechargeActivityDate), (TextList, RoadToRichesOpenTime));
};

}  // namespace zindora
