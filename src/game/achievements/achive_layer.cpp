/*
 * Draws the achievement screens on top of AchiveMgr, which keeps the rules and reads the player's
 * counts. An entrance opens the page, the page fills its list from the shared task table, and a
 * cell asks the manager for its task's state when it is bound and again when it is clicked. A
 * claim saves the new level, sorts that table again and emits Show_Move_Star, which the page
 * answers with a star flight and then a refresh. The small widgets redraw on bus events,
 * subscribing in Created and unsubscribing in Destroyed.
 */
#include "game/achievements/achive_layer.h"

#include <algorithm>
#include <utility>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/language/count_text.h"
#include "framework/language/language_extend.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/home/energy_dialog.h"
#include "game/home/scene_main_bottom.h"
#include "game/play/level_data.h"
#include "game/rewards/global_rewards.h"
#include "services/analytics/log_event.h"

namespace zindora::achievements {
namespace {

// Seconds between a refresh request and the filling of the list.
constexpr float kRefreshDelay = 0.1f;

// Joins id and count with a bar and rewards with commas, so {{1, 5}, {2, 1}} becomes 1|5,2|1. Each
// row needs two numbers, as LevelReward builds them; an empty grid gives an empty text, which
// ShowRewardDialog takes as no reward.
std::string RewardListText(const IntGrid& reward) {
    std::string text;
    for (const auto& row : reward) {
        if (!text.empty()) text += ",";
        text += Format("{0}|{1}", row[0], row[1]);
    }
    return text;
}

// Rebuilds a star row with the first ones lit: count 3 and lit 1 give one lit star and two dark
// ones. The old stars go even when no template is set to make new ones.
void AddStars(Node& parent, const TemplateRef& star, int count, int lit) {
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).Destroy();
    if (!star.IsSet()) return;
    for (int i = 1; i <= count; ++i) {
        Node& copy = Instantiate(star, parent);
        if (auto* item = copy.GetComponent<AchiveStarItem>()) item->SetShow(lit >= i);
    }
}

}  // namespace

ZINDORA_COMPONENT(AchiveStarItem);
ZINDORA_COMPONENT(AchiveCellItem);
ZINDORA_COMPONENT(AchiveLayer);
ZINDORA_COMPONENT(AchiveUnFinished);
ZINDORA_COMPONENT(AchiveFinishedTips);
ZINDORA_COMPONENT(UpdateAchive);
ZINDORA_COMPONENT(UpdateName);
ZINDORA_COMPONENT(AchiveEntrance);

void AchiveStarItem::Declare(Declaration<AchiveStarItem>& declare) {
    declare.Field("starIcon", &AchiveStarItem::starIcon);
}

void AchiveStarItem::SetShow(bool lit) {
    if (starIcon) starIcon->SetActive(lit);
}

// --- a task ---------------------------------------------------------------------------------------

void AchiveCellItem::Declare(Declaration<AchiveCellItem>& declare) {
    declare.Field("TextName", &AchiveCellItem::TextName);
    declare.Field("TextDesc", &AchiveCellItem::TextDesc);
    declare.Field("ImageIcon", &AchiveCellItem::ImageIcon);
    declare.Field("tfStarRoot", &AchiveCellItem::tfStarRoot);
    declare.Field("cellItem", &AchiveCellItem::cellItem);
    declare.Field("unclaimedMark", &AchiveCellItem::unclaimedMark);
    declare.Field("TextReceived", &AchiveCellItem::TextReceived);
    declare.Field("BtnGet", &AchiveCellItem::BtnGet);
    declare.Field("IamgeBarBg", &AchiveCellItem::IamgeBarBg);
    declare.Field("IamgeBar", &AchiveCellItem::IamgeBar);
    declare.Field("Textbar", &AchiveCellItem::Textbar);
    declare.Field("ImagePropIcon", &AchiveCellItem::ImagePropIcon);
    declare.Field("TextPropNum", &AchiveCellItem::TextPropNum);
    declare.Handler("OnClick", &AchiveCellItem::OnClick);
}

