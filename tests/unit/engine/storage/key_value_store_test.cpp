/*
 * Checks that the key-value store answers from memory at once, keeps on disk exactly what was
 * committed, and fails with a clear error. Most tests write through one store, let it close and
 * open the same file again, because only a second store shows what reached the disk. Others look
 * in through SQLite directly or kill a child process between commits. The last test covers the
 * lock that keeps two games off one data folder.
 */
#include "engine/storage/key_value_store.h"

#include <csignal>
#include <limits>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/storage/data_folder_lock.h"

namespace zindora {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep parallel runs apart. Clearing the folder first removes
        // what an earlier process with the same id may have left.
        _folder = fs::temp_directory_path() / fmt::format("zindora-{}-{}", test->name(), getpid());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    [[nodiscard]] fs::path File() const { return _folder / "saved.db"; }
    [[nodiscard]] const fs::path& Folder() const { return _folder; }

private:
    fs::path _folder;
};

TEST_F(KeyValueStoreTest, AnswersReadsAtOnceAndOnlyInTheKindWritten) {
    KeyValueStore store(File());
    store.SetInt("User.maxlv", 12);
    store.SetFloat("User.volume", 0.5f);
    store.SetString("User.name", "Ann");

    EXPECT_TRUE(store.HasUncommitted());
    EXPECT_EQ(store.GetInt("User.maxlv"), 12);
    EXPECT_EQ(store.GetFloat("User.volume"), 0.5f);
    EXPECT_EQ(store.GetString("User.name"), "Ann");

    // A stored value is not converted: 12 written as an int cannot be read as a string or a float.
    EXPECT_EQ(store.GetString("User.maxlv"), std::nullopt);
    EXPECT_EQ(store.GetFloat("User.maxlv"), std::nullopt);
    EXPECT_EQ(store.GetInt("User.volume"), std::nullopt);
    EXPECT_EQ(store.GetInt("User.name"), std::nullopt);
    EXPECT_TRUE(store.Has("User.name"));
    EXPECT_FALSE(store.Has("User.missing"));

    // Writing a key again replaces its kind as well as its value.
    store.SetString("User.maxlv", "13");
    EXPECT_EQ(store.GetInt("User.maxlv"), std::nullopt);
    EXPECT_EQ(store.GetString("User.maxlv"), "13");
    store.Delete("User.maxlv");
    EXPECT_FALSE(store.Has("User.maxlv"));
}

TEST_F(KeyValueStoreTest, KeepsCommittedValuesExactlyAcrossReopening) {
    // The length is given because a plain C string would end at the zero byte and keep just "a".
    const std::string zeroInside("a\0b", 3);
    {
        KeyValueStore store(File());
        store.SetInt("low", std::numeric_limits<std::int32_t>::min());
        store.SetInt("high", std::numeric_limits<std::int32_t>::max());
        store.SetFloat("tenth", 0.1f);
        // Has no fraction, yet it must come back as a float and not as an int.
        store.SetFloat("whole", 3.0f);
        store.SetString("empty", "");
        store.SetString("zero", zeroInside);
        store.SetString("Mail.mails.7", "{\"title\":\"Привет ✨\"}");
        store.SetString("gone", "x");
        store.Commit();
        // Deleted after a commit, so the deletion itself has to reach the file.
        store.Delete("gone");
        store.Commit();
        EXPECT_FALSE(store.HasUncommitted());
    }
    KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("high"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole"), 3.0f);
    EXPECT_EQ(store.GetInt("whole"), std::nullopt);
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.GetString("zero"), zeroInside);
    EXPECT_EQ(store.GetString("Mail.mails.7"), "{\"title\":\"Привет ✨\"}");
    EXPECT_FALSE(store.Has("gone"));
}

