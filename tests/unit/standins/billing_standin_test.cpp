/*
 * Checks the payment service that BillingStandin plays, alone and together with the store's
 * IAPManager. The order is fixed: initialize, then buy, then a result that carries a token, then
 * confirmPurchase with that token. A result that is not confirmed is kept over a Reset, and in a
 * file once KeepIn names one, and comes again after the next set-up. Tests therefore play the end
 * of a process by resetting and initializing again, and count what arrives.
 */
#include "standins/billing/billing_standin.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/design/data_cfg.h"
#include "data/design/store_rows.h"
#include "engine/core/files.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "framework/scenes/scene_mgr.h"
#include "game/store/iap_manager.h"
#include "services/sdk/native_invoke.h"
#include "standins/billing/billing_sheet.h"
#include "standins/native/focus_hold.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

using standins::BillingMode;
using standins::BillingStandin;

/// Writes down every change of the game's focus.
class BillingFocusWatch : public Component {
public:
    static void Declare(Declaration<BillingFocusWatch>& /*declare*/) {}
    void FocusChanged(bool focused) override { changes.push_back(focused); }
    std::vector<bool> changes;
};

ZINDORA_COMPONENT(BillingFocusWatch);

class BillingStandinTest : public EngineTest {
public:
    BillingStandinTest() {
        WriteAsset("Templates/Standins/BillingSheet.xml",
                   R"(<Node name="BillingSheet"><BillingSheet/></Node>)");
        SceneMgr::tfSuperRoot = Ref<Node>(&World::Get().Root().AddChild("Super"));
        watch = &World::Get().Root().AddChild("Watch").AddComponent<BillingFocusWatch>();
        cfbt_Stores row;
        row.index = 4;
        // The id joins two names with a bar; the answers and the buy calls below use the first,
        // coins_2800.
        row.id = "coins_2800|ios.coins";
        row.name = "BUCKET OF GOLDS";
        row.usd = 4.99f;
        DataCfg::cfbt_Storess.push_back(row);
        Listen();
    }
    // Undoes the static state piece by piece: the store manager, the file, the catalogue, the mode
    // and the service. Each token heard is then confirmed, those a test has confirmed itself among
    // them.
    ~BillingStandinTest() override {
        if (store::IAPManager::Exists()) store::IAPManager::I().Destroy();
        BillingStandin::KeepIn({});
        DataCfg::cfbt_Storess.clear();
        BillingStandin::SetMode(BillingMode::ask);
        BillingStandin::Reset();
        // The service keeps what the game did not confirm; a test leaves nothing behind.
        for (const auto& token : tokens) BillingStandin::Invoke("confirmPurchase", {token});
        standins::FocusHold::Reset();
        sdk::NativeInvoke::Reset();
        SceneMgr::Reset();
    }

    void Listen() {
        // The handlers belong to the receiver and not to the state that NativeInvoke::Reset drops,
        // so tests that reset midway still hear messages without listening again.
        auto& receiver = sdk::NativeReceiver::Ensure(store::IAPManager::kReceiver);
        receiver.On("OnSetupFinished", [this](const std::string& text) { setups.push_back(text); });
        receiver.On("OnPurchaseFinished", [this](const std::string& text) {
            const Json answer = ParseJson(text);
            purchases.push_back(answer);
            // Added together with the answer, so tokens[i] belongs to purchases[i].
            tokens.push_back(answer["token"].get<std::string>());
        });
    }

    static void Initialize() {
        Json setup = Json::object();
        // The first product has a row in the catalogue, the second has none and so no price.
        setup["products"] = Json::array({Json{{"id", "coins_2800|ios.coins"}, {"productType", 0}},
                                         Json{{"id", "unknown|ios.unknown"}, {"productType", 0}}});
        BillingStandin::Invoke("initialize", {sdk::NativeInvoke::ConvertDictionaryToJsonObject(&setup)});
    }

    [[nodiscard]] static standins::BillingSheet* Sheet() {
        // Looked up anew on each call, because the sheet is gone once it has answered; null means
        // that none is open.
        Node* node = World::Get().Find("BillingSheet");
        return node != nullptr ? node->GetComponent<standins::BillingSheet>() : nullptr;
    }

    BillingFocusWatch* watch = nullptr;
    std::vector<std::string> setups;
    std::vector<Json> purchases;
    std::vector<std::string> tokens;
};

