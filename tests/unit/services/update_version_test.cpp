/*
 * Runs the update check against the local content server. The check compares the remote manifest
 * with the stored one, fetches the tables whose version differs and writes the manifest anew.
 * Remote and Local lay out the two sides, Check makes one whole pass, and the Watcher notes the
 * finish callback and the event sent for each stored table. The tests then read the folder back to
 * see which tables and versions were kept.
 */
#include "services/update/update_version.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/resources/load_mgr.h"
#include "framework/timing/counter_mgr.h"
#include "unit/services/services_fixture.h"

namespace zindora::test {
namespace {

/// Counts what a check reports.
struct Watcher : Object {
    void Finished() { ++finished; }
    // Keeps a copy, since a view need not outlive the event it came with.
    void Stored(std::string_view name) { stored.emplace_back(name); }
    int finished = 0;
    std::vector<std::string> stored;
};

class UpdateVersionTest : public ServicesTest {
protected:
    UpdateVersionTest() {
        DispatcherMgr::OnG("UpdateVersionData", Callback<std::string_view>(&watcher, &Watcher::Stored));
    }
    // The bus is shared by all tests and the watcher goes with this fixture, so the registration
    // may not stay behind.
    ~UpdateVersionTest() override { DispatcherMgr::OffG("UpdateVersionData"); }