TEST_F(KeyValueStoreTest, CommitsInWriteAheadModeThatAnotherReaderSeesAtOnce) {
    KeyValueStore store(File());
    store.SetInt("Bag.prop.Money", 120);
    store.Commit();

    // A second connection, opened while the store still holds the file, sees what is committed and
    // not what the store has in memory.
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open_v2(File().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    std::string mode;
    int money = 0;
    // A callback must return 0 or sqlite3_exec stops, so the comma stores the value and then
    // yields 0.
    sqlite3_exec(
        reader, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) { return *static_cast<std::string*>(out) = values[0], 0; },
        &mode, nullptr);
    // If the row is missing the callback never runs, and money stays 0 and fails the check below.
    sqlite3_exec(
        reader, "SELECT value FROM saved_values WHERE key = 'Bag.prop.Money'",
        [](void* out, int, char** values, char**) {
            return *static_cast<int*>(out) = std::stoi(values[0]), 0;
        },
        &money, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(mode, "wal");
    EXPECT_EQ(money, 120);
}

// The child pays, commits, grants, and is killed before the grant's frame ends.
TEST_F(KeyValueStoreTest, AKillLosesOnlyTheFrameItInterrupted) {
    // The folder's path was made before the fork, so parent and child use the same file although
    // their process ids differ.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store(File());
        store.SetInt("Bag.prop.Money", 100);
        store.SetString("Track.order", "paid");
        store.Commit();
        store.SetInt("Bag.prop.Money", 50);
        store.SetInt("Bag.prop.Energy", 5);
        // Not committed either, so the kill must undo it along with the two writes above: Money
        // returns to 100, not to 50 or nothing.
        store.DeleteAll();
        // SIGKILL cannot be caught, so no destructor gets a chance to commit.
        raise(SIGKILL);
        // Reached only if the signal could not be raised. The parent then sees a normal exit and
        // the test fails.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("Bag.prop.Money"), 100);
    EXPECT_EQ(store.GetString("Track.order"), "paid");
    EXPECT_FALSE(store.Has("Bag.prop.Energy"));
}

TEST_F(KeyValueStoreTest, DeleteAllForgetsEverythingWrittenBeforeIt) {
    {
        KeyValueStore store(File());
        store.SetInt("User.maxlv", 3);
        store.SetString("User.name", "Ann");
        store.Commit();
        store.SetInt("User.coins", 9);
        // Covers both the committed keys and the coins still waiting. The language is written
        // afterwards, so it survives the same commit.
        store.DeleteAll();
        store.SetString("LanguageIdentify", "English");
        EXPECT_FALSE(store.Has("User.maxlv"));
        EXPECT_FALSE(store.Has("User.coins"));
        store.Commit();
    }
    const KeyValueStore store(File());
    EXPECT_FALSE(store.Has("User.maxlv"));
    EXPECT_FALSE(store.Has("User.name"));
    EXPECT_FALSE(store.Has("User.coins"));
    EXPECT_EQ(store.GetString("LanguageIdentify"), "English");
}

TEST_F(KeyValueStoreTest, AnUnreadableFileIsAnErrorThatNamesIt) {
    // A folder in the file's place makes opening fail.
    fs::create_directories(File());
    try {
        const KeyValueStore store(File());
        FAIL() << "opened a folder";
    } catch (const Error& error) {
        EXPECT_NE(std::string_view(error.what()).find(File().string()), std::string_view::npos)
            << error.what();
    }
}

TEST_F(KeyValueStoreTest, OneGameAtATimeHoldsADataFolder) {
    {
        // The inner scope ends this lock's life, so the folder can be locked again below.
        const DataFolderLock first(Folder());
        try {
            const DataFolderLock second(Folder());
            FAIL() << "two games hold one folder";
        } catch (const Error& error) {
            EXPECT_EQ(
                std::string(error.what()),
                fmt::format("another game is already running on the data folder {}", Folder().string()));
        }
    }
    EXPECT_NO_THROW(DataFolderLock{Folder()});
    // The lock does not create a missing folder.
    EXPECT_THROW(DataFolderLock{Folder() / "missing"}, Error);
}

}  // namespace
}  // namespace zindora
