/*
 * Checks the typed reads and writes that StorageMgr lays over the engine's key-value store. Some
 * tests write raw values straight into the store and read them through the manager, others go the
 * opposite way, so both sides must agree on keys and on the stored form.
 */
#include "framework/resources/storage_mgr.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/storage/key_value_store.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class StorageMgrTest : public EngineTest {};

TEST_F(StorageMgrTest, ReadsFallBackOnTheirDefaults) {
    KeyValueStore& store = GetEngine().SavedValues();
    store.SetInt("two", 2);
    store.SetInt("one", 1);
    store.SetString("text", "abc");
    store.SetString("empty", "");
    store.SetString("when", "12/17/2026 11:59:26 PM");
    store.SetString("nonsense", "not a date");

    // A stored 2 reads as false even though the default is true: the default serves absent keys,
    // and of these two numbers only 1 counts as true.
    EXPECT_FALSE(StorageMgr::GetBool("two", true));
    EXPECT_TRUE(StorageMgr::GetBool("one", false));
    EXPECT_TRUE(StorageMgr::GetBool("absent", true));
    EXPECT_EQ(StorageMgr::GetInt("text", 9), 9);
    EXPECT_EQ(StorageMgr::GetString("absent", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(StorageMgr::GetFloat("absent", 0.5f), 0.5f);

    const DateTime fallback(2020, 1, 1);
    // The stored text is month first with a 12-hour clock, so 11 PM becomes hour 23.
    EXPECT_EQ(StorageMgr::GetDateTime("when", fallback), DateTime(2026, 12, 17, 23, 59, 26));
    EXPECT_EQ(StorageMgr::GetDateTime("empty", fallback), fallback);
    EXPECT_EQ(StorageMgr::GetDateTime("nonsense", fallback), fallback);
    EXPECT_EQ(StorageMgr::GetDateTime("absent", fallback), fallback);
}

TEST_F(StorageMgrTest, ObjectsAreJsonText) {
    EXPECT_TRUE(StorageMgr::GetObject("GameScene.Record.FixedData").is_null());
    // The default is itself JSON text and is parsed, so "{}" comes back as an empty object.
    EXPECT_EQ(StorageMgr::GetObject("Mail.mails.7", "{}"), Json::object());
    StorageMgr::SetObject("record", Json{{"lv", 3}, {"ids", {1, 2}}});
    // The text is compact and keeps "lv" ahead of "ids", the order in which they were given.
    EXPECT_EQ(*GetEngine().SavedValues().GetString("record"), R"({"lv":3,"ids":[1,2]})");
    EXPECT_EQ(StorageMgr::GetObject("record").at("lv"), 3);
    StorageMgr::SetString("broken", "{");
    EXPECT_THROW((void)StorageMgr::GetObject("broken"), Error);
    StorageMgr::DelKey("record");
    EXPECT_FALSE(StorageMgr::IsHave("record"));
}

TEST_F(StorageMgrTest, ValuesAreRememberedAcrossARestart) {
    StorageMgr::SetBool("User.bVibrate", false);
    StorageMgr::SetFloat("volume", 0.25f);
    StorageMgr::SetString("LanguageIdentify", "Spanish");
    Frame();
    Restart();
    EXPECT_FALSE(StorageMgr::GetBool("User.bVibrate", true));
    EXPECT_FLOAT_EQ(StorageMgr::GetFloat("volume"), 0.25f);
    EXPECT_EQ(StorageMgr::GetString("LanguageIdentify"), "Spanish");
}

}  // namespace
}  // namespace zindora::test