// List rows are reused, so the marks, the button and the bar are switched off here as well as on;
// a part set only one way would keep the look of the task shown before.
void AchiveCellItem::UpdateData(const cfg_achive& cfg) {
    // A copy, because SortAchieveCfg reorders the table in place, and a reference to the row could
    // stand for another task by the time OnClick reads it.
    _cfg = cfg;
    if (TextName) LanguageExtend::SetLKey(*TextName, cfg.TitleLangId);
    if (ImageIcon) ImageIcon->SetSprite("AchiveIcon/" + cfg.Icon);
    const AchiveState state = AchiveMgr::StateOf(cfg);
    if (TextDesc) LanguageExtend::SetLKey(*TextDesc, cfg.DescLangId, state.threshold);
    if (tfStarRoot) AddStars(*tfStarRoot, cellItem, state.levels, state.claimed);
    const bool received = state.status == AchiveStatus::Received;
    if (unclaimedMark) unclaimedMark->SetActive(!received);
    if (TextReceived) TextReceived->SetActive(received);
    if (BtnGet) BtnGet->GetNode().SetActive(state.status == AchiveStatus::Finished);
    const bool unfinished = state.status == AchiveStatus::Unfinished;
    if (IamgeBarBg) IamgeBarBg->SetActive(unfinished);
    if (unfinished) {
        if (Textbar) Textbar->SetText(Format("{0}/{1}", state.progress, state.threshold));
        // A count of 3 towards 12 fills a quarter. The clamp keeps the fill within the bar, and a
        // zero threshold gives an empty bar instead of a division by zero.
        if (IamgeBar)
            IamgeBar->SetFillAmount(state.threshold > 0 ? std::clamp(static_cast<float>(state.progress) /
                                                                         static_cast<float>(state.threshold),
                                                                     0.0f, 1.0f)
                                                        : 0.0f);
    }
    // Cleared before the early return below, so that a task without a reward does not keep the
    // text of an earlier one.
    _reward.clear();
    // The number of claimed levels is also the zero-based index of the next level's reward. A task
    // without thresholds has levels 0, which makes the index -1, and LevelReward answers that with
    // an empty grid.
    const IntGrid reward =
        received ? IntGrid{} : AchiveMgr::LevelReward(cfg, std::min(state.claimed, state.levels - 1));
    const bool hasReward = !reward.empty();
    if (ImagePropIcon) ImagePropIcon->GetNode().SetActive(hasReward);
    if (TextPropNum) TextPropNum->GetNode().SetActive(hasReward);
    if (!hasReward) return;
    // Only the first reward is drawn; _reward keeps them all for the claim.
    if (ImagePropIcon) ImagePropIcon->SetSprite(Format("Props/prop{0}", reward[0][0]));
    if (TextPropNum)
        TextPropNum->SetText(reward[0][0] == 0 ? CountText(reward[0][1]) : "x" + CountText(reward[0][1]));
    _reward = RewardListText(reward);
}

