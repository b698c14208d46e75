/*
 * Fills the result strip with the open activities and what each one earned. An entry answers
 * through IsOpen and GetScore, and ActivityInResult::Init turns the answers into a visible node
 * and an "x" count. The manager's Start initializes the listed entries, gathers the open ones and
 * picks the layout for several, one or none. Entries read the victory flag through the manager's
 * instance, so the manager must exist and bIsVictory be set before Start.
 */
#include "game/play/activity_in_result.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/play/booster_mgr.h"

namespace zindora {
namespace {

constexpr float kMoveBy = -532.0f;
constexpr float kMoveSeconds = 0.5f;

}  // namespace

ZINDORA_COMPONENT(ActivityInResult);
ZINDORA_COMPONENT(BoosterActivtyInResult);
ZINDORA_COMPONENT(RoyalPassActivityResult);
ZINDORA_COMPONENT(ShortBattlePassResult);
ZINDORA_COMPONENT(StarLevelInResult);
ZINDORA_COMPONENT(TreasureHuntActivityInResult);
ZINDORA_COMPONENT(ActivityInResultMgr);

bool ActivityInResultIsVictory() {
    const ActivityInResultMgr* strip = ActivityInResultMgr::I();
    // With no strip alive this counts as no victory, which hides the counts.
    return strip != nullptr && strip->bIsVictory;
}

void ActivityInResult::Declare(Declaration<ActivityInResult>& declare) {
    declare.Field("_imageIcon", &ActivityInResult::_imageIcon);
    declare.Field("_textAddNum", &ActivityInResult::_textAddNum);
}

void ActivityInResult::Init() {
    const bool open = IsOpen();
    GetNode().SetActive(open);
    // A closed entry is hidden whole, so its count needs no update.
    if (!open || !_textAddNum) return;
    const int score = GetScore();
    // Victory is tested here as well because a score may be non-zero on a loss, as the star
    // level's sum can be. A score of 0 hides the label instead of showing x0.
    const bool shown = ActivityInResultIsVictory() && score != 0;
    _textAddNum->GetNode().SetActive(shown);
    if (shown) _textAddNum->SetText(Format("x{0}", score));
}

std::string ActivityInResult::GetIconSprite() const {
    return _imageIcon ? _imageIcon->SpritePath() : std::string();
}

void BoosterActivtyInResult::Declare(Declaration<BoosterActivtyInResult>& declare) {
    declare.Inherit<ActivityInResult>();
}

bool BoosterActivtyInResult::IsOpen() const {
    return BoosterMgr::I().JudgeUnlock();
}

int BoosterActivtyInResult::GetScore() const {
    return ActivityInResultIsVictory() ? 1 : 0;
}

void RoyalPassActivityResult::Declare(Declaration<RoyalPassActivityResult>& declare) {
    declare.Inherit<ActivityInResult>();
}

void ShortBattlePassResult::Declare(Declaration<ShortBattlePassResult>& declare) {
    declare.Inherit<ActivityInResult>();
}

bool ShortBattlePassResult::IsOpen() const {
    const auto& pass = passes::ShortBattlePassMgr::I();
    // A pass that is open but waiting for its reward to be received is left out of the strip.
    return pass.JudgeOpen() && !pass.JudgeHasState(passes::ShortPassState::WaitingReceiveReward);
}

int ShortBattlePassResult::GetScore() const {
    return ActivityInResultIsVictory() ? cf_const::ShortBattlePassUnitScore : 0;
}

void StarLevelInResult::Declare(Declaration<StarLevelInResult>& declare) {
    declare.Inherit<ActivityInResult>();
}

int StarLevelInResult::GetScore() const {
    // Given without regard to victory; the callers hide it on a loss.
    return DB::User->SumStarLevel;
}

void TreasureHuntActivityInResult::Declare(Declaration<TreasureHuntActivityInResult>& declare) {
    declare.Inherit<ActivityInResult>();
}

void ActivityInResultMgr::Declare(Declaration<ActivityInResultMgr>& declare) {
    declare.Field("_allActivityInResults", &ActivityInResultMgr::_allActivityInResults);
    declare.Field("_mulRootObj", &ActivityInResultMgr::_mulRootObj);
    declare.Field("_singelRootObj", &ActivityInResultMgr::_singelRootObj);
    declare.Field("_imageSingleIcon", &ActivityInResultMgr::_imageSingleIcon);
    declare.Field("_textSingleScore", &ActivityInResultMgr::_textSingleScore);
    declare.Field("bIsVictory", &ActivityInResultMgr::bIsVictory);
}

void ActivityInResultMgr::Created() {
    _instance = this;
}

void ActivityInResultMgr::Destroyed() {
    // A strip created later has already taken the slot, and its registration must survive this
    // one's end.
    if (_instance.Get() == this) _instance = nullptr;
}

void ActivityInResultMgr::Start() {
    Initialized();
}

void ActivityInResultMgr::Initialized() {
    // The first call settles entries and layout; a later change of bIsVictory is not drawn by
    // calling this again.
    if (std::exchange(bInitialized, true)) return;
    std::vector<ActivityInResult*> open;
    for (const Ref<ActivityInResult>& entry : _allActivityInResults) {
        ActivityInResult* item = entry.Get();
        if (item == nullptr) continue;
        item->Init();
        if (item->IsOpen()) open.push_back(item);
    }
    bIsShow = !open.empty();
    // Two or more open entries use this root and exactly one uses the other. With none both hide:
    // bIsShow rules out the size 0 that would pass the second test.
    if (_mulRootObj) _mulRootObj->SetActive(bIsShow && open.size() != 1);
    if (_singelRootObj) _singelRootObj->SetActive(open.size() == 1);
    if (open.size() != 1) return;
    ActivityInResult& single = *open.front();
    // The lone entry is shown through the single root's own image and label, so its icon and score
    // are copied over.
    if (_imageSingleIcon && single._imageIcon) _imageSingleIcon->SetSprite(single.GetIconSprite());
    if (_textSingleScore) {
        const int score = single.GetScore();
        const bool shown = bIsVictory && score != 0;
        _textSingleScore->GetNode().SetActive(shown);
        if (shown) _textSingleScore->SetText(Format("x{0}", score));
    }
}

void ActivityInResultMgr::ShowMoveAnim() {
    // The parent is moved, so whatever else it holds slides along. The shift is relative, 532
    // units towards negative x, so a second call would carry it further.
    if (Node* parent = GetNode().Parent())
        NodeTweens::MoveBy(*this, *parent, Vec3(kMoveBy, 0, 0), kMoveSeconds);
}

}  // namespace zindora
