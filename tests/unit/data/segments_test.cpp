/*
 * Checks how a player's labels choose a rule that redirects resource paths, and how a buffer pool
 * gathers changes by path and applies them in one Save. For the labels, a config brings filters,
 * rules and groups, FetchLabels asks the getters for values, RefreshMatchedRule picks a group's
 * rule, and GetRealPath maps paths by that rule. The pool takes additions and new values in any
 * number, and reports the results through its callback when saved.
 */
#include <nlohmann/json.hpp>

#include "data/segments/user_label_manager.h"
#include "data/sync/data_buffer_pool.h"
#include "framework/resources/storage_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using nuvok::user_label::EquationType;
using nuvok::user_label::UserLabelConfig;

class SegmentsTest : public DataTest {
public:
    // The manager is shared by the whole process, so a config or rule left behind would reach the
    // next test.
    ~SegmentsTest() override { UserLabelManager::Instance().Clear(); }
};

TEST_F(SegmentsTest, LabelsPassFiltersByTheirEquation) {
    struct Case {
        EquationType equation;
        std::vector<std::string> values;
        std::string label;
        bool passes;
    };
    // Ranges include both ends, and a bound or label that is no number fails. The Target forms
    // look for the value in the label, the Field forms for the label in the value, both without
    // regard to case; Full does regard it. An empty label does not match even an empty value.
    const std::vector<Case> cases = {
        {EquationType::RangeInt, {"min", "5"}, "5", true},
        {EquationType::RangeInt, {"min", "5"}, "6", false},
        {EquationType::RangeInt, {"3", "max"}, "3", true},
        {EquationType::RangeInt, {"a", "5"}, "1", false},
        {EquationType::RangeInt, {"1", "9"}, "abc", false},
        {EquationType::ContainTarget, {"US"}, "us-east", true},
        {EquationType::Full, {"US"}, "us", false},
        {EquationType::ContainField, {"us-east"}, "US", true},
        {EquationType::StartContainTarget, {"u"}, "us", true},
        {EquationType::StartContainField, {"usa"}, "us", true},
        {EquationType::Full, {""}, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserLabelManager::Compare(c.label, c.equation, c.values), c.passes) << c.label;
    }
}

TEST_F(SegmentsTest, TheHighestMatchingGroupPicksTheRuleAndPathsStayInside) {
    auto& manager = UserLabelManager::Instance();
    // An equation may be given by its name or by its number, and both filters must load.
    manager.SetConfig(UserLabelConfig::FromJson(Json::parse(R"({
        "filters": {"us": {"name": "us", "field": "region", "equation": "Full", "values": ["us"]},
                    "payer": {"name": "payer", "field": "total_consume", "equation": 6, "values": ["1", "max"]}},
        "rules": {"a": {"name": "a", "replacements": {"Json/cfgModel": "Json/B/cfgModel"}},
                  "b": {"name": "b", "replacements": {"Json/cfgModel": "../../secret", "Json/cfgMail": "/etc/passwd"}}},
        "groups": [{"required": ["us"], "priority": 1, "rule": "a"},
                   {"excluded": ["payer"], "priority": 5, "rule": "b"}]})")));
    // No rule has been matched yet, so the path comes back as it was given.
    EXPECT_EQ(manager.GetRealPath("Json/cfgModel"), "Json/cfgModel");
    // Both groups match: the region is "us", and a total of 0 lies below the payer filter's
    // minimum of 1, so nothing excludes the second. Priority 5 beats 1, which gives rule "b".
    const std::vector<UserLabelGetter> labels = {
        {"region", [] { return std::optional<std::string>("us"); }},
        {"total_consume", [] { return std::optional<std::string>("0"); }}};
    manager.FetchLabels(labels);
    manager.RefreshMatchedRule();
    ASSERT_TRUE(manager.MatchedRule().has_value());
    EXPECT_EQ(manager.MatchedRule()->Name, "b");
    // Rule "b" leads out of the resource folder, once by climbing and once from the root. Both
    // replacements are refused and the asked-for path stays.
    EXPECT_EQ(manager.GetRealPath("Json/cfgModel"), "Json/cfgModel");
    EXPECT_EQ(manager.GetRealPath("Json/cfgMail"), "Json/cfgMail");
    manager.SetRule("a");
    EXPECT_EQ(manager.GetRealPath("Json/cfgModel"), "Json/B/cfgModel");
}

TEST_F(SegmentsTest, ThePercentageIsDrawnOnceAndTheFirstCampaignStays) {
    const auto first = UserLabelGetters::GetPercentageLabel();
    EXPECT_EQ(UserLabelGetters::GetPercentageLabel(), first);
    // The label is the text of a number from 1 to 99; 0 and 100 are never drawn.
    const int bucket = std::stoi(*first);
    EXPECT_GE(bucket, 1);
    EXPECT_LE(bucket, 99);
    UserLabelGetters::SetCampaign("fb");
    UserLabelGetters::SetCampaign("tiktok");
    EXPECT_EQ(UserLabelGetters::Campaign(), "fb");
}

// One row inside another gives the pool paths of two steps, such as "user.lv".
struct PoolLevel {
    ZINDORA_ROW((int, lv), (std::vector<int>, medal));
};
struct PoolRoot {
    ZINDORA_ROW((PoolLevel, user), (std::string, name));
};

TEST_F(SegmentsTest, TheBufferPoolAppliesPathsTogether) {
    DataBufferPool<PoolRoot> pool("Pool");
    pool.root.user.lv = 5;
    pool.root.user.medal = {0, 0};
    std::vector<std::string> added;
    pool.callback_add = [&](const std::string& path, const std::string& alias, const Json& value) {
        added.push_back(path + "@" + alias + "=" + JsonText(value));
    };
    // Additions to one path are summed until Save: 5 + 2 + 2 = 9, reported once with the final
    // value.
    pool.ModifyInt("user.lv", 2);
    pool.ModifyInt("user.lv", 2);
    // The ending picks one element of the list, so {0, 0} becomes {0, 7}. The report strips it
    // from the path and keeps it in the alias.
    pool.Add("user.medal.|List<int>-1", Json(7));
    bool ran = false;
    pool.Add("name", Json("Ann"), [&ran] { ran = true; });
    pool.Save();
    EXPECT_EQ(pool.root.user.lv, 9);
    EXPECT_EQ(pool.root.user.medal, (std::vector<int>{0, 7}));
    EXPECT_EQ(pool.root.name, "Ann");
    EXPECT_TRUE(ran);
    EXPECT_EQ(added,
              (std::vector<std::string>{"user.lv@Pool.user.lv=9", "user.medal@Pool.user.medal.|List<int>-1=7",
                                        "name@=\"Ann\""}));
    EXPECT_TRUE(pool.dicts.empty() && pool.alias.empty() && pool.funcs.empty());
    // Add takes an unknown path without complaint; it is Save that throws.
    pool.Add("nothing.lv", Json(1));
    EXPECT_THROW(pool.Save(), Error);
}

}  // namespace
}  // namespace zindora::test
