/*
 * Checks the vibration switch, the single shared controller and the country code lookup. A
 * recording function stands in for the device's haptics, so each tap ends up in a list that can be
 * compared. The haptics hook is static, and TearDown therefore resets it.
 */
#include "framework/device/vibration_controller.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "framework/device/native_platform.h"

namespace zindora {
namespace {

class VibrationTest : public testing::Test {
protected:
    void SetUp() override {
        // A leftover file has to go before the store opens it, or an earlier saved switch would
        // decide the first-start test.
        std::filesystem::remove(file);
        store = std::make_unique<KeyValueStore>(file);
        VibrationController::SetHaptics([this](ImpactStrength strength) { taps.push_back(strength); });
    }
    void TearDown() override {
        // The hook points at this fixture's list and would otherwise outlive it.
        VibrationController::SetHaptics(nullptr);
        std::filesystem::remove(file);
    }

    VibrationController& Make() {
        return world.Root().AddChild("Vibration").AddComponent<VibrationController>();
    }

    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zindora-vibration-" + std::to_string(::getpid()) + ".db");
    std::unique_ptr<KeyValueStore> store;
    World world;
    std::vector<ImpactStrength> taps;
};

TEST_F(VibrationTest, TapsWhileOnWhichAFirstStartIs) {
    VibrationController& controller = Make();
    EXPECT_EQ(VibrationController::I(), &controller);
    EXPECT_TRUE(controller.IsShockdOn());
    controller.ImpactL();
    controller.ImpactM();
    controller.ImpactH();
    controller.Impact();
    // Plain Impact taps at medium strength, hence the second Medium at the end.
    EXPECT_EQ(taps, (std::vector{ImpactStrength::Light, ImpactStrength::Medium, ImpactStrength::Heavy,
                                 ImpactStrength::Medium}));
    controller.SetShockOn(false);
    controller.ImpactL();
    controller.ImpactM();
    controller.ImpactH();
    controller.Impact();
    EXPECT_EQ(taps.size(), 4u);
    EXPECT_FALSE(store->Has(VibrationController::kSavedKey));  // saving is the settings screen's
}

TEST_F(VibrationTest, ReadsTheSavedSwitchAndKeepsTheFirstAcrossScenes) {
    // Stored before either controller is made, so that both start with the switch off, where a
    // missing key means on.
    store->SetInt(VibrationController::kSavedKey, 0);
    VibrationController& first = Make();
    VibrationController& second = Make();
    EXPECT_FALSE(second.IsShockdOn());
    EXPECT_EQ(VibrationController::I(), &first);
    // The first controller becomes the instance and its node moves to the persistent root; the
    // second stays where it was added.
    EXPECT_EQ(first.GetNode().Parent(), &world.PersistentRoot());
    EXPECT_EQ(second.GetNode().Parent(), &world.Root());
    second.GetNode().DestroyNow();
    EXPECT_EQ(VibrationController::I(), &first);  // only the instance itself clears it
    first.GetNode().DestroyNow();
    EXPECT_EQ(VibrationController::I(), nullptr);
}

TEST(NativePlatform, ReportsNoCountryWithoutThePlatform) {
    // Init keeps its first function for the whole process, so the empty answer can be checked only
    // before it is called.
    EXPECT_EQ(NativePlatform::Helper::GetCountryCode(), "");
    NativePlatform::Helper::Init([] { return std::string("ES"); });
    NativePlatform::Helper::Init([] { return std::string("FR"); });  // later calls do nothing
    EXPECT_EQ(NativePlatform::Helper::GetCountryCode(), "ES");
}

}  // namespace
}  // namespace zindora