// Acts on the state read afresh, not on what the cell last drew. A finished task gives one level
// per click, so a count that has passed two thresholds takes two clicks.
void AchiveCellItem::OnClick() {
    const AchiveState state = AchiveMgr::StateOf(_cfg);
    switch (state.status) {
        case AchiveStatus::Finished: {
            if (state.claimed >= state.levels) return;
            // The claimed level's reward, read before the cell shows the next level.
            const std::string reward = _reward;
            const int id = _cfg.id;
            auto& mgr = AchiveMgr::I();
            // Saved first, since the steps below work the state out again from the stored level.
            // With thresholds 5|10, a count of 12 and nothing claimed, this stores 1 and the task
            // stays claimable.
            AchiveMgr::SetAchieveLevel(id, state.claimed + 1);
            mgr.UpdateCanReceiveData(_cfg);
            UpdateData(_cfg);
            // The rows on screen are not bound again here; the page does that when it handles
            // Show_Move_Star.
            AchiveMgr::SortAchieveCfg();
            const AchiveState after = AchiveMgr::StateOf(_cfg);
            // Sets the banner flag for the next level. A count of 12 already meets a next
            // threshold of 10, so the flag is set and no banner comes; a count of 7 clears it, and
            // the banner can show once 10 is reached.
            AchiveMgr::SetAchiveTipsData(id, after.progress >= after.threshold);
            // The claimed count from before the save is the zero-based place of the star just
            // earned. Without such a child the reference stays null, and the page refreshes
            // without a flight.
            Ref<Node> star;
            if (tfStarRoot && state.claimed < tfStarRoot->ChildCount())
                star = &tfStarRoot->Child(state.claimed);
            DispatcherMgr::Emit("Show_Move_Star", star);
            // Read after the save, so the score already includes this level.
            const int score = AchiveMgr::GetCurAchieveReachCount();
            LogEvent::I()
                .Track("Archievement_Receive")
                .Add("ArchievementType", _cfg.Type)
                .Add("ArchievementLevel", after.claimed)
                .Add("ArchievementNum", score)
                .CommonAttr(true)
                .Send();
            LogEvent::I().Track("").Add("ArchievementNum", score).UserSet();
            ShowRewardDialog(reward);
            return;
        }
        case AchiveStatus::Unfinished: {
            auto& dialog = SceneMgr::AddTopNode<AchiveUnFinished>(AchiveUnFinished::kTemplate);
            dialog.InitInfo(_cfg, state.status, state.claimed);
            // Set after InitInfo has opened the dialog, which is early enough because it is taken
            // only in ClickFinish. It captures nothing and so does not depend on this cell.
            dialog.finish_callback = Unowned([] { JumpToGame(); });
            return;
        }
        case AchiveStatus::Received: return;
    }
}

void AchiveCellItem::ShowRewardDialog(const std::string& reward) const {
    if (reward.empty()) return;
    (void)Global::CreateReward(reward);
}

// Enters an ordinary level at once when there is energy. Otherwise the energy dialog gets two
// callbacks, one that enters the level and one that goes to the shop; neither captures anything,
// so both may outlive the cell.
void AchiveCellItem::JumpToGame() {
    const auto enter = [] {
        BlackCutDialog::EnterGame(nullptr, static_cast<int>(LevelType::Ordinary), -1, -1);
    };
    if (DB::Bag->JudgeHasEnergy()) {
        enter();
        return;
    }
    home::EnergyDialog::Create(Unowned(enter), Unowned([] {
                                   // Looked up when the callback runs, as the home bar may not
                                   // exist at that moment.
                                   if (home::SceneMainBottom::instance)
                                       home::SceneMainBottom::instance->ClickBtnShop();
                               }));
}

// --- the page -------------------------------------------------------------------------------------

AchiveLayer& AchiveLayer::Create() {
    return SceneMgr::AddTopNode<AchiveLayer>(kTemplate);
}

void AchiveLayer::Declare(Declaration<AchiveLayer>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("ImageIcon", &AchiveLayer::ImageIcon);
    declare.Field("Textbar", &AchiveLayer::Textbar);
    declare.Field("IamgeBar", &AchiveLayer::IamgeBar);
    declare.Field("ImageStar", &AchiveLayer::ImageStar);
    declare.Field("pScroll", &AchiveLayer::pScroll);
    declare.Field("BtnClose", &AchiveLayer::BtnClose);
    declare.Handler("ClickClose", &AchiveLayer::ClickClose);
}

// The list gets its bind function here, before Start asks for rows. The star stays hidden until a
// claim sends it flying.
void AchiveLayer::Created() {
    DialogBase::Created();
    if (pScroll) pScroll->bindRow = {this, &AchiveLayer::BindRow};
    if (ImageStar) ImageStar->SetActive(false);
    DispatcherMgr::On("Show_Move_Star", this, &AchiveLayer::ShowMoveStar);
}

void AchiveLayer::Start() {
    LogEvent::I().Track("Archievement_Open").CommonAttr(true).Send();
    // Must come before the refresh, because BindRow finds a task by its place in the table.
    AchiveMgr::SortAchieveCfg();
    Open_();
    Refresh();
}

// UpdateCurScoreCfg sends the title event from here, so title icons elsewhere follow a newly
// earned title when the page goes. Both tweens call back into the page and must not outlive it.
void AchiveLayer::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off("Show_Move_Star", this, &AchiveLayer::ShowMoveStar);
    AchiveMgr::I().UpdateCurScoreCfg();
    _star.Kill();
    _pending.Kill();
}

