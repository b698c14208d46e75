#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singletons/singleton.h"

namespace zindora {
struct cfbt_Stores;
}  // namespace zindora

namespace zindora::store {

/// One product as the payment service holds it: its product id and its price in the player's
/// currency, ready to show.
struct ProductRecord {
    std::string id;
    std::string price;
};

/// The game's side of the phone's billing: it hands the catalogue to the payment service, keeps the
/// product records the service reports, starts purchases and passes their results on. It talks to
/// the service through the native door by name; the service answers with messages to the
/// persistent object "IAPManager", on a later frame. Every result is confirmed once it has been
/// handed on and what it granted is saved, and the transactions granted are saved with their goods,
/// so each purchase is granted exactly once, also when it completes while the game is away, after a
/// restart, or when the game is killed between the grant and the confirmation.
class IAPManager : public Singleton<IAPManager> {
public:
    static constexpr std::string_view kClass = "com.wolmo.zindora3d.billing.BillingClient";
    static constexpr std::string_view kReceiver = "IAPManager";

    /// One entry of the set-up list: a catalogue row's whole `id` text and its product kind.
    struct Product {
        std::string id;
        int productType = 0;
    };
    /// The set-up result: whether it succeeded, the product ids the service found, its error text.
    using InitResult = std::function<void(bool, const std::vector<std::string>&, const std::string&)>;
    /// A purchase result: whether it succeeded, the product id, the transaction id, the error text.
    using BuyResult = std::function<void(bool, const std::string&, const std::string&, const std::string&)>;

    /// Starts the service's set-up with the product list; the two results go to the two callbacks.
    void Init(const std::vector<Product>& products, InitResult onInit, BuyResult onBuy);
    /// True once the set-up succeeded.
    [[nodiscard]] bool isInitialized() const { return _initialized; }

    /// The record of a product id; null for one the service does not hold.
    [[nodiscard]] const ProductRecord* GetProduct(std::string_view productId) const;

    /// False, doing nothing else, when the service is not ready or does not hold the row's product.
    /// Otherwise the row is recorded as pending, house videos wait, the service's purchase sheet
    /// opens and the answer is true; the result comes later through the purchase callback.
    bool Buy(const cfbt_Stores& row);
    /// Restoring is not supported on this platform: `done` runs at once.
    void Restore(const std::function<void()>& done);

    /// Runs once when the set-up has succeeded (at once when it already has). `owner` removes it.
    void AddInitSucceeded(const void* owner, std::function<void()> action);
    void RemoveInitSucceeded(const void* owner);

    /// The part of a catalogue `id` before the first "|": the product id on this platform.
    [[nodiscard]] static std::string GoogleProductId(std::string_view id);

    /// The saved key of the last transactions granted, a JSON list of their ids.
    static constexpr std::string_view kGrantedKey = "IAPManager.granted";

private:
    static constexpr std::size_t kGrantedKept = 32;

    void Wire();
    [[nodiscard]] static bool IsGranted(std::string_view transaction);
    static void RecordGranted(const std::string& transaction);
    /// Confirms the purchases handed on, once the frame's commit has put their goods on the disk.
    void ConfirmSaved();
    void OnSetup(const std::string& payload);
    void OnPurchase(const std::string& payload);

    bool _initialized = false;
    InitResult _onInit;
    BuyResult _onBuy;
    std::map<std::string, ProductRecord, std::less<>> _products;
    std::vector<std::pair<const void*, std::function<void()>>> _initSucceeded;
    /// The tokens of results handed on and not yet confirmed.
    std::vector<std::string> _unconfirmed;
    bool _confirming = false;
};

}  // namespace zindora::store
