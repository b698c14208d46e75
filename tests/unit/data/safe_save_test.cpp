/*
 * Checks that the account token stays out of the ordinary save, and that the save holds together
 * when the process is killed, its file is damaged or the disk is full. The token tests use the
 * shared data fixture, where running a frame puts pending changes on disk. The others open a store
 * of their own, and two of them fork a child to do the writing; the parent waits for its end
 * before opening the same file. Values changed after the last Commit are expected to be gone.
 */
#include <fstream>

#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/sync/token_vault.h"
#include "engine/core/clock.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class SafeSaveTest : public DataTest {};

TEST_F(SafeSaveTest, TheTokenStaysOutOfTheSaveAndComesBackOnlyForItsUser) {
    DB::Account->Userid = "u1";
    DB::Account->Token = "s3cret-token";
    EXPECT_FALSE(Store().Has("Account.token"));
    // The setter need not write the file itself, but the token must be on disk once the frame is
    // over.
    Frame();
    const auto file = DataFolder() / "account-token.secret";
    ASSERT_TRUE(std::filesystem::exists(file));
    // All permission bits are compared, not just the owner's: the file must be 0600 and its folder
    // 0700, which leaves group and others nothing.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(std::filesystem::status(DataFolder()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    server.Table("Account").InitLocalData();
    server.Table("Account").ReadLocalData();
    EXPECT_EQ(DB::Account->Token.Get(), "s3cret-token");
    // The token was kept for u1, so with u2 as the stored user it must read as empty.
    Store().SetString("Account.userid", "u2");
    server.Table("Account").ReadLocalData();
    EXPECT_EQ(DB::Account->Token.Get(), "");

    Store().SetString("Account.userid", "u1");
    server.Table("Account").ReadLocalData();
    // Clearing the token removes its file by the end of the frame; an empty file would not do.
    DB::Account->Token = "";
    Frame();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(SafeSaveTest, NoSavedValueHoldsTheToken) {
    DB::Account->Userid = "u1";
    DB::Account->Token = "s3cret-token";
    // Writes the account's table as a whole, a second path to the store besides the setters above.
    server.Table("Account").WriteLocalData();
    Frame();
    // The raw bytes of every other file in the folder are searched, so a copy in a database's side
    // file would be found as well.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
        if (entry.path().filename() == "account-token.secret") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("s3cret-token"), std::string::npos) << entry.path();
    }
}

/// A store in a folder of its own, without an engine, as a child process may hold it.
class KilledSaveTest : public testing::Test {
public:
    // Tests run side by side in processes of their own, so each has a folder named after it.
    KilledSaveTest()
        : _folder(std::filesystem::temp_directory_path() /
                  ("zindora-data-killed-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()))) {
        // A process id can come round again, so a folder left by an earlier run is emptied first.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    ~KilledSaveTest() override { std::filesystem::remove_all(_folder); }

    [[nodiscard]] std::filesystem::path File() const { return _folder / "saved-values.sqlite"; }

private:
    std::filesystem::path _folder;
};

// The child earns coins over two frames and is killed in the middle of the third.
TEST_F(KilledSaveTest, ARestartFindsValuesAndUploadQueuesThatAgree) {
    // The fork comes before this process opens the store, because an SQLite connection must not be
    // carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const Clock clock{DeviceTime{}};
        KeyValueStore store(File());
        FakeDataServer server;
        DB::Init(server);
        server.Login("u1");
        // Three frames: the first commits 100 coins, the second 150 coins and level 3, and the
        // third, with 1150 coins and level 4, is not committed. The restart must find 150 and 3,
        // in the values and the queues alike.
        DB::Bag->Modify(PropID::Money, 100, false, "");
        store.Commit();
        DB::Bag->Modify(PropID::Money, 50, false, "");
        DB::User->Maxlv = 3;
        store.Commit();
        DB::Bag->Modify(PropID::Money, 1000, false, "");
        DB::User->Maxlv = 4;
        // SIGKILL cannot be caught, so no destructor gets to make a last commit.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child must have died by the signal; an ordinary exit would prove nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));

    const Clock clock{DeviceTime{}};
    KeyValueStore store(File());
    FakeDataServer server;
    DB::Init(server);
    server.Login("u1");
    server.LoadLocalData();
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 150);
    EXPECT_EQ(DB::User->Maxlv, 3);
    EXPECT_EQ(server.Table("Bag").QueueText(), R"([{"code":0,"msg":null,"data":{"prop.Money":150}}])");
    EXPECT_EQ(server.Table("User").QueueText(), R"([{"code":0,"msg":null,"data":{"maxlv":3}}])");
}

TEST_F(KilledSaveTest, ADamagedSaveIsSetAsideAndTheGameStartsAfresh) {
    std::ofstream(File()) << "this is no saved game, only some words written over it";
    // Opening a file that is no database must not throw. The store starts empty and the old file
    // is kept whole under a new name.
    const KeyValueStore store(File());
    EXPECT_FALSE(store.Has("User.maxlv"));
    const auto aside = File().string() + ".damaged-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    std::ifstream kept(aside);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "this is no saved game, only some words written over it");
}

// The child's file may not grow past its size: a full disk.
TEST_F(KilledSaveTest, AFullDiskIsReportedAndLosesNothingSaved) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KeyValueStore store(File());
        store.SetInt("Bag.prop.Money", 100);
        store.Commit();
        // The default action of SIGXFSZ would end the child at the first write over the limit.
        // Ignored, it lets that write fail, and the store can report it.
        signal(SIGXFSZ, SIG_IGN);
        // Leaves 4096 bytes over the present size, while the string below needs 1 << 20 = 1048576.
        const rlimit limit{static_cast<rlim_t>(std::filesystem::file_size(File()) + 4096),
                           static_cast<rlim_t>(std::filesystem::file_size(File()) + 4096)};
        setrlimit(RLIMIT_FSIZE, &limit);
        store.SetString("Track.big", std::string(1 << 20, 'x'));
        // Shares a commit with the string that does not fit, so it must fail with it: the parent
        // still reads 100.
        store.SetInt("Bag.prop.Money", 7);
        bool reported = false;
        try {
            store.Commit();
        } catch (const Error& error) {
            reported = std::string(error.what()).find("disk full") != std::string::npos;
        }
        // The exit code carries the result to the parent. It is 0 only if the error named the full
        // disk and the changes still wait as uncommitted. Leaving by _exit also skips the
        // destructors and the test runner's own shutdown.
        _exit(reported && store.HasUncommitted() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("Bag.prop.Money"), 100);
}

}  // namespace
}  // namespace zindora::test
