#pragma once

#include <functional>
#include <vector>

#include "data/player/assemble_db.h"
#include "data/player/modules/account.h"
#include "data/player/modules/achieve.h"
#include "data/player/modules/bag.h"
#include "data/player/modules/baking_tovlar_activity.h"
#include "data/player/modules/booster.h"
#include "data/player/modules/card_system.h"
#include "data/player/modules/chest.h"
#include "data/player/modules/facebook_ad_value.h"
#include "data/player/modules/gift_stalls.h"
#include "data/player/modules/house3d_task.h"
#include "data/player/modules/login.h"
#include "data/player/modules/mail.h"
#include "data/player/modules/month_ranking_activity.h"
#include "data/player/modules/other.h"
#include "data/player/modules/prop_ice_breaking_gift.h"
#include "data/player/modules/recall.h"
#include "data/player/modules/recharge_activity.h"
#include "data/player/modules/royal_pass_activity.h"
#include "data/player/modules/short_battle_pass.h"
#include "data/player/modules/sign_board.h"
#include "data/player/modules/special_block_data.h"
#include "data/player/modules/star_ranking_activity.h"
#include "data/player/modules/store_multiple_activity.h"
#include "data/player/modules/synthetic.h"
#include "data/player/modules/team.h"
#include "data/player/modules/tmp.h"
#include "data/player/modules/track.h"
#include "data/player/modules/treasure_hunt_activity.h"
#include "data/player/modules/user.h"
#include "data/player/modules/user_level_reward.h"
#include "data/player/modules/victories_activity.h"
#include "data/sync/abs_dispatch_servlet.h"

namespace zindora {

/// Where `DB` keeps one live module; the slots make themselves known in the order they are declared,
/// which is the order in which `DB::Init` creates the tables and every bulk step visits them.
class DBSlotBase {
public:
    using Creator = std::function<void(AbsDispatchServlet& owner)>;

    explicit DBSlotBase(Creator creator);
    [[nodiscard]] static const std::vector<Creator>& All();
};

template <class T>
class DBSlot : DBSlotBase {
public:
    DBSlot() : DBSlotBase([this](AbsDispatchServlet& owner) { _module = &owner.Create<T>(); }) {}

    [[nodiscard]] T* operator->() const { return _module; }
    [[nodiscard]] T& operator*() const { return *_module; }
    [[nodiscard]] T* Get() const { return _module; }

private:
    T* _module = nullptr;
};

/// The player's 31 tables, each named like its module (`DB::User->Maxlv`).
class DB {
public:
    /// Creates every table through the data manager, once per run, before anything reads `DB`.
    static void Init();
    /// The same with another owner, as tests give it.
    static void Init(AbsDispatchServlet& owner);

    static inline DBSlot<player::Account> Account;
    static inline DBSlot<player::Achieve> Achieve;
    static inline DBSlot<player::Bag> Bag;
    static inline DBSlot<player::BakingTovlarActivity> BakingTovlarActivity;
    static inline DBSlot<player::Booster> Booster;
    static inline DBSlot<player::CardSystem> CardSystem;
    static inline DBSlot<player::Chest> Chest;
    static inline DBSlot<player::FacebookAdValue> FacebookAdValue;
    static inline DBSlot<player::GiftStalls> GiftStalls;
    static inline DBSlot<player::House3DTask> House3DTask;
    static inline DBSlot<player::Login> Login;
    static inline DBSlot<player::Mail> Mail;
    static inline DBSlot<player::MonthRankingActivity> MonthRankingActivity;
    static inline DBSlot<player::Other> Other;
    static inline DBSlot<player::PropIceBreakingGift> PropIceBreakingGift;
    static inline DBSlot<player::Recall> Recall;
    static inline DBSlot<player::RechargeActivity> RechargeActivity;
    static inline DBSlot<player::RoyalPassActivity> RoyalPassActivity;
    static inline DBSlot<player::ShortBattlePass> ShortBattlePass;
    static inline DBSlot<player::SignBoard> SignBoard;
    static inline DBSlot<player::SpecialBlockData> SpecialBlockData;
    static inline DBSlot<player::StarRankingActivity> StarRankingActivity;
    static inline DBSlot<player::StoreMultipleActivity> StoreMultipleActivity;
    static inline DBSlot<player::Synthetic> Synthetic;
    static inline DBSlot<player::Team> Team;
    static inline DBSlot<player::Tmp> Tmp;
    static inline DBSlot<player::Track> Track;
    static inline DBSlot<player::TreasureHuntActivity> TreasureHuntActivity;
    static inline DBSlot<player::User> User;
    static inline DBSlot<player::UserLevelReward> UserLevelReward;
    static inline DBSlot<player::VictoriesActivity> VictoriesActivity;
};

}  // namespace zindora
