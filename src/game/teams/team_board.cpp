/*
 * Fetches the team's board, caches it in TeamDataMgr and lays it out as a list of rows. Requests
 * go out through TeamHttpMgr and their replies come back as dispatcher events, so the handlers
 * must be registered before a load is asked for. One flag tells a load the player waits for from
 * the background poll, which fails silently. RefreshItems then rebuilds the feed from the cache,
 * not from the reply, which lets a locally added entry appear by the same path.
 */
#include "game/teams/team_board.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/list_view.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/tween/tween_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "game/teams/board_items.h"
#include "game/teams/mask_ctl.h"
#include "game/teams/team_data_mgr.h"
#include "game/teams/team_http_mgr.h"
#include "game/teams/team_utils.h"

namespace zindora::teams {
namespace {

constexpr const char* kDelayId = "TeamBoard_Delay";
constexpr int kPollMin = 15;
constexpr int kPollMax = 20;
constexpr int kAskLives = 5;
constexpr int kAskHours = 4;
/// Long enough for the rows in view to have been made and measured.
constexpr float kScrollDelay = 0.1f;

}  // namespace

ZINDORA_COMPONENT(TeamBoardScrollView);
ZINDORA_COMPONENT(TeamBoard);

void TeamBoardScrollView::Declare(Declaration<TeamBoardScrollView>& declare) {
    declare.Field("list", &TeamBoardScrollView::list);
}

void TeamBoardScrollView::Created() {
    if (list) list->bindRow = {this, &TeamBoardScrollView::BindRow};
}

// Join and leave share one row kind, and a type without a case of its own gets the chat row.
TeamBoardScrollView::Kind TeamBoardScrollView::KindOf(BoardInfoType type) {
    switch (type) {
        case BoardInfoType::RequestingEnergy: return kRequest;
        case BoardInfoType::Join:
        case BoardInfoType::Leave: return kJoinOrLeave;
        case BoardInfoType::RoyalPassActivity: return kRoyalPass;
        case BoardInfoType::ShortBattlePass: return kShortPass;
        default: return kChat;
    }
}

std::vector<BoardInfo> TeamBoardScrollView::FeedOf(const BoardsInfo* board) {
    std::vector<BoardInfo> feed;
    if (board == nullptr) return feed;
    int notes = 0;
    for (const auto& [guid, entry] : board->Boards) {
        const BoardInfoType type = entry.GetInfoType();
        if (type == BoardInfoType::Join || type == BoardInfoType::Leave) {
            // Only join and leave notes count towards the limit, and the first ones win. With ten
            // notes and two chat lines the feed has eight rows: six notes and both lines.
            if (notes >= MaxSystemMsgShowCount) continue;
            ++notes;
        }
        feed.push_back(entry);
    }
    return feed;
}

void TeamBoardScrollView::RefreshItems() {
    const auto& boards = TeamDataMgr::I().myBoardsInfos;
    const BoardsInfo* first = !boards.empty() && boards.front().hasBoards ? &boards.front() : nullptr;
    // The entries must be in place before SetRows, because BindRow looks them up by index when the
    // list asks for a row.
    boardInfos = FeedOf(first);
    if (!list) return;
    std::vector<int> kinds;
    kinds.reserve(boardInfos.size());
    for (const BoardInfo& entry : boardInfos) kinds.push_back(KindOf(entry.GetInfoType()));
    list->SetRows(kinds);
    // A scroll still waiting from an earlier refresh was aimed at the old last row, so it is
    // dropped even when the new feed is empty.
    _scroll.Kill();
    if (boardInfos.empty()) return;
    const int last = static_cast<int>(boardInfos.size()) - 1;
    list->ScrollTo(last);
    // The first scroll moves at once, and this one repeats it after the delay. With eight entries
    // both aim at row 7; the count is checked again because the list may have changed in between.
    _scroll = TweenMgr::DelayCall(kScrollDelay, {this, [this, last] {
                                                     if (list && last < list->Count()) list->ScrollTo(last);
                                                 }});
}

void TeamBoardScrollView::BindRow(Node& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= boardInfos.size()) return;
    auto* item = row.GetComponent<ItemInBoard>();
    if (item == nullptr) return;
    item->Init(boardInfos[static_cast<std::size_t>(index)]);
    // The height is read only after Init has had the chance to set it. A negative one leaves the
    // row's height as it is.
    if (item->height >= 0.0f) {
        if (auto* rect = row.GetComponent<UiRect>()) rect->SetHeight(item->height);
    }
}

void TeamBoard::Declare(Declaration<TeamBoard>& declare) {
    declare.Field("pScroll", &TeamBoard::pScroll);
    declare.Field("TeamIcon", &TeamBoard::TeamIcon);
    declare.Field("TeamName", &TeamBoard::TeamName);
    declare.Field("OnlineMemberCount", &TeamBoard::OnlineMemberCount);
    declare.Field("chatInput", &TeamBoard::chatInput);
    declare.Field("chatBtn", &TeamBoard::chatBtn);
    declare.Handler("ClickChat", &TeamBoard::ClickChat);
}