void AchiveLayer::ClickClose() {
    // Switched off first, so that a second tap cannot start another close.
    if (BtnClose) BtnClose->SetInteractable(false);
    Close_();
}

void AchiveLayer::Refresh() {
    RefreshHeader();
    RefreshItems();
}

// Shows the title for the score and the way to the next one. With title rows at 10 and 25 and a
// score of 16, the bar reads 6/15 and is filled to 0.4. An empty title table leaves the header as
// it was.
void AchiveLayer::RefreshHeader() {
    const int score = AchiveMgr::GetCurAchieveReachCount();
    const cfg_achiveScore* row = AchiveMgr::GetAchiveScoreCfgByReachCount(score);
    if (row == nullptr) return;
    if (ImageIcon) ImageIcon->SetSprite("AchiveIcon/" + row->Icon);
    Logs::Common().Info("cfgid:{0}", row->id);
    Logs::Common().Info("iReachCount:{0}", score);
    // The size check takes ids to run from 1 without gaps: of five rows, id 5 has no next. An id
    // that is not found gives null and ends the same way.
    const cfg_achiveScore* next = row->id < static_cast<int>(DataCfg::cfg_achiveScores.size())
                                      ? AchiveMgr::GetAchiveScoreCfg(row->id + 1)
                                      : nullptr;
    if (next == nullptr) {
        if (Textbar) Textbar->SetText("0/0");
        if (IamgeBar) IamgeBar->SetFillAmount(0.0f);
        return;
    }
    const int done = score - row->Count;
    const int span = next->Count - row->Count;
    if (Textbar) Textbar->SetText(Format("{0}/{1}", done, span));
    if (IamgeBar)
        IamgeBar->SetFillAmount(span > 0 ? static_cast<float>(done) / static_cast<float>(span) : 0.0f);
}

// Cancelling the earlier wait makes several quick refreshes fill the list once. The table's size
// is read when the wait ends, not when it is asked for.
void AchiveLayer::RefreshItems() {
    _pending.Kill();
    _pending =
        TweenMgr::DelayCall(kRefreshDelay, {this, [this] {
                                                if (!pScroll) return;
                                                // One entry for each task, all 0, so the rows are
                                                // all of the same kind.
                                                const std::vector<int> kinds(DataCfg::cfg_achives.size(), 0);
                                                pScroll->SetRows(kinds);
                                            }});
}

// The index is a place in the sorted table, not a task id. After a sort the same index can mean
// another task, so the rows have to be bound again.
void AchiveLayer::BindRow(Node& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= DataCfg::cfg_achives.size()) return;
    // Named after their place, so that a row can be found while rows are reused.
    row.SetName(Format("Task{0}", index));
    // The cell is looked for on a child named Root if there is one, otherwise on the row itself.
    Node* root = row.FindChild("Root");
    AchiveCellItem* cell =
        root != nullptr ? root->GetComponent<AchiveCellItem>() : row.GetComponent<AchiveCellItem>();
    if (cell != nullptr) cell->UpdateData(DataCfg::cfg_achives[static_cast<std::size_t>(index)]);
}

// Flies a star from the claimed cell to the title icon and refreshes on arrival, after 0.2 + 0.5 +
// 0.1 + 0.2 = 1 second. If a part is missing it refreshes at once, because the claim is already
// saved and the page must show it.
void AchiveLayer::ShowMoveStar(Ref<Node> star) {
    // A second claim may come in mid-flight; the one star starts over, and the refresh after it
    // covers both claims.
    _star.Kill();
    if (!ImageStar || !star || !ImageIcon) {
        Refresh();
        return;
    }
    Node& flying = *ImageStar;
    flying.SetActive(true);
    flying.SetPosition(star->Position());
    flying.SetLocalScale(Vec3(0));
    _star = Tweens::Get().NewSequence(Id());
    _star.Append(NodeTweens::Scale(*this, flying, 3.0f, 0.2f))
        .Append(NodeTweens::Move(*this, flying, ImageIcon->GetNode().Position(), 0.5f))
        .AppendInterval(0.1f)
        .Append(NodeTweens::Scale(*this, flying, 0.0f, 0.2f))
        .OnComplete({this, &AchiveLayer::Refresh});
}

