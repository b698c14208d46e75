#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/teams/team_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class Image;
class InputField;
class Label;
class ListView;
class MButton;
}  // namespace zindora

namespace zindora::teams {

/// The team's feed: chat lines, life requests and pass posts, and the first few join and leave
/// notes, oldest first, scrolled to the newest. Each kind of entry has its own row.
class TeamBoardScrollView : public Component {
public:
    static void Declare(Declaration<TeamBoardScrollView>& declare);

    /// The list's row kinds, in the order of its row templates.
    enum Kind { kChat, kRequest, kJoinOrLeave, kRoyalPass, kShortPass };
    static constexpr int MaxSystemMsgShowCount = 6;

    Ref<ListView> list;
    std::vector<BoardInfo> boardInfos;

    void RefreshItems();
    [[nodiscard]] static Kind KindOf(BoardInfoType type);
    /// The entries the feed shows of a board, in its order.
    [[nodiscard]] static std::vector<BoardInfo> FeedOf(const BoardsInfo* board);

protected:
    void Created() override;

private:
    void BindRow(Node& row, int index);

    /// The scroll to the newest entry waits for the rows to be measured.
    Tween _scroll;
};

/// The first page a member sees: the team's header, the feed and the chat field. It polls the
/// board while it is shown; the home screen's own board-news poll pauses meanwhile.
class TeamBoard : public Component {
public:
    static void Declare(Declaration<TeamBoard>& declare);

    Ref<TeamBoardScrollView> pScroll;
    Ref<Image> TeamIcon;
    Ref<Label> TeamName;
    Ref<Label> OnlineMemberCount;
    Ref<InputField> chatInput;
    Ref<MButton> chatBtn;
    Sequence loopGetBoardsCallSeq;
    bool isDirectCallGetBoards = false;

    void Show(bool isWait);
    void RefreshTeamUI();
    void EventOperation(bool isOff);
    /// Puts the player's own new life request into the feed at once, until the next board reply.
    void AddOneAskEnergyData();
    void ClickChat();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void LoadBoards(bool isWait);
    void OnBoards(const ServerDataListRoot<BoardsInfo>& root);
    void SendChat(const std::string& text);
    void OnChat(const ServerDataRootBase& root);
};

}  // namespace zindora::teams
