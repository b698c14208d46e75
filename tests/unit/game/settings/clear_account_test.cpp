/*
 * Fills the account tables and the key-value store with what two sign-ins leave on a device, runs
 * ClearAccountData, and checks which keys and fields are left. The second test reads GuestDeviceId
 * under three login platforms. Both tests write to shared DB tables and one shared store, so they
 * first set the values that their checks rest on.
 */
#include "game/settings/clear_account.h"

#include <string>

#include <gtest/gtest.h>

#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "unit/game/account/account_fixture.h"

namespace zindora::test {
namespace {

using settings::ClearAccount;

class ClearAccountTest : public AccountTest {};

TEST_F(ClearAccountTest, TheWipeTakesTheAccountsAndItsErasedGuestsUploadQueuesAndLeavesOtherUsers) {
    DB::Account->Userid.Set("1000007");
    DB::Account->Token.Set("secret-token");
    DB::Account->LoginPlatform.Set("google");
    DB::User->Maxlv.Set(12);
    KeyValueStore& store = KeyValueStore::Get();
    store.SetString("DispatchQueueStorage.1000007.User", "[]");
    store.SetString("DispatchQueueStorage.1000007.Bag", "[]");
    // This id belongs to neither the account nor its guest. A wipe by the bare
    // "DispatchQueueStorage." prefix would take it too and fail the check below.
    store.SetString("DispatchQueueStorage.1000008.User", "[]");
    // The device's guest before the sign-in, which the service erases with the account.
    DB::Account->GuestUserid.Set("1000006");
    store.SetString("DispatchQueueStorage.1000006.User", "[]");

    auto& clear = World::Get().Root().AddChild("Settings").AddComponent<ClearAccount>();
    clear.ClearAccountData();

    EXPECT_FALSE(store.Has("DispatchQueueStorage.1000007.User"));
    EXPECT_FALSE(store.Has("DispatchQueueStorage.1000007.Bag"));
    EXPECT_FALSE(store.Has("DispatchQueueStorage.1000006.User"));
    EXPECT_TRUE(store.Has("DispatchQueueStorage.1000008.User"));
    EXPECT_EQ(DB::Account->Token.Get(), "");
    EXPECT_EQ(DB::Account->LoginPlatform.Get(), "");
    EXPECT_EQ(DB::User->Maxlv.Get(), 0);
    EXPECT_FALSE(DataManager::I().bLogined());
}

TEST_F(ClearAccountTest, OnlyALinkedAccountNamesTheDeviceForTheGuestToGoToo) {
    DB::Account->LoginPlatform.Set("");
    EXPECT_EQ(ClearAccount::GuestDeviceId(), "");
    // "guest" is a non-empty platform but still not a linked account, so testing the platform for
    // emptiness alone would not be enough.
    DB::Account->LoginPlatform.Set("guest");
    EXPECT_EQ(ClearAccount::GuestDeviceId(), "");
    DB::Account->LoginPlatform.Set("facebook");
    EXPECT_FALSE(ClearAccount::GuestDeviceId().empty());
}

}  // namespace
}  // namespace zindora::test
