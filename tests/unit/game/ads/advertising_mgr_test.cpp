#include "game/ads/advertising_mgr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

std::vector<AdvertData> Weighted(const std::vector<int>& weights) {
    std::vector<AdvertData> infos;
    for (const int weight : weights) {
        AdvertData info;
        info.id = static_cast<int>(infos.size()) + 1;
        info.weight = weight;
        infos.push_back(info);
    }
    return infos;
}

TEST(AdvertisingMgrPick, TheDrawTakesTheFirstVideoWhoseRunningWeightReachesIt) {
    struct Case {
        std::vector<int> weights;
        int draw;
        std::size_t picked;
    };
    const std::vector<Case> cases = {
        {{40, 60}, 0, 0},
        {{40, 60}, 40, 0},
        {{40, 60}, 41, 1},
        {{40, 60}, 99, 1},
        // A first video of no weight still plays on a draw of 0, once in a hundred.
        {{0, 100}, 0, 0},
        {{0, 100}, 1, 1},
        {{10, 0, 5}, 10, 0},
        {{10, 0, 5}, 11, 2},
        {{1}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ads::AdvertisingMgr::PickByWeight(Weighted(c.weights), c.draw), c.picked)
            << "draw " << c.draw << " of " << c.weights.size() << " videos";
    }
}

TEST(AdvertisingMgrPick, OnlyAPlainFileNameNamesAVideo) {
    for (const char* name : {"ToyParade.ogv", "toy-rally_2.ogv", "..ogv", "a..b"})
        EXPECT_TRUE(ads::AdvertisingMgr::IsPlainFileName(name)) << name;
    for (const char* name : {"", ".", "..", "../ToyParade.ogv", "videos/ToyParade.ogv", "/etc/passwd",
                             "..\\ToyParade.ogv", "C:ToyParade.ogv"})
        EXPECT_FALSE(ads::AdvertisingMgr::IsPlainFileName(name)) << name;
}

class AdvertisingMgrTest : public DataTest {};

// The design file's names reach the device's folders and the server's address: a video whose file
// is not a plain name is dropped, and the first that is left stands in for the others.
TEST_F(AdvertisingMgrTest, VideosNamedWithAPathAreRefusedAndTheFirstPlainOneIsTheFallback) {
    WriteAsset("Json/cfgAdvertising.json", R"({"active": true, "infos": [
        {"id": 1, "file": "../../escape.ogv", "weight": 50, "appName": "Out", "backPlane": "x", "install": "https://a"},
        {"id": 2, "file": "nested/down.ogv", "weight": 50, "appName": "Down", "backPlane": "x", "install": "https://b"},
        {"id": 1, "file": "Shipped.ogv", "weight": 0, "appName": "Shipped", "backPlane": "x", "install": "https://c"},
        {"id": 3, "file": "Fetched.ogv", "weight": 100, "appName": "Fetched", "backPlane": "x", "install": "https://d"}]})");
    ads::AdvertisingMgr::SetDownloadFolder(DataFolder() / "advertvideo");
    auto& manager = ads::AdvertisingMgr::I();
    manager.Init();
    ASSERT_EQ(manager.Cfgs().infos.size(), 2u);
    EXPECT_EQ(manager.Cfgs().infos[0].file, "Shipped.ogv");
    EXPECT_EQ(manager.Cfgs().infos[1].url, (DataFolder() / "advertvideo" / "Fetched.ogv").string());
    EXPECT_TRUE(manager.IsInit());
    // Whichever is picked, the fetched video is not on the device yet: the shipped one plays.
    EXPECT_EQ(manager.Data().appName, "Shipped");
    ads::AdvertisingMgr::SetDownloadFolder({});
}

TEST_F(AdvertisingMgrTest, AnEmptyListTurnsTheVideosOff) {
    WriteAsset("Json/cfgAdvertising.json", R"({"active": true, "infos": []})");
    auto& manager = ads::AdvertisingMgr::I();
    manager.Init();
    EXPECT_FALSE(manager.Cfgs().active);
    EXPECT_FALSE(manager.IsVideoReady());
}

}  // namespace
}  // namespace zindora::test
