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

    static inline DBSlot<::zindora::Account> Account;
    static inline DBSlot<::zindora::Achieve> Achieve;
    static inline DBSlot<::zindora::Bag> Bag;
    static inline DBSlot<::zindora::BakingTovlarActivity> BakingTovlarActivity;
    static inline DBSlot<::zindora::Booster> Booster;
    static inline DBSlot<::zindora::CardSystem> CardSystem;
    static inline DBSlot<::zindora::Chest> Chest;
    static inline DBSlot<::zindora::FacebookAdValue> FacebookAdValue;
    static inline DBSlot<::zindora::GiftStalls> GiftStalls;
    static inline DBSlot<::zindora::House3DTask> House3DTask;
    static inline DBSlot<::zindora::Login> Login;
    static inline DBSlot<::zindora::Mail> Mail;
    static inline DBSlot<::zindora::MonthRankingActivity> MonthRankingActivity;
    static inline DBSlot<::zindora::Other> Other;
    static inline DBSlot<::zindora::PropIceBreakingGift> PropIceBreakingGift;
    static inline DBSlot<::zindora::Recall> Recall;
    static inline DBSlot<::zindora::RechargeActivity> RechargeActivity;
    static inline DBSlot<::zindora::RoyalPassActivity> RoyalPassActivity;
    static inline DBSlot<::zindora::ShortBattlePass> ShortBattlePass;
    static inline DBSlot<::zindora::SignBoard> SignBoard;
    static inline DBSlot<::zindora::SpecialBlockData> SpecialBlockData;
    static inline DBSlot<::zindora::StarRankingActivity> StarRankingActivity;
    static inline DBSlot<::zindora::StoreMultipleActivity> StoreMultipleActivity;
    static inline DBSlot<::zindora::Synthetic> Synthetic;
    static inline DBSlot<::zindora::Team> Team;
    static inline DBSlot<::zindora::Tmp> Tmp;
    static inline DBSlot<::zindora::Track> Track;
    static inline DBSlot<::zindora::TreasureHuntActivity> TreasureHuntActivity;
    static inline DBSlot<::zindora::User> User;
    static inline DBSlot<::zindora::UserLevelReward> UserLevelReward;
    static inline DBSlot<::zindora::VictoriesActivity> VictoriesActivity;
};

}  // namespace zindora
