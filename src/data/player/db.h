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

/// Where `DB` keeps one live module; the slots make themselves known in the order they are defined
/// (db.cpp, in the order declared below), which is the order in which `DB::Init` creates the tables
/// and every bulk step visits them. They are defined in that one file so that only it builds the
/// tables' code.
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

    static DBSlot<player::Account> Account;
    static DBSlot<player::Achieve> Achieve;
    static DBSlot<player::Bag> Bag;
    static DBSlot<player::BakingTovlarActivity> BakingTovlarActivity;
    static DBSlot<player::Booster> Booster;
    static DBSlot<player::CardSystem> CardSystem;
    static DBSlot<player::Chest> Chest;
    static DBSlot<player::FacebookAdValue> FacebookAdValue;
    static DBSlot<player::GiftStalls> GiftStalls;
    static DBSlot<player::House3DTask> House3DTask;
    static DBSlot<player::Login> Login;
    static DBSlot<player::Mail> Mail;
    static DBSlot<player::MonthRankingActivity> MonthRankingActivity;
    static DBSlot<player::Other> Other;
    static DBSlot<player::PropIceBreakingGift> PropIceBreakingGift;
    static DBSlot<player::Recall> Recall;
    static DBSlot<player::RechargeActivity> RechargeActivity;
    static DBSlot<player::RoyalPassActivity> RoyalPassActivity;
    static DBSlot<player::ShortBattlePass> ShortBattlePass;
    static DBSlot<player::SignBoard> SignBoard;
    static DBSlot<player::SpecialBlockData> SpecialBlockData;
    static DBSlot<player::StarRankingActivity> StarRankingActivity;
    static DBSlot<player::StoreMultipleActivity> StoreMultipleActivity;
    static DBSlot<player::Synthetic> Synthetic;
    static DBSlot<player::Team> Team;
    static DBSlot<player::Tmp> Tmp;
    static DBSlot<player::Track> Track;
    static DBSlot<player::TreasureHuntActivity> TreasureHuntActivity;
    static DBSlot<player::User> User;
    static DBSlot<player::UserLevelReward> UserLevelReward;
    static DBSlot<player::VictoriesActivity> VictoriesActivity;
};

}  // namespace zindora