    void Remote(const std::string& name, const std::string& text) {
        // The version in the path must be the appVersion that ServicesTest sets, or the check
        // looks elsewhere.
        WriteContent("config/android/1.2.0/" + name, text);
    }
    void Local(const std::string& name, const std::string& text) {
        const auto path = *LoadMgr::GetPath(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    [[nodiscard]] std::optional<std::string> Stored(const std::string& name) const {
        // Empty when there is no such file, which the tests use to show that a table was not
        // written.
        return ReadFile(*LoadMgr::GetPath(name));
    }
    void Check() {
        UpdateVersion update;
        update.func_finish = {&watcher, &Watcher::Finished};
        update.CheckVersion();
        // The replies arrive in here, while update is still in scope.
        Settle();
    }

    Watcher watcher;
};

TEST_F(UpdateVersionTest, FetchesOnlyWhatChangedAndListsItAfterwards) {
    Remote("version_manifest.json", R"({"cfgs":{"Json/cf_A.json":"3","Json/cf_B.json":"1"}})");
    Remote("Json/cf_A.json", R"({"a":"remote"})");
    Remote("Json/cf_B.json", R"({"b":1})");
    // Table A has version 3 on both sides and is left alone; B has no entry here and counts as
    // changed.
    Local("version_manifest.json", R"({"cfgs":{"Json/cf_A.json":"3"}})");
    Check();
    EXPECT_EQ(watcher.finished, 1);
    EXPECT_EQ(watcher.stored, std::vector<std::string>{"Json/cf_B.json"});
    EXPECT_EQ(Stored("Json/cf_B.json"), R"({"b":1})");
    // The manifest decides, not the folder: A has no file, yet its matching entry is enough to
    // pass it over.
    EXPECT_FALSE(Stored("Json/cf_A.json"));
    const auto manifest = VersionInfo::Read(Stored("version_manifest.json").value_or(""));
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->cfgs.at("Json/cf_A.json"), "3");
    EXPECT_EQ(manifest->cfgs.at("Json/cf_B.json"), "1");
}

TEST_F(UpdateVersionTest, AFailedOrUnreadableTableKeepsItsOldEntryAndTheCheckStillEnds) {
    // One entry for each outcome: cf_gone has no file on the server, cf_bad gets a page instead of
    // JSON, and cf_good gets an empty but valid array.
    Remote("version_manifest.json",
           R"({"cfgs":{"Json/cf_gone.json":"2","Json/cf_bad.json":"10","Json/cf_good.json":"1"}})");
    Remote("Json/cf_bad.json", "<html>maintenance</html>");
    Remote("Json/cf_good.json", "[]");
    Local("version_manifest.json", R"({"cfgs":{"Json/cf_bad.json":"9"}})");
    Local("Json/cf_bad.json", R"({"old":true})");
    Check();
    EXPECT_EQ(watcher.finished, 1);
    EXPECT_EQ(watcher.stored, std::vector<std::string>{"Json/cf_good.json"});
    EXPECT_EQ(Stored("Json/cf_bad.json"), R"({"old":true})");
    const auto manifest = VersionInfo::Read(Stored("version_manifest.json").value_or(""));
    ASSERT_TRUE(manifest);
    // The entry stays at 9 and so still differs from the remote 10, which leaves the table due at
    // the next check.
    EXPECT_EQ(manifest->cfgs.at("Json/cf_bad.json"), "9");
    // It had no entry before, so a failed fetch gives it none.
    EXPECT_FALSE(manifest->cfgs.contains("Json/cf_gone.json"));
}

TEST_F(UpdateVersionTest, AnEntryNamingAFileOutsideTheFolderIsRefusedAloneAndTheOthersAreTaken) {
    const std::filesystem::path folder = LoadMgr::GetPath("version_manifest.json")->parent_path();
    int round = 0;
    // Three ways out of the folder: climbing from its top, an absolute path, and climbing from
    // inside a subfolder.
    for (const char* hostile : {"../../escape.json", "/tmp/zindora-escape.json", "Json/../../escape.json"}) {
        // The version goes 1, 2, 3 with the rounds, so that cf_ok counts as changed each time and
        // is fetched again.
        const std::string version = std::to_string(++round);
        Remote("version_manifest.json",
               std::string(R"({"cfgs":{")") + hostile + R"(":"1","Json/cf_ok.json":")" + version + R"("}})");
        Remote("Json/cf_ok.json", "{\"round\":" + version + "}");
        watcher.finished = 0;
        watcher.stored.clear();
        Check();
        EXPECT_EQ(watcher.finished, 1) << hostile;
        EXPECT_EQ(watcher.stored, std::vector<std::string>{"Json/cf_ok.json"}) << hostile;
        EXPECT_EQ(Stored("Json/cf_ok.json"), "{\"round\":" + version + "}") << hostile;
        const auto manifest = VersionInfo::Read(Stored("version_manifest.json").value_or(""));
        ASSERT_TRUE(manifest) << hostile;
        // The whole map is compared, so the refused name must not have entered the manifest
        // either.
        EXPECT_EQ(manifest->cfgs, (decltype(manifest->cfgs){{"Json/cf_ok.json", version}})) << hostile;
        EXPECT_FALSE(std::filesystem::exists(folder / "../../escape.json")) << hostile;
        EXPECT_FALSE(std::filesystem::exists("/tmp/zindora-escape.json")) << hostile;
    }
}

TEST_F(UpdateVersionTest, ALatchMadeWhileTheTablesArriveLeavesTheManifestToBeWritten) {
    Remote("version_manifest.json", R"({"cfgs":{"Json/cf_A.json":"2"}})");
    Remote("Json/cf_A.json", R"({"a":2})");
    UpdateVersion update;
    update.func_finish = {&watcher, &Watcher::Finished};
    update.CheckVersion();
    // A dialog waits on a latch of its own, made after the check's and so the one the empty key names.
    int dialogDone = 0;
    // Created between the start of the check and its replies, so that it is the newest latch when
    // the tables are counted.
    const std::string dialog = CounterMgr::Create(Unowned([&dialogDone] { ++dialogDone; }), true);
    CounterMgr::Add(dialog);
    Settle();
    EXPECT_EQ(watcher.finished, 1);
    EXPECT_TRUE(Stored("version_manifest.json"));
    // Had the arriving table been counted on the newest latch, this one would have dropped to 0
    // and called its callback, and the check's own would still be waiting with the manifest
    // unwritten.
    EXPECT_EQ(CounterMgr::Count(dialog), 1);
    EXPECT_EQ(dialogDone, 0);
    // The latch's callback refers to a local of this test and must not outlive it.
    CounterMgr::Clear(dialog);
}

TEST_F(UpdateVersionTest, NothingChangedWritesTheManifestAgainAndFinishesAtOnce) {
    Local("version_manifest.json", R"({"cfgs":{"Json/cf_A.json":"3"}})");
    UpdateVersion update;
    update.func_finish = {&watcher, &Watcher::Finished};
    // Called directly with the manifest text, so there is no request and no Settle: the finish
    // comes within the call.
    update.ComparisonVersion(R"({"cfgs":{"Json/cf_A.json":"3"}})");
    EXPECT_EQ(watcher.finished, 1);
    // Text that cannot be read ends the check too, so whoever waits for the finish is not left
    // hanging.
    update.ComparisonVersion("not a manifest");
    EXPECT_EQ(watcher.finished, 2);
}

}  // namespace
}  // namespace zindora::test