TEST_F(BillingStandinTest, TheSheetStopsTheGameAndEachPurchaseAnswersOnceOnALaterFrame) {
    EXPECT_FALSE(sdk::NativeInvoke::AsBool(BillingStandin::Invoke("buy", {std::string("coins_2800"), 0})))
        << "nothing is bought before the set-up";
    Initialize();
    // The set-up is answered on a later frame too, so a test has to run before it reads setups.
    Run(0.2);
    ASSERT_EQ(setups.size(), 1U);
    const Json setup = ParseJson(setups[0]);
    EXPECT_EQ(setup["products"], Json::array({Json{{"id", "coins_2800"}, {"price", "$4.99"}}}))
        << "only the products the catalogue prices";
    // It was named in the set-up but got no price, and what was not offered cannot be bought.
    EXPECT_FALSE(sdk::NativeInvoke::AsBool(BillingStandin::Invoke("buy", {std::string("unknown"), 0})));

    const double start = GetEngine().Time().GameTime();
    EXPECT_TRUE(sdk::NativeInvoke::AsBool(BillingStandin::Invoke("buy", {std::string("coins_2800"), 0})));
    EXPECT_FALSE(sdk::NativeInvoke::AsBool(BillingStandin::Invoke("buy", {std::string("coins_2800"), 0})))
        << "one sheet at a time";
    Run(1.0);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(GetEngine().Time().GameTime(), start) << "game time stands still under the sheet";
    EXPECT_EQ(watch->changes, std::vector<bool>{false});
    Sheet()->ClickBuy();
    // A second click before the next frame: the first one has settled the purchase, so this must
    // neither turn it into a cancel nor add another answer.
    Sheet()->ClickCancel();
    EXPECT_TRUE(purchases.empty()) << "nothing is answered within the call";
    Run(0.3);
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_TRUE(purchases[0]["ok"].get<bool>());
    EXPECT_EQ(purchases[0]["productId"], "coins_2800");
    EXPECT_EQ(watch->changes, (std::vector<bool>{false, true}));
    EXPECT_GT(GetEngine().Time().GameTime(), start);

    // A sheet that goes without an answer cancels; each success has its own transaction.
    BillingStandin::Invoke("buy", {std::string("coins_2800"), 0});
    // Gives the sheet time to open, as the next line needs it there.
    Run(0.2);
    Sheet()->GetNode().Destroy();
    BillingStandin::SetMode(BillingMode::ok);
    // Lets the cancel of the destroyed sheet arrive, so that the answers come in the order checked
    // below.
    Run(0.2);
    BillingStandin::Invoke("buy", {std::string("coins_2800"), 0});
    Run(0.3);
    // Bought, cancelled and bought again: every purchase that was begun has exactly one answer.
    ASSERT_EQ(purchases.size(), 3U);
    EXPECT_FALSE(purchases[1]["ok"].get<bool>());
    EXPECT_TRUE(purchases[2]["ok"].get<bool>());
    EXPECT_NE(purchases[2]["transactionId"], purchases[0]["transactionId"]);
    // The destroyed sheet has given time back as well.
    EXPECT_EQ(GetEngine().Time().Scale(), 1.0f);
}

TEST_F(BillingStandinTest, AResultTheGameDidNotConfirmComesAgainAfterTheNextSetUpOnly) {
    Initialize();
    // In this mode the sheet closes first and the result follows many frames later.
    BillingStandin::SetMode(BillingMode::late);
    BillingStandin::Invoke("buy", {std::string("coins_2800"), 0});
    Run(0.2);
    EXPECT_EQ(Sheet(), nullptr) << "the sheet has closed";
    EXPECT_TRUE(purchases.empty()) << "the result comes late";
    // The delay is counted in frames of 0.1 seconds; the 0.3 on top lets the message be delivered.
    Run(static_cast<double>(BillingStandin::kLateFrames) * 0.1 + 0.3);
    ASSERT_EQ(purchases.size(), 1U);
    // The result is still not confirmed, but that alone does not bring it again while the same run
    // goes on.
    Run(1.0);
    EXPECT_EQ(purchases.size(), 1U) << "handed on once within a run";

    // The game went before it confirmed: the next start hears it again, once confirmed never more.
    BillingStandin::Reset();
    sdk::NativeInvoke::Reset();
    // Time passes without a set-up, to show that a kept result waits for initialize and not for a
    // frame.
    Run(0.5);
    EXPECT_EQ(purchases.size(), 1U) << "nothing before the set-up";
    Initialize();
    Run(0.3);
    ASSERT_EQ(purchases.size(), 2U);
    // The same transaction under both deliveries is what lets a game see that it is one purchase.
    EXPECT_EQ(purchases[1]["transactionId"], purchases[0]["transactionId"]);
    BillingStandin::Invoke("confirmPurchase", {tokens[1]});
    BillingStandin::Reset();
    Initialize();
    Run(0.5);
    // Still two after a third set-up, so the confirmation has removed the kept result for good.
    EXPECT_EQ(purchases.size(), 2U);
}