// --- the unfinished task ----------------------------------------------------------------------------

void AchiveUnFinished::Declare(Declaration<AchiveUnFinished>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("ImageIcon", &AchiveUnFinished::ImageIcon);
    declare.Field("TextDesc", &AchiveUnFinished::TextDesc);
    declare.Field("cellItem", &AchiveUnFinished::cellItem);
    declare.Field("pLayout", &AchiveUnFinished::pLayout);
    declare.Field("BtnFinish", &AchiveUnFinished::BtnFinish);
    declare.Field("BtnClose", &AchiveUnFinished::BtnClose);
    declare.Handler("ClickClose", &AchiveUnFinished::ClickClose);
    declare.Handler("ClickFinish", &AchiveUnFinished::ClickFinish);
}

// The passed level only lights the stars, while the threshold comes from a fresh StateOf. The
// parts are filled before Open_, so the dialog does not open with the template's content.
void AchiveUnFinished::InitInfo(const cfg_achive& cfg, AchiveStatus /*status*/, int level) {
    const AchiveState state = AchiveMgr::StateOf(cfg);
    if (ImageIcon) ImageIcon->SetSprite("AchiveIcon/" + cfg.Icon);
    if (TextDesc) LanguageExtend::SetLKey(*TextDesc, cfg.DescLangId, state.threshold);
    if (pLayout) AddStars(*pLayout, cellItem, state.levels, level);
    Open_();
}

void AchiveUnFinished::ClickClose(MButton& button) {
    button.SetInteractable(false);
    Close_();
}

void AchiveUnFinished::ClickFinish(MButton& button) {
    button.SetInteractable(false);
    // The callback goes along with the close; ClickClose passes none, so only this button leads
    // into a level.
    Close_(finish_callback.Take());
}

// --- the reach tip --------------------------------------------------------------------------------

void AchiveFinishedTips::Declare(Declaration<AchiveFinishedTips>& declare) {
    declare.Field("root", &AchiveFinishedTips::root);
    declare.Field("TextName", &AchiveFinishedTips::TextName);
    declare.Field("TextDesc", &AchiveFinishedTips::TextDesc);
    declare.Field("ImageIcon", &AchiveFinishedTips::ImageIcon);
}

// The level is the number already claimed, and so the zero-based place of the one just reached:
// with 5|10|20 and level 1 the text shows 10. Levels must not exceed the number of thresholds, or
// the lookup could run past the end; ShowAchiveTips passes the size StateOf took from the same
// row.
void AchiveFinishedTips::InitInfo(const cfg_achive& cfg, int level, int levels) {
    const std::vector<int> thresholds = AchiveMgr::Thresholds(cfg);
    const int threshold = thresholds.empty() ? 0
                          : level < levels   ? thresholds[static_cast<std::size_t>(level)]
                                             : thresholds.back();
    if (TextName) LanguageExtend::SetLKey(*TextName, cfg.TitleLangId);
    if (TextDesc) LanguageExtend::SetLKey(*TextDesc, cfg.DescLangId, threshold);
    if (ImageIcon) ImageIcon->SetSprite("AchiveIcon/" + cfg.Icon);
    Node& panel = root ? *root : GetNode();
    if (auto* rect = panel.GetComponent<UiRect>()) {
        // The template's own position is where the panel rests. It starts kRise away, slides in,
        // stays 1.2 seconds and slides back, 1.9 seconds in all with the first pause.
        const Vec2 rest = rect->AnchoredPosition();
        rect->SetAnchoredPosition({rest.x, rest.y + kRise});
        _sequence = Tweens::Get().NewSequence(Id());
        _sequence.AppendInterval(0.1f)
            .Append(UiTweens::MoveAnchored(*this, *rect, rest, 0.3f))
            .AppendInterval(1.2f)
            .Append(
                UiTweens::MoveAnchored(*this, *rect, {rest.x, rest.y + kRise}, 0.3f).SetEase(Ease::InOutQuad))
            .OnComplete({this, &AchiveFinishedTips::Done});
    } else {
        // Without a UiRect nothing can slide, but Done must still be reached, since the manager
        // holds back further tips until this one reports its end.
        TweenMgr::DelayCall(0.0f, {this, &AchiveFinishedTips::Done});
    }
    LogEvent::I()
        .Track("Archievement_SuC")
        .Add("ArchievementType", cfg.Type)
        .Add("ArchievementLevel", level)
        .CommonAttr(true)
        .Send();
}

