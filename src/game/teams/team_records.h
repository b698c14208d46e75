#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/ordered_map.h"

namespace zindora::teams {

/// One team as the game service describes it. An "Open" team takes a joiner at once; any other type
/// turns a join into an application that the leader answers.
struct TeamInfo {
    static constexpr const char* kOpen = "Open";
    static constexpr const char* kClose = "Close";

    std::string id;
    std::string name;
    DateTime created;
    /// A sprite name under "TeamIcon/".
    std::string badge;
    std::string description;
    std::string type;
    /// The lowest `User.maxlv` a joiner must have; 0 for none.
    int requiredLevel = 0;
    int members = 0;

    /// Members matched in either case, missing or mistyped ones at their defaults; a value that is
    /// no object throws `Error`.
    [[nodiscard]] static TeamInfo FromJson(const Json& value);
};

/// One member of a team: a row of the ranking service's player documents, holding the few uploaded
/// fields the team screens show.
struct MemberInfo {
    struct UserPart {
        int maxlv = 0;
    };
    struct AccountPart {
        std::string name;
    };
    struct TeamPart {
        /// How many of the mates' life requests this member has helped.
        int Helps = 0;
        bool IsLeader = false;
    };
    struct Projection {
        UserPart User;
        AccountPart Account;
        TeamPart Team;
    };

    std::string userId;
    Projection projection;

    [[nodiscard]] static MemberInfo FromJson(const Json& value);
};

/// A pending application to a closed team, as its leader sees it.
struct ApplyInfo {
    std::string GUID;
    std::string TeamId;
    std::string UserId;
    std::string UserName;
    DateTime Created;
};

struct ApplyJoinTeamInfo {
    ApplyInfo JoinTeamApply;

    [[nodiscard]] static ApplyJoinTeamInfo FromJson(const Json& value);
};

ZINDORA_ENUM(BoardInfoType, Join, Leave, RequestingEnergy, Chat, RoyalPassActivity, ShortBattlePass);

/// One entry of the team board: a chat line, a note that someone joined or left, a mate's life
/// request, or a mate's pass purchase whose coin share each other mate may claim once.
struct BoardInfo {
    static constexpr const char* kRequestingLife = "RequestingLife";

    std::string _t;
    std::string GUID;
    std::string Type;
    std::string UserId;
    std::string UserName;
    DateTime Created;
    /// The poster's medal when posting; none when the entry carries none.
    std::optional<int> Medal;
    std::string Content;
    int LifeReceived = 0;
    int LifeMax = 0;
    std::vector<std::string> LifeSenders;
    DateTime EndTime;
    std::string Extension;
    std::vector<std::string> Receivers;

    /// The kind by the exact text of `Type`; anything unknown, the server's chat kind among it, is a
    /// chat line.
    [[nodiscard]] BoardInfoType GetInfoType() const;

    [[nodiscard]] static BoardInfo FromJson(const Json& value);
};

/// The team board: its entries by GUID, in the order the service sent them (oldest first).
struct BoardsInfo {
    OrderedMap<std::string, BoardInfo> Boards;
    /// Whether the reply held the map at all; an empty one counts as present.
    bool hasBoards = false;

    [[nodiscard]] static BoardsInfo FromJson(const Json& value);
};

}  // namespace zindora::teams
