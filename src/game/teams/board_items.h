#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "framework/extend/array_extend.h"
#include "game/teams/team_records.h"
#include "services/http/server_data_root.h"

namespace zindora {
class FilteredText;
class Image;
class Label;
class MButton;
}  // namespace zindora

namespace zindora::teams {

/// The base of every row of the team board: the entry it shows and the height it asks for.
class ItemInBoard : public Component {
public:
    static void Declare(Declaration<ItemInBoard>& declare);

    BoardInfoType infoType = BoardInfoType::Chat;
    /// The row's height; a chat row measures its text, the others keep the template's.
    float height = -1.0f;
    BoardInfo boardInfo;

    virtual void Init(const BoardInfo& info);
};

/// One layout of a chat line: name, text (blocked words masked) and time.
struct ChatItemUI {
    Ref<Label> nameTex;
    Ref<FilteredText> contentFilteredTex;
    Ref<Label> contentTex;
    Ref<Label> timeTex;
};

/// A chat line, the player's own on the right, a mate's on the left.
class ChatItemInBoard : public ItemInBoard {
public:
    static void Declare(Declaration<ChatItemInBoard>& declare);

    static constexpr float kChrome = 93.0f;

    /// Own first, then others', each a node holding "Name", "Content" and "Time".
    std::vector<Ref<Node>> layouts;
    std::vector<ChatItemUI> itemsUI;
    Ref<Node> ownItem;
    Ref<Node> otherItem;

    void Init(const BoardInfo& info) override;

protected:
    void Created() override;
};

/// A note that someone joined or left the team.
class JoinOrLeaveItemInBoard : public ItemInBoard {
public:
    static void Declare(Declaration<JoinOrLeaveItemInBoard>& declare);

    Ref<Label> msgTex;
    Ref<Image> imageBg;
    std::vector<std::string> spriteBgs;
    std::vector<Color> textColors;

    void Init(const BoardInfo& info) override;
};

/// One heart of a life request, filled once a mate gave it.
class HeartItem : public Component {
public:
    static void Declare(Declaration<HeartItem>& declare);

    Ref<Node> ImageIcon;
    Ref<Node> ImageBg;
};

/// A life request: hearts filled as mates give, and for a mate's request the help button, which
/// gives one life and earns one coin.
class RequestItemInBoard : public ItemInBoard {
public:
    static void Declare(Declaration<RequestItemInBoard>& declare);

    static constexpr float kNameRoom = 450.0f;
    static constexpr float kOwnLeft = 10.0f;
    static constexpr float kMateLeft = 30.0f;

    Ref<Label> nameTex;
    Ref<MButton> helpBtn;
    Ref<HeartItem> cellHeartItem;
    Ref<Node> tfHeartRoot;
    Ref<Node> tfTop;
    Ref<Image> imageBg;
    Ref<Label> tipsTex;
    Ref<Image> imageMedal;

    void Init(const BoardInfo& info) override;
    void ClickHelp();

protected:
    void Destroyed() override;

private:
    void Show();
    void OnHelp(const ServerDataRootBase& root);
};

/// A mate's pass purchase, of which every other mate claims a coin share once. Which pass pays is
/// the subclass's.
class PassItemInBoard : public ItemInBoard {
public:
    static void Declare(Declaration<PassItemInBoard>& declare);

    static constexpr float kReceivedY = -17.0f;

    Ref<Label> nameTex;
    Ref<Label> numTex;
    Ref<Node> receivedObj;
    Ref<Node> rewardObj;
    Ref<MButton> receiveBtn;
    Ref<Node> contentsTran;
    int coinNum = 0;

    void Init(const BoardInfo& info) override;
    void ClickReceive();

protected:
    void Destroyed() override;
    /// The purchase reward of the pass this row stands for.
    [[nodiscard]] virtual IntGrid Rewards() const = 0;

private:
    void Show();
    void OnReceive(const ServerDataRootBase& root);
};

class RoyalPassActivityItemInBoard : public PassItemInBoard {
public:
    static void Declare(Declaration<RoyalPassActivityItemInBoard>& declare);

protected:
    [[nodiscard]] IntGrid Rewards() const override;
};

class ShortBattlePassItemInBoard : public PassItemInBoard {
public:
    static void Declare(Declaration<ShortBattlePassItemInBoard>& declare);

protected:
    [[nodiscard]] IntGrid Rewards() const override;
};

}  // namespace zindora::teams
