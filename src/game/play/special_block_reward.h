#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/design/level_rows.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class DialogShow;
class Image;
class Label;
class MButton;

/// The question block: while a level is played and a rewarded ad is ready, now and then a free
/// triple of toys turns into question blocks, paced by play time and by triples fused, and capped
/// per day, per level and on the board. Fusing three of them gives a prop, which an ad multiplies.
/// The first rewards follow the table's fixed rows, later ones are drawn at random.
class SpecialBlockRewardManager {
public:
    [[nodiscard]] static SpecialBlockRewardManager& I();

    void InitData();
    void LevelInit(bool hasRecord);
    void OnGameTimeChange(int seconds);
    void OnNormalBlockCollect();
    /// `callBack` runs once the reward is done.
    void OnSpecialBlockCollect(Callback<> callBack);
    void ResetCd();

    /// The reward row of the `rewardCount`-th reward: fixed while within the fixed stage, else drawn.
    [[nodiscard]] const cfgSpecialBlockReward* RewardRow(int rewardCount) const;

    [[nodiscard]] int _levelCreateCount() const;
    [[nodiscard]] int _coexistingCount() const;
    [[nodiscard]] bool IsRunning() const { return _assimilationBlockSwitch; }

    std::vector<cfgSpecialBlockReward> _listSpecialBlockRewards;
    std::map<int, cfgSpecialBlockReward> _fixedRewards;
    float _timingStarTime = 0.0f;
    int _collectCount = 0;
    int _createTypeIndex = 0;
    bool _assimilationBlockSwitch = false;
    bool _isAddMonitor = false;

private:
    SpecialBlockRewardManager() = default;
    void TryCreate();
};

/// The question block's reward: the prop, granted at once, and a button that multiplies it by
/// watching an ad.
class SpecialBlockRewardDialog : public Component {
public:
    static void Declare(Declaration<SpecialBlockRewardDialog>& declare);
    static constexpr std::string_view kTemplate = "Templates/SpecialBlockRewardDialog";

    static SpecialBlockRewardDialog& Create(const std::string& rewards, Callback<> callBack);

    Ref<DialogShow> pDialog;
    Ref<Label> _adMultipleCountTexT;
    Ref<MButton> _getBtn;
    Ref<MButton> _adMultipleBtn;
    Ref<Image> _icon;
    Ref<Label> _rewardItem;
    /// The multiplier the ad gives.
    float _adMultiple = 2.0f;

    void Show(const std::string& rewards, Callback<> callBack);
    void ClickGet();
    void ClickMultiple();

protected:
    void Destroyed() override;

private:
    void AdAnswered(std::string result);
    void SetButtons(bool interactable);

    Callback<> _callBack;
    int _rewardID = 0;
    int _rewardCount = 0;
    int _adAddValue = 0;
    bool _shown = false;
};

/// On a question block: its sparkle shows a second after the block appears, so that the turn of
/// the toys into blocks reads first.
class QuestionBlockItem : public Component {
public:
    static void Declare(Declaration<QuestionBlockItem>& declare);
    static constexpr float kShowDelay = 1.0f;

    Ref<Node> _particleSystem;

protected:
    void Enabled() override;
    void Destroyed() override;

private:
    void ShowEffect();
};

}  // namespace zindora
