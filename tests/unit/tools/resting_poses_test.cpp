#include "asset_builder/resting_poses.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "asset_builder/model_recipe.h"
#include "asset_builder/recipe_text.h"
#include "engine/core/files.h"

namespace zindora::build {
namespace {

namespace fs = std::filesystem;

// A brick rests on each of its six faces, the broad ones likeliest, and shows from above the
// sides of the face it lies on.
TEST(RestingPoses, ABrickRestsOnEachFaceTheBroadOnesLikeliest) {
    const Model brick = BuildModel("box 0.9 0.5 0.7 0 #ff0000\n");
    const std::vector<RestingPose> poses = RestingPoses(brick.mesh);
    ASSERT_EQ(poses.size(), 6u);
    float total = 0.0f;
    for (const RestingPose& pose : poses) total += pose.likelihood;
    EXPECT_NEAR(total, 1.0f, 1e-3f);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(std::abs(poses[i].down.y), 1.0f, 1e-3f);
        EXPECT_NEAR(poses[i].narrowest, 0.7f, 0.01f);
        EXPECT_NEAR(poses[i].widest, std::hypot(0.9f, 0.7f), 0.01f);
    }
    for (size_t i = 4; i < 6; ++i) EXPECT_NEAR(std::abs(poses[i].down.x), 1.0f, 1e-3f);
    EXPECT_GT(poses[1].likelihood, poses[2].likelihood);
    EXPECT_GT(poses[3].likelihood, poses[4].likelihood);
    // Laid down, the face it rests on faces the table.
    const Vec3 laid = poses[0].Lay() * poses[0].down;
    EXPECT_NEAR(laid.y, -1.0f, 1e-4f);
}

// A stick that would have to tip less than a knock's worth to fall off its end never stands on it,
// and its drops end on its sides instead of being lost.
TEST(RestingPoses, AThinStickNeverStandsOnItsEnd) {
    const Model stick = BuildModel("box 0.16 1.0 0.16 0 #ffffff\n");
    const std::vector<RestingPose> poses = RestingPoses(stick.mesh);
    ASSERT_EQ(poses.size(), 4u);
    float total = 0.0f;
    for (const RestingPose& pose : poses) {
        EXPECT_NEAR(pose.down.y, 0.0f, 1e-3f);
        EXPECT_NEAR(pose.narrowest, 0.16f, 0.01f);
        total += pose.likelihood;
    }
    EXPECT_NEAR(total, 1.0f, 1e-3f);
}

/// One toy's poses as the record keeps them: likelihood, narrowest and widest, a pose a group.
std::string Describe(const std::vector<RestingPose>& poses) {
    std::string line;
    for (const RestingPose& pose : poses) {
        line += fmt::format(" | {:.2f} {:.2f} {:.2f}", pose.likelihood, pose.narrowest, pose.widest);
    }
    return line;
}

std::map<std::string, std::vector<std::array<float, 3>>> ReadRecord(const fs::path& file) {
    std::map<std::string, std::vector<std::array<float, 3>>> record;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string name, bar;
        words >> name;
        auto& poses = record[name];
        std::array<float, 3> pose{};
        while (words >> bar >> pose[0] >> pose[1] >> pose[2]) poses.push_back(pose);
    }
    return record;
}

using Kept = std::array<float, 3>;

/// Pairs each pose on record with one of `poses` that lies within the drift. Rare poses come and go
/// with the least change of a hull, so only those of at least `kNoticed` must find a partner.
/// Returns what does not match, or nothing.
std::string Unmatched(const std::vector<Kept>& kept, const std::vector<RestingPose>& poses) {
    constexpr float kLikelihoodDrift = 0.03f, kWidthDrift = 0.02f, kNoticed = 0.05f;
    std::vector<bool> taken(poses.size(), false);
    std::string missing;
    for (const Kept& pose : kept) {
        std::optional<size_t> best;
        float nearest = 3.0f;
        for (size_t i = 0; i < poses.size(); ++i) {
            const float off = std::max({std::abs(poses[i].likelihood - pose[0]) / kLikelihoodDrift,
                                        std::abs(poses[i].narrowest - pose[1]) / kWidthDrift,
                                        std::abs(poses[i].widest - pose[2]) / kWidthDrift});
            if (!taken[i] && off <= 1.0f && off < nearest) best = i, nearest = off;
        }
        if (best) {
            taken[*best] = true;
        } else if (pose[0] >= kNoticed) {
            missing +=
                fmt::format(" a pose on record ({:.2f} {:.2f} {:.2f}) is gone;", pose[0], pose[1], pose[2]);
        }
    }
    for (size_t i = 0; i < poses.size(); ++i) {
        if (!taken[i] && poses[i].likelihood >= kNoticed) missing += fmt::format(" pose {} is new;", i + 1);
    }
    return missing;
}

// Every toy of the game rests in the poses on record, each wide enough to tap. A changed recipe
// that moves them shows here: look at its poses in the gallery, then write the line it prints
// into the record.
TEST(RestingPoses, EveryToyRestsAsRecordedAndIsWideEnoughToTap) {
    const fs::path toys = "assets/Elements";
    const auto record = ReadRecord("tests/fixtures/toys/resting_poses.txt");
    size_t checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(toys)) {
        if (entry.path().extension() != ".model" || entry.path().parent_path().filename() == "Board")
            continue;
        const std::string name = fs::relative(entry.path(), toys).replace_extension().generic_string();
        const auto text = ReadFile(entry.path());
        ASSERT_TRUE(text) << name;
        const std::vector<RestingPose> poses = RestingPoses(BuildModel(*text).mesh);
        for (size_t i = 0; i < poses.size(); ++i)
            EXPECT_GE(poses[i].narrowest, kNarrowestToy) << name << " is a sliver in its pose " << i + 1;
        ++checked;
        const auto kept = record.find(name);
        const std::string wrong = kept == record.end() ? " not on record" : Unmatched(kept->second, poses);
        if (!wrong.empty())
            ADD_FAILURE() << name << ":" << wrong << " it rests now as\n" << name << Describe(poses);
    }
    EXPECT_EQ(checked, record.size()) << "the record names toys that are gone";
    EXPECT_GT(checked, 100u);
}

}  // namespace
}  // namespace zindora::build
