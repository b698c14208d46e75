/*
 * Defines the slots of all player tables and creates the tables from them. Each slot's constructor
 * adds a creator to one shared list during static initialisation; DB::Init later runs the creators
 * in that order, and each points its slot at the live module. Until then a slot holds null, so
 * nothing may read a table before DB::Init.
 */
#include "data/player/db.h"

#include "data/sync/data_manager.h"

namespace zindora {
namespace {

// A static inside the function is built on its first use, so the list exists for whichever slot
// registers first.
std::vector<DBSlotBase::Creator>& Creators() {
    static std::vector<DBSlotBase::Creator> creators;
    return creators;
}

}  // namespace

DBSlotBase::DBSlotBase(Creator creator) {
    Creators().push_back(std::move(creator));
}

const std::vector<DBSlotBase::Creator>& DBSlotBase::All() {
    return Creators();
}

// After the registry above, in the order of their declarations.
DBSlot<player::Account> DB::Account;
// Statics of one source file are initialised from top to bottom, so moving a line here changes the
// order in which the tables are created.
DBSlot<player::Achieve> DB::Achieve;
DBSlot<player::Bag> DB::Bag;
DBSlot<player::BakingTovlarActivity> DB::BakingTovlarActivity;
DBSlot<player::Booster> DB::Booster;
DBSlot<player::CardSystem> DB::CardSystem;
DBSlot<player::Chest> DB::Chest;
DBSlot<player::FacebookAdValue> DB::FacebookAdValue;
DBSlot<player::GiftStalls> DB::GiftStalls;
DBSlot<player::House3DTask> DB::House3DTask;
DBSlot<player::Login> DB::Login;
DBSlot<player::Mail> DB::Mail;
DBSlot<player::MonthRankingActivity> DB::MonthRankingActivity;
DBSlot<player::Other> DB::Other;
DBSlot<player::PropIceBreakingGift> DB::PropIceBreakingGift;
DBSlot<player::Recall> DB::Recall;
DBSlot<player::RechargeActivity> DB::RechargeActivity;
DBSlot<player::RoyalPassActivity> DB::RoyalPassActivity;
DBSlot<player::ShortBattlePass> DB::ShortBattlePass;
DBSlot<player::SignBoard> DB::SignBoard;
DBSlot<player::SpecialBlockData> DB::SpecialBlockData;
DBSlot<player::StarRankingActivity> DB::StarRankingActivity;
DBSlot<player::StoreMultipleActivity> DB::StoreMultipleActivity;
DBSlot<player::Synthetic> DB::Synthetic;
DBSlot<player::Team> DB::Team;
DBSlot<player::Tmp> DB::Tmp;
DBSlot<player::Track> DB::Track;
DBSlot<player::TreasureHuntActivity> DB::TreasureHuntActivity;
DBSlot<player::User> DB::User;
DBSlot<player::UserLevelReward> DB::UserLevelReward;
DBSlot<player::VictoriesActivity> DB::VictoriesActivity;

void DB::Init() {
    Init(DataManager::I());
}

void DB::Init(AbsDispatchServlet& owner) {
    for (const auto& create : DBSlotBase::All()) create(owner);
}

}  // namespace zindora