/// The payment service of a phone is no part of the game's process: what it has taken outlives a kill.
TEST_F(BillingStandinTest, APurchaseTakenBeforeAKillComesInTheNextProcessWithTransactionsOfItsOwn) {
    const auto file = DataFolder() / "billing.json";
    // Named before the purchase, so that the purchase reaches the file.
    BillingStandin::KeepIn(file);
    Initialize();
    BillingStandin::SetMode(BillingMode::late);
    BillingStandin::Invoke("buy", {std::string("coins_2800"), 0});
    // Long enough for the sheet, too short for the late result: the purchase is taken, but the
    // game has not heard of it.
    Run(0.2);
    EXPECT_TRUE(purchases.empty()) << "killed before the late result came";

    // The next process knows only the file.
    BillingStandin::Reset();
    sdk::NativeInvoke::Reset();
    // Naming the file again brings back what it holds, before the set-up that hands it on.
    BillingStandin::KeepIn(file);
    Initialize();
    Run(0.3);
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_TRUE(purchases[0]["ok"].get<bool>());
    BillingStandin::Invoke("confirmPurchase", {tokens[0]});
    BillingStandin::SetMode(BillingMode::ok);
    BillingStandin::Invoke("buy", {std::string("coins_2800"), 0});
    Run(0.3);
    ASSERT_EQ(purchases.size(), 2U);
    // The number of purchases is kept in the file and goes on from there, so a new process does
    // not use a transaction or token twice.
    EXPECT_NE(purchases[1]["transactionId"], purchases[0]["transactionId"]);
    EXPECT_NE(purchases[1]["token"], purchases[0]["token"]);
    const Json kept = ParseJson(ReadFile(file).value_or(""));
    // Counts both purchases, confirmed or not, while results holds only the second.
    EXPECT_EQ(kept["bought"], 2);
    EXPECT_EQ(kept["results"].size(), 1U) << "the second is not confirmed yet";
}

/// Hands the game's calls to the payment service alone.
class BillingOnly : public sdk::INativePlatform {
public:
    // The class name and the instance flag play no part; method and arguments go to the service as
    // they are.
    sdk::NativeResult Invoke(std::string_view /*className*/, bool /*onInstance*/, std::string_view method,
                             const std::vector<sdk::NativeArg>& args) override {
        return BillingStandin::Invoke(method, args);
    }
};

TEST_F(BillingStandinTest, APurchaseIsConfirmedOnlyOnceItsGoodsAreSavedAndIsNeverGrantedTwice) {
    const auto file = DataFolder() / "billing.json";
    BillingStandin::KeepIn(file);
    sdk::NativeInvoke::SetPlatform(std::make_shared<BillingOnly>());
    // Reads the file anew on each call and so tells what would survive a kill at that moment.
    // Without a file or a list in it the answer is 0.
    const auto held = [&] {
        return ParseJson(ReadFile(file).value_or("{}")).value("results", Json::array()).size();
    };
    int grants = 0;
    std::vector<std::size_t> heldAtGrant;
    std::string transaction;
    // The callback is where the game grants its goods. It notes how many purchases the service
    // holds at that very moment, before control goes back to the manager.
    store::IAPManager::I().Init(
        {{"coins_2800|ios.coins", 0}}, nullptr,
        [&](bool ok, const std::string& /*product*/, const std::string& id, const std::string& /*error*/) {
            if (!ok) return;
            ++grants;
            transaction = id;
            // The total grows with the grants, so a second grant would show as 5600.
            KeyValueStore::Get().SetInt("Test.coins", 2800 * grants);
            heldAtGrant.push_back(held());
        });
    Run(0.2);
    BillingStandin::SetMode(BillingMode::ok);
    BillingStandin::Invoke("buy", {std::string("coins_2800"), 0});
    Run(0.3);
    ASSERT_EQ(grants, 1);
    // Still held during the grant and gone afterwards: the confirmation has to follow the saving,
    // or a kill between the two would lose goods already paid for.
    EXPECT_EQ(heldAtGrant, std::vector<std::size_t>{1})
        << "killed before the goods reach the disk, the service still holds the purchase";
    EXPECT_EQ(held(), 0U) << "confirmed once they are on the disk";

    // Killed after the goods were saved and before the confirmation, the service hands it on again.
    const Json again{{"ok", true},
                     {"productId", "coins_2800"},
                     {"transactionId", transaction},
                     {"error", ""},
                     {"token", "sim-token-again"}};
    // Sent straight to the receiver with the old transaction and a new token. The manager must
    // know the purchase by its transaction, as the token would make it look new.
    sdk::NativeInvoke::Send(std::string(store::IAPManager::kReceiver), "OnPurchaseFinished", JsonText(again));
    Run(0.3);
    EXPECT_EQ(grants, 1);
    // One grant of 2800 coins, though the purchase was heard twice.
    EXPECT_EQ(KeyValueStore::Get().GetInt("Test.coins"), 2800);
    sdk::NativeInvoke::SetPlatform(nullptr);
}

}  // namespace
}  // namespace zindora::test
