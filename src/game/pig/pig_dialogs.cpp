/*
 * Runs the piggy bank's screens: the fill after a won level, the sales dialog, the coin flight and
 * the home page entrance. The gold is kept in PigBankData and the screens draw from it. TryShow
 * either opens the fill, which banks the win's gold before animating it, or runs the continuation
 * straight away. A purchase goes out through IAPManager and comes back as a bus event with the
 * gift type, which the sales dialog and the entrance both listen for. Show must be called on the
 * fill and the flight before their Start, since it hands over the amounts.
 */
#include "game/pig/pig_dialogs.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/mmath.h"
#include "framework/language/count_text.h"
#include "framework/resources/load_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/fly_item.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/account/login_mgr.h"
#include "game/home/scene_main.h"
#include "game/pig/pig_bank_data.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::pig {
namespace {

constexpr std::string_view kBought = "BuySuccessCallBack";
constexpr std::string_view kPricesArrived = "IAPInitFinishedCallBack";
constexpr store::GiftType kPigKind = store::GiftType::Pig;
constexpr float kFillSeconds = 1.2f;
constexpr float kShowSeconds = 1.8f;
constexpr float kPurchaseWait = 30.0f;
constexpr float kBeforeFlight = 1.0f;
constexpr float kBetweenCoins = 0.05f;
constexpr std::string_view kCoinPath = "Effect/Prop";

// Fullness as the bar's fraction: 3000 of 6000 gives 0.5. The casts keep the integer division from
// truncating that to 0.
float Fill(int gold) {
    return static_cast<float>(gold) / static_cast<float>(Global::nPigMaxGoldReward);
}

/// Where a node's rectangle centre stands on its canvas.
Vec2 OnCanvas(const Node& node) {
    const UiCanvas* canvas = UiCanvas::Of(node);
    const auto* rect = node.GetComponent<UiRect>();
    // Without a canvas or a rectangle the caller gets a default point, not an error.
    if (canvas == nullptr || rect == nullptr) return {};
    return UiCanvas::Apply(canvas->ToCanvas(node), const_cast<UiRect*>(rect)->LocalRect().Center());
}

/// The first node of that name at or below `node`.
Node* FindNamed(Node& node, std::string_view name) {
    if (node.Name() == name) return &node;
    for (int i = 0; i < node.ChildCount(); ++i) {
        // Depth first: one child's whole subtree is searched before its next sibling, and the
        // first hit ends the search.
        if (Node* found = FindNamed(node.Child(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

ZINDORA_COMPONENT(EndPigBankDialog);
ZINDORA_COMPONENT(PigBankDialog);
ZINDORA_COMPONENT(PigAnimDialog);
ZINDORA_COMPONENT(PigEntrance);

// ---- The end-of-level fill -------------------------------------------------------------------

void EndPigBankDialog::Declare(Declaration<EndPigBankDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("addPigGoldText", &EndPigBankDialog::addPigGoldText);
    declare.Field("TextObj", &EndPigBankDialog::TextObj);
    declare.Field("FullGoldObj", &EndPigBankDialog::FullGoldObj);
    declare.Field("progressPigImage", &EndPigBankDialog::progressPigImage);
    declare.Field("pigAnim", &EndPigBankDialog::pigAnim);
    declare.Field("btnSkip", &EndPigBankDialog::btnSkip);
    declare.Field("textSkipTips", &EndPigBankDialog::textSkipTips);
    declare.Handler("ClickBtnSkip", &EndPigBankDialog::ClickBtnSkip);
    declare.Handler("ClickBtnContinue", &EndPigBankDialog::ClickBtnContinue);
    declare.Handler("PigOut", &EndPigBankDialog::PigOut);
}

void EndPigBankDialog::Show(int addGoldCount, Callback<> onCompleted) {
    _onCompleted = std::move(onCompleted);
    addGold = addGoldCount;
    PigBankData& bank = PigBankData::instance();
    nowPigGold = bank.nowGold();
    // Both ends are kept for the animation. With 5800 in the bank and 500 added, the sum of 6300
    // is clamped, so the count runs from 5800 to 6000 and the label shows +200.
    endPigGold = std::clamp(nowPigGold + addGold, 0, Global::nPigMaxGoldReward);
    // Saved before anything is animated, so cutting the show short can't lose the win's gold.
    bank.SetPigBankGold(endPigGold);
    isInit = true;
}

void EndPigBankDialog::Start() {
    // Without Show there are no amounts to animate and no continuation to run.
    if (!isInit) return;
    Routines::Get().Stop(showGoldAnimIE);
    // The handle is kept so that either button can stop the routine before it reaches its own
    // Finish.
    showGoldAnimIE = Routines::Get().Start(*this, ShowGoldAnim());
}

// Draws the old content first, then starts the count and the bar towards the new one. They take
// 1.2 seconds while the routine waits 1.8, so the end result stays up for about 0.6 seconds before
// Finish.
Routine EndPigBankDialog::ShowGoldAnim() {
    Open_();
    if (pigAnim) pigAnim->SetActive(true);
    if (progressPigImage) {
        if (Node* bar = progressPigImage->GetNode().Parent()) bar->SetActive(true);
        progressPigImage->SetFillAmount(Fill(nowPigGold));
    }
    if (addPigGoldText) addPigGoldText->SetText(CountText(nowPigGold));
    // What this win puts in, less than a level's share when it fills the bank.
    if (auto* added = TextObj ? TextObj->GetComponentInChildren<Label>() : nullptr)
        added->SetText("+" + CountText(endPigGold - nowPigGold));
    // Judged on the content after this win, so the skip offer already appears on the win that
    // fills the bank. At the ceiling the division gives exactly 1.
    const bool full = Fill(endPigGold) >= 1.0f;
    if (FullGoldObj) FullGoldObj->SetActive(full);
    if (btnSkip) btnSkip->SetInteractable(full);
    if (textSkipTips) textSkipTips->SetActive(full);
    // The amounts are equal when the bank was already full, as 6000 plus 500 is clamped back to
    // 6000. Nothing can run up then, so the pig turns the coins away.
    if (nowPigGold < endPigGold) {
        PlayPig(true);
        // The tween's step holds its own reference and tests it each time, as the label may go
        // while the tween still runs.
        Ref<Label> text = addPigGoldText;
        goldTw = TweenMgr::NumberTo(kFillSeconds, nowPigGold, endPigGold, [text](int value) {
            if (text) text->SetText(CountText(value));
        });
        Ref<Image> bar = progressPigImage;
        barTw = TweenMgr::NumberTo(kFillSeconds, Fill(nowPigGold), Fill(endPigGold), [bar](float value) {
            if (bar) bar->SetFillAmount(value);
        });
    } else {
        PigOut();
    }
    co_await Seconds(kShowSeconds);
    Finish();
}

void EndPigBankDialog::PlayPig(bool into) {
    if (!pigAnim) return;
    // A gulp or shake still running would fight the new one over the pig's scale.
    _pigTw.Kill();
    // "into" swallows the coins with one gulp; "out" shakes its head twice at a full belly.
    _pigTw = into ? TweenMgr::ScaleMaxToMin(*pigAnim, 1.25f, 1.0f, 0.4f)
                  : TweenMgr::ScaleMinToMax(*pigAnim, 0.9f, 1.0f, 0.3f);
    if (!into) {
        Ref<Node> pig = pigAnim;
        // The second shake starts when the first completes, and its handle replaces the finished
        // one so that Destroyed can still kill it.
        _pigTw.OnComplete({this, [this, pig] {
                               if (pig) _pigTw = TweenMgr::ScaleMinToMax(*pig, 0.9f, 1.0f, 0.3f);
                           }});
    }
}

void EndPigBankDialog::PigOut() {
    if (TextObj) TextObj->SetActive(false);
    PlayPig(false);
}

void EndPigBankDialog::ClickBtnSkip(MButton& /*btn*/) {
    Routines::Get().Stop(showGoldAnimIE);
    // Makes TryShow pass over this dialog on later wins, until PigBankData::TakeGold clears the
    // flag.
    DB::User->IsSkipPigAnim = true;
    Finish();
}

void EndPigBankDialog::ClickBtnContinue() {
    // The skip flag is left alone here, so this click cuts short the current show only.
    Routines::Get().Stop(showGoldAnimIE);
    Finish();
}

void EndPigBankDialog::Finish() {
    // Both buttons and the end of the routine lead here; the first call wins, so the continuation
    // runs once.
    if (std::exchange(_finished, true)) return;
    // The callback is a member of this dialog, so it runs before the node is destroyed.
    _onCompleted();
    GetNode().Destroy();
}

void EndPigBankDialog::Destroyed() {
    DialogBase::Destroyed();
    // The tweens run apart from the routine, so stopping it leaves them going; they end here.
    goldTw.Kill();
    barTw.Kill();
    _pigTw.Kill();
}

// ---- The sales dialog ------------------------------------------------------------------------

void PigBankDialog::Declare(Declaration<PigBankDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("nowGoldText", &PigBankDialog::nowGoldText);
    declare.Field("mixGoldRewardText", &PigBankDialog::mixGoldRewardText);
    declare.Field("maxGoldRewardText", &PigBankDialog::maxGoldRewardText);
    declare.Field("contentText", &PigBankDialog::contentText);
    declare.Field("goldProgressImage", &PigBankDialog::goldProgressImage);
    declare.Field("closeButton", &PigBankDialog::closeButton);
    declare.Field("okButton", &PigBankDialog::okButton);
    declare.Field("smallPriceText", &PigBankDialog::smallPriceText);
    declare.Field("bigPriceText", &PigBankDialog::bigPriceText);
    declare.Field("minReward", &PigBankDialog::minReward);
    declare.Field("objFullHint", &PigBankDialog::objFullHint);
    declare.Handler("OnOkButtonClick", &PigBankDialog::OnOkButtonClick);
    declare.Handler("ClickClose", &PigBankDialog::ClickClose);
}

bool PigBankDialog::CanShow(int offLe) {
    // With offLe 1 a highest level of 3 is enough, since 3 + 1 > 3, while offLe 0 asks for 4.
    // TryShow passes 1 and the entrance 0, so the fill can show one level earlier than the
    // entrance.
    return DB::User->Maxlv.Get() + offLe > 3;
}

void PigBankDialog::TryShow(Callback<> onCompleted) {
    // This path banks nothing, as the deposit is made in EndPigBankDialog::Show. The skip button
    // is live just on a full bank, where a further deposit would be clamped away anyway.
    if (!CanShow(1) || DB::User->IsSkipPigAnim.Get()) {
        onCompleted();
        return;
    }
    SceneMgr::AddTopNode<EndPigBankDialog>(EndPigBankDialog::kTemplate)
        .Show(Global::nPigReward, std::move(onCompleted));
}

std::optional<cfbt_Stores> PigBankDialog::StoreRow() {
    const std::vector<cfbt_Stores> rows =
        store::StoresMgr::GetCfgs(store::BuySpotType::Pig, store::GiftType::Pig);
    // The first matching row wins. With no row the dialog still opens, but it writes no price and
    // its buy click does nothing.
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

void PigBankDialog::Created() {
    DialogBase::Created();
    instance = *this;
}

void PigBankDialog::Start() {
    goldPigStoreCfg = StoreRow();
    // Both marks start at 0 and must be set before UpdateGold, which divides by maxGoldReward and
    // compares against both.
    mixGoldReward = Global::nPigMixGoldReward;
    maxGoldReward = Global::nPigMaxGoldReward;
    if (mixGoldRewardText) mixGoldRewardText->SetText(CountText(mixGoldReward));
    if (maxGoldRewardText) maxGoldRewardText->SetText(CountText(maxGoldReward));
    if (contentText) {
        // The label's own text is the pattern, so it is kept aside before the filled-in text
        // overwrites it.
        _contentFormat = contentText->Text();
        contentText->SetText(Format(_contentFormat, CountText(mixGoldReward)));
    }
    UpdateGold();
    DispatcherMgr::On(kBought, this, &PigBankDialog::Bought);
    // The store may finish initializing while the dialog is open; the redraw then lets the buy
    // button come alive.
    DispatcherMgr::On(kPricesArrived, this, &PigBankDialog::UpdateGold);
    Open_();
    LogEvent::HomeFrameOpen("GoldPig", "Click");
}

void PigBankDialog::UpdateGold() {
    NowGold = PigBankData::instance().nowGold();
    if (nowGoldText) nowGoldText->SetText(CountText(NowGold));
    if (goldProgressImage)
        goldProgressImage->SetFillAmount(static_cast<float>(NowGold) / static_cast<float>(maxGoldReward));
    // Buying needs both the lower mark and an initialized store: 3000 gold with the store not
    // ready still leaves the button grey.
    const bool canBuy = NowGold >= mixGoldReward && store::IAPManager::I().isInitialized();
    if (okButton) {
        okButton->SetInteractable(canBuy);
        if (Node* gray = okButton->GetNode().FindChild("gray")) gray->SetActive(!canBuy);
    }
    if (goldPigStoreCfg) {
        // The store's price text is preferred; an empty one falls back to the row's dollar amount
        // behind a $ sign.
        const std::string price =
            goldPigStoreCfg->price.empty() ? Format("${0}", goldPigStoreCfg->usd) : goldPigStoreCfg->price;
        if (smallPriceText) smallPriceText->SetText(price);
        if (bigPriceText) bigPriceText->SetText(price);
    }
    // The two nodes swap at the upper mark: 5999 shows minReward, 6000 shows objFullHint.
    if (minReward) minReward->SetActive(NowGold < maxGoldReward);
    if (objFullHint) objFullHint->SetActive(NowGold >= maxGoldReward);
}

void PigBankDialog::OnOkButtonClick(MButton& /*btn*/) {
    if (!goldPigStoreCfg) return;
    SceneMgr::OpenWaiting(kPurchaseWait, 0.0f);
    // The waiting screen is already up when Buy runs. A false result takes it down at once;
    // otherwise it is left up while the purchase goes on.
    if (!store::IAPManager::I().Buy(*goldPigStoreCfg)) SceneMgr::CloseWaiting();
}

void PigBankDialog::Bought(store::GiftType giftType) {
    // The event carries the kind of gift bought, so purchases of other kinds leave this dialog
    // open.
    if (giftType != kPigKind) return;
    Node* scene = SceneMgr::objCurScene.Get();
    // The current scene need not hold the entrance button, so the scene, the button and its
    // animator are each checked before use.
    if (Node* button = scene != nullptr ? FindNamed(*scene, "ButtonPig") : nullptr) {
        if (Node* animator = button->FindChild("ImageAnimator")) animator->SetActive(false);
    }
    // The grant has emptied the bank already, whichever screen was open when the result came.
    UpdateGold();
    Close_();
}

void PigBankDialog::ClickClose() {
    Close_();
}

void PigBankDialog::Destroyed() {
    DialogBase::Destroyed();
    // Undoes the two subscriptions made in Start; a handler left behind would be called on a
    // destroyed dialog.
    DispatcherMgr::Off(kBought, this, &PigBankDialog::Bought);
    DispatcherMgr::Off(kPricesArrived, this, &PigBankDialog::UpdateGold);
    // Cleared only while it still points here, as a dialog created later has already taken the
    // slot in Created.
    if (instance.Get() == this) instance = {};
}

// ---- The coin flight -------------------------------------------------------------------------

void PigAnimDialog::Declare(Declaration<PigAnimDialog>& declare) {
    declare.Field("animObj", &PigAnimDialog::animObj);
}

void PigAnimDialog::Show(int oldNum, int addNum) {
    oldGoldNum = oldNum;
    addGoldNum = addNum;
}

void PigAnimDialog::Start() {
    if (animObj) animObj->SetActive(true);
    Routines::Get().Start(*this, Fly());
}

FlyItem* PigAnimDialog::FreeCoin() {
    // Reuses a coin marked free before loading another, so the list grows only when all its coins
    // are busy. The result is null when loading fails, which Fly has to handle.
    for (const Ref<FlyItem>& coin : stars) {
        if (coin && coin->isFree) return coin.Get();
    }
    auto* coin = LoadMgr::LoadRes<FlyItem>(kCoinPath, GetNode());
    if (coin != nullptr) stars.emplace_back(coin);
    return coin;
}

Routine PigAnimDialog::Fly() {
    co_await Seconds(kBeforeFlight);
    // Away from the home scene there is no coin counter to fly to: the coins are counted in at once.
    home::SceneMain* home = home::SceneMain::ins.Get();
    if (home == nullptr || !home->goldIcon) {
        Landed();
        co_return;
    }
    const int n = MMath::Random(5, 8);
    // The coins start at this node's origin, so the target is given relative to it: an icon at
    // (300, 500) and a node at (0, 100) give (300, 400).
    const Vec2 end = OnCanvas(*home->goldIcon) - OnCanvas(GetNode());
    // The coins still to land. The count is shared because the callbacks outlive the loop passes
    // that made them: with 6 coins, the sixth landing brings it to 0 and calls Landed.
    auto landing = std::make_shared<int>(n);
    for (int i = 0; i < n; ++i) {
        FlyItem* coin = FreeCoin();
        const auto land = [this, landing] {
            if (--*landing <= 0) Landed();
        };
        if (coin == nullptr) {
            // A coin that failed to load counts as landed; otherwise the count would never reach 0
            // and Landed would not run.
            land();
        } else {
            coin->Fly2D(GetNode(), Vec3{}, end, Callback<>(this, land));
        }
        // No pause after the last coin, whose landing may already have destroyed this node.
        if (i + 1 < n) co_await Seconds(kBetweenCoins);
    }
}

void PigAnimDialog::Landed() {
    // Keeps a second call from passing the same gold to the bag again.
    if (std::exchange(_landed, true)) return;
    DB::Bag->ModifyShow(PropID::Money, oldGoldNum, addGoldNum);
    account::LoginMgr::I().Cost();
    GetNode().Destroy();
}

// ---- The entrance ----------------------------------------------------------------------------

void PigEntrance::Declare(Declaration<PigEntrance>& declare) {
    declare.Inherit<popups::EjectItem>();
    declare.Field("iconSprites", &PigEntrance::iconSprites);
    declare.Field("iconImg", &PigEntrance::iconImg);
    declare.Handler("ClickEntrance", &PigEntrance::ClickEntrance);
}

void PigEntrance::Created() {
    // Hidden until Init has checked the player's level, so the entrance can't appear too early.
    GetNode().SetActive(false);
    DispatcherMgr::On(kBought, this, &PigEntrance::Bought);
}

void PigEntrance::Init() {
    GetNode().SetActive(PigBankDialog::CanShow(0));
    const std::size_t sprite = PigBankData::instance().IsFull() ? 1 : 0;
    // Sprite 1 is for a full bank; the size check leaves the icon as it is when the list is too
    // short.
    if (iconImg && sprite < iconSprites.size()) iconImg->SetSprite(iconSprites[sprite]);
}

void PigEntrance::Bought(store::GiftType giftType) {
    // The purchase has changed the content, so the icon is chosen anew.
    if (giftType == kPigKind) Init();
}

void PigEntrance::ClickEntrance(MButton& /*btn*/) {
    SceneMgr::AddTopNode<PigBankDialog>(PigBankDialog::kTemplate);
    LogEvent::HomeIconClick("GoldPig");
}

void PigEntrance::Destroyed() {
    DispatcherMgr::Off(kBought, this, &PigEntrance::Bought);
}

}  // namespace zindora::pig