void AchiveFinishedTips::Done() {
    SceneMgr::RemoveDialog(GetNode());
    GetNode().Destroy();
    // Emptied before completeCallback runs, because that may put up the next tip at once, and a
    // late call from this tip would mark the new one as not showing.
    goneCallback = nullptr;
    completeCallback.Take()();
}

// A tip that goes early still holds its goneCallback, which frees the manager for the next one.
// The sequence is killed first so that it cannot call Done on a destroyed tip.
void AchiveFinishedTips::Destroyed() {
    _sequence.Kill();
    goneCallback.Take()();
}

// --- widgets --------------------------------------------------------------------------------------

void UpdateAchive::Declare(Declaration<UpdateAchive>& declare) {
    declare.Field("imgIco", &UpdateAchive::imgIco);
}

// AchiveMgr::UpdateCurScoreCfg sends this event. One sent before the subscription is missed, which
// is why Start also draws the icon.
void UpdateAchive::Created() {
    DispatcherMgr::On("Update_Achive_Title", this, &UpdateAchive::Refresh);
}

void UpdateAchive::Start() {
    Refresh();
}

void UpdateAchive::Destroyed() {
    DispatcherMgr::Off("Update_Achive_Title", this, &UpdateAchive::Refresh);
}

// Works the title out from the claimed levels, so the first draw needs no event. Without a title
// row the icon stays as it is.
void UpdateAchive::Refresh() {
    const cfg_achiveScore* row = AchiveMgr::GetCurAchiveScoreCfg();
    if (row != nullptr && imgIco) imgIco->SetSprite("AchiveIcon/" + row->Icon);
}

void UpdateName::Declare(Declaration<UpdateName>& declare) {
    declare.Field("nameTex", &UpdateName::nameTex);
}

void UpdateName::Created() {
    DispatcherMgr::On("Update_User_Name", this, &UpdateName::Refresh);
}

void UpdateName::Start() {
    Refresh();
}

void UpdateName::Destroyed() {
    DispatcherMgr::Off("Update_User_Name", this, &UpdateName::Refresh);
}

// Reads the name from the account each time, so the event needs to carry nothing.
void UpdateName::Refresh() {
    if (nameTex) nameTex->SetText(DB::Account->GetName());
}

void AchiveEntrance::Declare(Declaration<AchiveEntrance>& declare) {
    declare.Field("redDot", &AchiveEntrance::redDot);
    declare.Handler("Click", &AchiveEntrance::Click);
}

// Besides its own two events, the entrance gets AchiveMgr to listen for those that count tasks.
void AchiveEntrance::Created() {
    AchiveMgr::I().Listen();
    DispatcherMgr::On("Update_Achive_Red", this, &AchiveEntrance::RefreshRed);
    DispatcherMgr::On("Update_Account", this, &AchiveEntrance::RefreshRed);
}

void AchiveEntrance::Start() {
    AchiveMgr::I().SyncFromPlayer();
    // The sync sends Update_Achive_Red only when the number of claimable tasks changes, so a new
    // entrance sets its dot directly.
    RefreshRed();
}

// Removes this entrance's handlers and leaves alone those AchiveMgr registered in Listen.
void AchiveEntrance::Destroyed() {
    DispatcherMgr::Off("Update_Achive_Red", this, &AchiveEntrance::RefreshRed);
    DispatcherMgr::Off("Update_Account", this, &AchiveEntrance::RefreshRed);
}

void AchiveEntrance::RefreshRed() {
    if (redDot) redDot->SetActive(AchiveMgr::I().IsCanGetAchiveReward());
}

void AchiveEntrance::Click() {
    (void)AchiveLayer::Create();
}

}  // namespace zindora::achievements