void TeamBoard::Created() {
    EventOperation(false);
    if (chatInput) chatInput->onEndEdit.Add(Callback<const std::string&>(this, &TeamBoard::SendChat));
    // The interval is drawn once here, so this board keeps the same one for as long as it lives.
    loopGetBoardsCallSeq = TeamUtils::MakeLoop(*this, TeamUtils::DrawSeconds(kPollMin, kPollMax),
                                               {this, [this] { LoadBoards(false); }}, kDelayId);
}

void TeamBoard::Destroyed() {
    loopGetBoardsCallSeq.Kill();
    EventOperation(true);
}

// Both branches must name the same keys and handlers, or a destroyed board would stay registered.
void TeamBoard::EventOperation(bool isOff) {
    if (isOff) {
        DispatcherMgr::Off(TeamHttpMgr::GETBOARDSKEY, this, &TeamBoard::OnBoards);
        DispatcherMgr::Off(TeamHttpMgr::CHAT, this, &TeamBoard::OnChat);
    } else {
        DispatcherMgr::On(TeamHttpMgr::GETBOARDSKEY, this, &TeamBoard::OnBoards);
        DispatcherMgr::On(TeamHttpMgr::CHAT, this, &TeamBoard::OnChat);
    }
}

void TeamBoard::Show(bool isWait) {
    RefreshTeamUI();
    // Chat stays locked until a board reply succeeds; OnBoards unlocks it.
    if (chatBtn) chatBtn->SetInteractable(false);
    isDirectCallGetBoards = true;
    LoadBoards(isWait);
}

void TeamBoard::RefreshTeamUI() {
    const auto& team = TeamDataMgr::I().MyTeamInfo();
    if (!team) return;
    if (TeamName) TeamName->SetText(team->name);
    if (TeamIcon) TeamIcon->SetSprite(TeamDataMgr::I().GetTeamBadge());
    if (OnlineMemberCount)
        LanguageExtend::SetLBy(*OnlineMemberCount, team->members, cf_const::teamMaxMembers);
}

void TeamBoard::LoadBoards(bool isWait) {
    // Waiting only adds the mask. Whether a failure is shown to the player depends on
    // isDirectCallGetBoards, not on this argument.
    if (isWait && TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
    TeamHttpMgr::I().GetBoards(TeamHttpMgr::GETBOARDSKEY);
}

void TeamBoard::OnBoards(const ServerDataListRoot<BoardsInfo>& root) {
    const bool direct = isDirectCallGetBoards;
    if (direct && TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
    if (root.code != 1) {
        // A failed poll is dropped without a word, since the next round asks again. After a failed
        // direct load the flag stays set, so the reply to a retry is handled as direct too.
        if (!direct) return;
        Global::ShowRetryDialog("Language55", {this, [this](bool retry) {
                                                   if (retry) {
                                                       LoadBoards(true);
                                                   } else {
                                                       loopGetBoardsCallSeq.Restart();
                                                   }
                                               }});
        return;
    }
    if (direct) {
        isDirectCallGetBoards = false;
        // The poll is timed anew from this reply, so that it does not ask again right after a
        // direct load.
        loopGetBoardsCallSeq.Restart();
    }
    if (chatBtn) chatBtn->SetInteractable(true);
    // A reply without a board leaves both the cache and the rows on screen as they were, though
    // chat is already unlocked by then.
    if (!root.data.empty() && root.data.front().hasBoards) {
        TeamDataMgr::I().myBoardsInfos = root.data;
        if (pScroll) pScroll->RefreshItems();
    }
}

void TeamBoard::ClickChat() {
    if (chatInput) chatInput->Activate();
}

void TeamBoard::SendChat(const std::string& typed) {
    // The text is copied before the field is cleared, because `typed` is a reference and may be
    // the field's own string. Input of blanks alone is cleared as well, but not sent.
    const std::string text(Trim(typed));
    if (chatInput) chatInput->SetText("");
    if (text.empty()) return;
    if (TeamMaskCtl::I) TeamMaskCtl::I->Show(1.0f, true);
    TeamHttpMgr::I().Chat(text);
}

void TeamBoard::OnChat(const ServerDataRootBase& root) {
    if (TeamMaskCtl::I) TeamMaskCtl::I->Hide(true);
    if (root.code == 1) {
        // The sent line is not added locally; it appears once the board has been fetched again.
        LoadBoards(false);
    } else {
        Global::ShowMsgTip("Language55");
    }
}

void TeamBoard::AddOneAskEnergyData() {
    BoardInfo entry;
    entry._t = entry.Type = BoardInfo::kRequestingLife;
    // The player's id doubles as the entry's key, so a second request replaces the first local one
    // instead of adding a row. A request made at 10:00 shows 0 of 5 lives and ends at 14:00.
    entry.GUID = entry.UserId = DB::Account->Userid.Get();
    entry.UserName = DB::Account->GetName();
    entry.Created = DateTime::Now();
    entry.LifeReceived = 0;
    entry.LifeMax = kAskLives;
    entry.EndTime = entry.Created.AddHours(kAskHours);
    entry.Medal = DB::User->Medal.Get();
    auto& boards = TeamDataMgr::I().myBoardsInfos;
    if (boards.empty()) boards.emplace_back();
    // RefreshItems ignores a board without this flag, so it must be set even on one just added.
    boards.front().hasBoards = true;
    boards.front().Boards.insert_or_assign(entry.GUID, entry);
    if (pScroll) pScroll->RefreshItems();
}

}  // namespace zindora::teams
