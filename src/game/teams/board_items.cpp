/*
 * Fills the rows of the team board: chat lines, joins and leaves, requests for lives, and the
 * coins a pass buyer shares. Init gives each row its own copy of the board entry, and the row
 * draws from that copy. The rows with a button share one cycle: the click raises the mask,
 * subscribes to the reply and sends the request; the reply handler lowers the mask, unsubscribes
 * and, on code 1, changes the copy, redraws with Show and pays the coins. Destroyed drops the
 * subscription of a row that goes away while it waits.
 */
#include "game/teams/board_items.h"

#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/ui/m_button.h"
#include "framework/words/filtered_text.h"
#include "game/home/scene_main.h"
#include "game/medals/medal_mgr.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/rewards/global_messages.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_utils.h"
#include "services/analytics/log_event.h"

namespace zindora::teams {
namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kPlace = "GameTeam";

std::string PlayerId() {
    return DB::Account->Userid.Get();
}

void ShowMask() {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
}

void HideMask() {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Null whenever the home scene or its coin icon is not there, so the coins' flight may have no
// target.
Node* CoinCounter() {
    home::SceneMain* home = home::SceneMain::ins.Get();
    return home != nullptr ? home->goldIcon.Get() : nullptr;
}

}  // namespace

// PassItemInBoard is not in this list: its two subclasses are registered and take over its fields
// and click handler through Inherit.
ZINDORA_COMPONENT(ItemInBoard);
ZINDORA_COMPONENT(ChatItemInBoard);
ZINDORA_COMPONENT(JoinOrLeaveItemInBoard);
ZINDORA_COMPONENT(HeartItem);
ZINDORA_COMPONENT(RequestItemInBoard);
ZINDORA_COMPONENT(RoyalPassActivityItemInBoard);
ZINDORA_COMPONENT(ShortBattlePassItemInBoard);

void ItemInBoard::Declare(Declaration<ItemInBoard>& declare) {
    declare.Field("height", &ItemInBoard::height);
}

// Every subclass calls this first, because its own Init or Show reads boardInfo or infoType.
void ItemInBoard::Init(const BoardInfo& info) {
    boardInfo = info;
    infoType = info.GetInfoType();
}

void ChatItemInBoard::Declare(Declaration<ChatItemInBoard>& declare) {
    declare.Inherit<ItemInBoard>();
    declare.Field("layouts", &ChatItemInBoard::layouts);
    declare.Field("ownItem", &ChatItemInBoard::ownItem);
    declare.Field("otherItem", &ChatItemInBoard::otherItem);
}

// Looks up the labels once by child name, so the names in the template are part of the contract.
void ChatItemInBoard::Created() {
    itemsUI.clear();
    for (const Ref<Node>& layout : layouts) {
        ChatItemUI ui;
        if (Node* node = layout.Get()) {
            if (Node* name = node->Find("Name")) ui.nameTex = name->GetComponent<Label>();
            if (Node* content = node->Find("Content")) {
                ui.contentFilteredTex = content->GetComponent<FilteredText>();
                ui.contentTex = content->GetComponent<Label>();
            }
            if (Node* time = node->Find("Time")) ui.timeTex = time->GetComponent<Label>();
        }
        // An entry is added even for an empty layout, which keeps the places in step with the
        // layouts list: 0 is the player's own look, 1 a teammate's.
        itemsUI.push_back(ui);
    }
}

void ChatItemInBoard::Init(const BoardInfo& info) {
    ItemInBoard::Init(info);
    // Exactly two layouts are expected; with any other number the row stays as its template made
    // it and height keeps its declared value.
    if (itemsUI.size() != 2) return;
    const bool own = info.UserId == PlayerId();
    if (ownItem) ownItem->SetActive(own);
    if (otherItem) otherItem->SetActive(!own);
    ChatItemUI& ui = itemsUI[own ? 0 : 1];
    if (ui.nameTex) ui.nameTex->SetText(info.UserName);
    if (ui.contentFilteredTex) ui.contentFilteredTex->SetText(info.Content);
    if (ui.timeTex) ui.timeTex->SetText(FormatDateTime(info.Created.ToLocalTime(), kTimeFormat));
    // Must follow the setting of the text, since the size is measured from what the label now
    // holds. A text 80 high makes the row 80 plus kChrome.
    if (ui.contentTex) height = ui.contentTex->PreferredSize().y + kChrome;
}

void JoinOrLeaveItemInBoard::Declare(Declaration<JoinOrLeaveItemInBoard>& declare) {
    declare.Inherit<ItemInBoard>();
    declare.Field("msgTex", &JoinOrLeaveItemInBoard::msgTex);
    declare.Field("imageBg", &JoinOrLeaveItemInBoard::imageBg);
    declare.Field("spriteBgs", &JoinOrLeaveItemInBoard::spriteBgs);
    declare.Field("textColors", &JoinOrLeaveItemInBoard::textColors);
}

void JoinOrLeaveItemInBoard::Init(const BoardInfo& info) {
    ItemInBoard::Init(info);
    const bool join = infoType == BoardInfoType::Join;
    // One index serves both lists, 0 for a join and 1 for anything else. A list too short for the
    // index leaves the template's colour or picture in place.
    const std::size_t look = join ? 0 : 1;
    if (msgTex) {
        LanguageExtend::SetLKey(*msgTex, join ? "Language208" : "Language209", info.UserName);
        if (look < textColors.size()) msgTex->SetColor(textColors[look]);
    }
    if (imageBg && look < spriteBgs.size()) imageBg->SetSprite(spriteBgs[look]);
}

void HeartItem::Declare(Declaration<HeartItem>& declare) {
    declare.Field("ImageIcon", &HeartItem::ImageIcon);
    declare.Field("ImageBg", &HeartItem::ImageBg);
}

void RequestItemInBoard::Declare(Declaration<RequestItemInBoard>& declare) {
    declare.Inherit<ItemInBoard>();
    declare.Field("nameTex", &RequestItemInBoard::nameTex);
    declare.Field("helpBtn", &RequestItemInBoard::helpBtn);
    declare.Field("cellHeartItem", &RequestItemInBoard::cellHeartItem);
    declare.Field("tfHeartRoot", &RequestItemInBoard::tfHeartRoot);
    declare.Field("tfTop", &RequestItemInBoard::tfTop);
    declare.Field("imageBg", &RequestItemInBoard::imageBg);
    declare.Field("tipsTex", &RequestItemInBoard::tipsTex);
    declare.Field("imageMedal", &RequestItemInBoard::imageMedal);
    declare.Handler("ClickHelp", &RequestItemInBoard::ClickHelp);
}

void RequestItemInBoard::Init(const BoardInfo& info) {
    ItemInBoard::Init(info);
    Show();
}

// A row destroyed before its reply comes would otherwise stay registered, and the event would call
// into a dead object.
void RequestItemInBoard::Destroyed() {
    DispatcherMgr::Off(TeamHttpMgr::ENERGYHELPKEY, this, &RequestItemInBoard::OnHelp);
}

// Runs at Init and again after each counted help, so it rebuilds everything from boardInfo and
// must not rely on an untouched template.
void RequestItemInBoard::Show() {
    if (tfHeartRoot && cellHeartItem) {
        // Goes backwards because DestroyNow takes the child out at once and would shift the ones
        // after it. The template cell is spared, as the new hearts are cloned from it.
        for (int i = tfHeartRoot->ChildCount() - 1; i >= 0; --i) {
            if (Node& child = tfHeartRoot->Child(i); &child != &cellHeartItem->GetNode()) child.DestroyNow();
        }
        cellHeartItem->GetNode().SetActive(false);
        for (int i = 1; i <= boardInfo.LifeMax; ++i) {
            Node& heart = Clone(cellHeartItem->GetNode(), *tfHeartRoot);
            heart.SetActive(true);
            if (auto* item = heart.GetComponent<HeartItem>()) {
                // Hearts count from 1: with LifeMax 5 and LifeReceived 2, hearts 1 and 2 are
                // filled and 3 to 5 show the empty picture.
                const bool filled = boardInfo.LifeReceived >= i;
                if (item->ImageIcon) item->ImageIcon->SetActive(filled);
                if (item->ImageBg) item->ImageBg->SetActive(!filled);
            }
        }
    }
    const bool own = boardInfo.UserId == PlayerId();
    if (helpBtn) {
        helpBtn->GetNode().SetActive(!own);
        // Help is refused once the request is full or when this player is already among its
        // senders, so one player helps a request once.
        helpBtn->SetInteractable(boardInfo.LifeReceived != boardInfo.LifeMax &&
                                 !Contains(boardInfo.LifeSenders, PlayerId()));
    }
    // The same background serves both sides: a negative x scale mirrors it for the player's own
    // request.
    if (imageBg) imageBg->GetNode().SetLocalScale({own ? -1.0f : 1.0f, 1.0f, 1.0f});
    if (tfTop) {
        if (auto* rect = tfTop->GetComponent<UiRect>()) {
            Vec2 at = rect->AnchoredPosition();
            at.x = own ? kOwnLeft : kMateLeft;
            rect->SetAnchoredPosition(at);
        }
    }
    if (nameTex) {
        nameTex->SetText(boardInfo.UserName);
        // The name shares its line with the tip, so the tip's width comes off first. With 200
        // left, a name 150 wide keeps 150, while one 260 wide is cut to 200 and switched to best
        // fit.
        const float room = kNameRoom - (tipsTex ? tipsTex->PreferredSize().x : 0.0f);
        if (auto* rect = nameTex->GetNode().GetComponent<UiRect>()) {
            const float wanted = nameTex->PreferredSize().x;
            nameTex->SetBestFit(wanted > room, 12, 30);
            rect->SetWidth(std::min(wanted, room));
        }
    }
    if (imageMedal) {
        imageMedal->GetNode().SetActive(boardInfo.Medal.has_value());
        if (boardInfo.Medal) {
            // A medal number without a row leaves the picture that was there.
            if (const cfg_medal* medal = medals::MedalMgr::GetCfgById(*boardInfo.Medal))
                imageMedal->SetSprite("MedalIcon/" + medal->Icon);
        }
    }
}

void RequestItemInBoard::ClickHelp() {
    ShowMask();
    // Subscribed before the request goes out, so the reply cannot be missed. The key is the same
    // for all request rows, so a row listens only between its click and the reply.
    DispatcherMgr::On(TeamHttpMgr::ENERGYHELPKEY, this, &RequestItemInBoard::OnHelp);
    TeamHttpMgr::I().EnergyHelp(boardInfo.GUID);
}

void RequestItemInBoard::OnHelp(const ServerDataRootBase& root) {
    HideMask();
    // Taken off on failure too, otherwise the next click would register the handler a second time.
    DispatcherMgr::Off(TeamHttpMgr::ENERGYHELPKEY, this, &RequestItemInBoard::OnHelp);
    if (root.code != 1) {
        Global::ShowMsgTip("Language55");
        return;
    }
    // Updates the row's own copy instead of fetching the board again: 2 lives become 3, and the
    // player's id among the senders turns the button off in the Show below.
    ++boardInfo.LifeReceived;
    boardInfo.LifeSenders.push_back(PlayerId());
    Show();
    // The coin is the player's once the service counted the help, whatever becomes of the row.
    TeamUtils::ShowFlayItemAnim(GetNode(), CoinCounter(), static_cast<int>(PropID::Money),
                                Unowned([] { DB::Bag->Modify(PropID::Money, 1, kPlace); }));
    const TeamDataMgr& cache = TeamDataMgr::I();
    if (cache.MyTeamInfo() && cache.GetMyMemberInfo() != nullptr)
        LogEvent::TeamLifeHelp(cache.MyTeamInfo()->id, cache.GetMyMemberInfo()->projection.Team.Helps);
}

void PassItemInBoard::Declare(Declaration<PassItemInBoard>& declare) {
    declare.Inherit<ItemInBoard>();
    declare.Field("nameTex", &PassItemInBoard::nameTex);
    declare.Field("numTex", &PassItemInBoard::numTex);
    declare.Field("receivedObj", &PassItemInBoard::receivedObj);
    declare.Field("rewardObj", &PassItemInBoard::rewardObj);
    declare.Field("receiveBtn", &PassItemInBoard::receiveBtn);
    declare.Field("contentsTran", &PassItemInBoard::contentsTran);
    declare.Handler("ClickReceive", &PassItemInBoard::ClickReceive);
}

void PassItemInBoard::Init(const BoardInfo& info) {
    ItemInBoard::Init(info);
    Show();
}

void PassItemInBoard::Destroyed() {
    DispatcherMgr::Off(TeamHttpMgr::ADDTEAMBOARDRECEIVER, this, &PassItemInBoard::OnReceive);
}

void PassItemInBoard::Show() {
    if (nameTex) nameTex->SetText(boardInfo.UserName);
    // The first coin entry with a count wins, and rewards of other kinds are passed over. Without
    // such an entry coinNum and its label stay as they were.
    for (const std::vector<int>& row : Rewards()) {
        if (row.size() < 2 || row[0] != static_cast<int>(PropID::Money)) continue;
        coinNum = row[1];
        if (numTex) numTex->SetText(std::to_string(coinNum));
        break;
    }
    // The buyer counts as having received, so the button never shows on one's own entry.
    const bool received = boardInfo.UserId == PlayerId() || Contains(boardInfo.Receivers, PlayerId());
    if (receivedObj) receivedObj->SetActive(received);
    if (rewardObj) rewardObj->SetActive(!received);
    if (receiveBtn) receiveBtn->GetNode().SetActive(!received);
    if (contentsTran) {
        if (auto* rect = contentsTran->GetComponent<UiRect>()) {
            Vec2 at = rect->AnchoredPosition();
            at.y = received ? kReceivedY : 0.0f;
            rect->SetAnchoredPosition(at);
        }
    }
}

void PassItemInBoard::ClickReceive() {
    ShowMask();
    // The same order as in ClickHelp: subscribe, then send.
    DispatcherMgr::On(TeamHttpMgr::ADDTEAMBOARDRECEIVER, this, &PassItemInBoard::OnReceive);
    TeamHttpMgr::I().AddTeamBoardReceiver(boardInfo.GUID);
}

void PassItemInBoard::OnReceive(const ServerDataRootBase& root) {
    HideMask();
    DispatcherMgr::Off(TeamHttpMgr::ADDTEAMBOARDRECEIVER, this, &PassItemInBoard::OnReceive);
    if (root.code != 1) {
        Global::ShowMsgTip("Language55");
        return;
    }
    // Has to come before Show, which finds the id in the list and swaps the reward for the
    // received mark.
    boardInfo.Receivers.push_back(PlayerId());
    Show();
    // The coins are in the bag at once, with the amount Show has just set; the counter follows
    // through ModifyShow from the animation's callback, so a lost animation costs the player
    // nothing.
    DB::Bag->Modify(PropID::Money, coinNum, false, kPlace);
    TeamUtils::ShowFlayItemAnim(GetNode(), CoinCounter(), static_cast<int>(PropID::Money),
                                Unowned([] { DB::Bag->ModifyShow(PropID::Money); }));
}

void RoyalPassActivityItemInBoard::Declare(Declaration<RoyalPassActivityItemInBoard>& declare) {
    declare.Inherit<PassItemInBoard>();
}

// The amount comes from the pass manager each time Show runs, not from the board entry.
IntGrid RoyalPassActivityItemInBoard::Rewards() const {
    return passes::RoyalPassActivityMgr::I().GetPaidReward();
}

void ShortBattlePassItemInBoard::Declare(Declaration<ShortBattlePassItemInBoard>& declare) {
    declare.Inherit<PassItemInBoard>();
}

IntGrid ShortBattlePassItemInBoard::Rewards() const {
    return passes::ShortBattlePassMgr::I().GetCostReward();
}

}  // namespace zindora::teams
