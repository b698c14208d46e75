/*
 * Carries purchases between the game and the native billing class, whose answers arrive as JSON
 * text. Init stores the callbacks, registers for the answers and sends the product list; OnSetup
 * then fills _products, without which Buy refuses a row. A purchase answer reaches OnPurchase,
 * which passes it to _onBuy, records the transaction and queues its token, and ConfirmSaved sends
 * the token after a commit. The order of grant, record, save and confirm has to stay: an earlier
 * confirmation could lose the goods, and a missing record could grant them twice.
 */
#include "game/store/iap_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/design/store_rows.h"
#include "data/player/db.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "game/ads/advertising_mgr.h"
#include "services/sdk/native_invoke.h"

namespace zindora::store {
namespace {

// A missing key, a null or another type all give an empty string, so an answer with gaps does not
// throw.
std::string Text(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Only a JSON true counts; 1 or "true" in quotes reads as false.
bool Truth(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

std::string IAPManager::GoogleProductId(std::string_view id) {
    // Without a "|" find gives npos and substr keeps the whole text: "a|b" gives "a", and "a"
    // stays "a".
    return std::string(id.substr(0, id.find('|')));
}

void IAPManager::Wire() {
    auto& receiver = sdk::NativeReceiver::Ensure(kReceiver);
    receiver.On("OnSetupFinished", [](const std::string& payload) {
        // The receiver can outlive the manager, so each message checks that one exists before
        // using it.
        if (Exists()) I().OnSetup(payload);
    });
    receiver.On("OnPurchaseFinished", [](const std::string& payload) {
        if (Exists()) I().OnPurchase(payload);
    });
}

void IAPManager::Init(const std::vector<Product>& products, InitResult onInit, BuyResult onBuy) {
    _onInit = std::move(onInit);
    _onBuy = std::move(onBuy);
    // Wired before the native call below, so that an answer finds its handler and the callbacks in
    // place.
    Wire();
    Json list = Json::array();
    for (const auto& product : products) {
        Json entry = Json::object();
        entry["id"] = product.id;
        entry["productType"] = product.productType;
        list.push_back(std::move(entry));
    }
    Json setup = Json::object();
    setup["products"] = std::move(list);
    sdk::NativeInvoke::CallStatic(kClass, "initialize",
                                  {sdk::NativeInvoke::ConvertDictionaryToJsonObject(&setup)});
}

void IAPManager::OnSetup(const std::string& payload) {
    const auto json = TryParseJson(payload);
    if (!json || !json->is_object()) {
        Log::Error("IAPManager: a set-up answer that is no JSON object: {}", payload);
        return;
    }
    std::vector<std::string> found;
    const bool ok = Truth(*json, "ok");
    if (ok && json->contains("products") && (*json)["products"].is_array()) {
        for (const auto& entry : (*json)["products"]) {
            if (!entry.is_object()) continue;
            ProductRecord record{Text(entry, "id"), Text(entry, "price")};
            // An entry without an id is dropped; a repeated id replaces the earlier record but is
            // listed twice in `found`.
            if (record.id.empty()) continue;
            found.push_back(record.id);
            _products[record.id] = std::move(record);
        }
    }
    // Set before the callbacks, so that one which calls Buy or AddInitSucceeded meets the new
    // state. After a failure the waiting listeners are kept for a later set-up.
    _initialized = ok;
    if (_onInit) _onInit(ok, found, Text(*json, "error"));
    if (!ok) return;
    // A listener may remove itself or others while it runs.
    const auto listeners = std::exchange(_initSucceeded, {});
    for (const auto& [owner, action] : listeners) {
        if (action) action();
    }
}

void IAPManager::OnPurchase(const std::string& payload) {
    const auto json = TryParseJson(payload);
    if (!json || !json->is_object()) {
        Log::Error("IAPManager: a purchase answer that is no JSON object: {}", payload);
        return;
    }
    // The service keeps a result until it is confirmed, and it is confirmed only once what it
    // granted is on the disk: killed in between, the game is handed it again at its next start,
    // and a purchase whose goods it already holds is then only confirmed.
    const bool ok = Truth(*json, "ok");
    const std::string transaction = Text(*json, "transactionId");
    if (ok && IsGranted(transaction)) {
        Log::Info("IAPManager: the purchase {} was granted before; it is only confirmed", transaction);
    } else {
        if (_onBuy) _onBuy(ok, Text(*json, "productId"), transaction, Text(*json, "error"));
        // Recorded in the same call as the grant, so that both wait for the same commit.
        if (ok) RecordGranted(transaction);
    }
    const std::string token = Text(*json, "token");
    if (token.empty()) return;
    _unconfirmed.push_back(token);
    // The flag is not reset, so this manager adds its commit listener once and later purchases use
    // it too.
    if (_confirming) return;
    _confirming = true;
    // After the engine's own listener, which commits the frame's writes.
    World::Get().commit.Add([] {
        if (Exists()) I().ConfirmSaved();
    });
}

void IAPManager::ConfirmSaved() {
    // A commit that failed (a full disk) keeps the writes for the next one, and the purchases wait.
    if (_unconfirmed.empty() || KeyValueStore::Get().HasUncommitted()) return;
    // The list is emptied before the calls, so a token is sent once, and one that arrives
    // meanwhile waits for a later commit.
    for (const std::string& token : std::exchange(_unconfirmed, {}))
        sdk::NativeInvoke::CallStatic(kClass, "confirmPurchase", {token});
}

bool IAPManager::IsGranted(std::string_view transaction) {
    // An empty id cannot tell purchases apart, so it matches none, and RecordGranted stores none.
    if (transaction.empty()) return false;
    const auto text = KeyValueStore::Get().GetString(kGrantedKey);
    const auto granted = text ? TryParseJson(*text) : std::nullopt;
    if (!granted || !granted->is_array()) return false;
    return std::any_of(granted->begin(), granted->end(), [&](const Json& id) {
        return id.is_string() && id.get<std::string>() == transaction;
    });
}

void IAPManager::RecordGranted(const std::string& transaction) {
    if (transaction.empty()) return;
    KeyValueStore& store = KeyValueStore::Get();
    const auto text = store.GetString(kGrantedKey);
    // A saved value that is missing or unreadable starts over as an empty list rather than
    // stopping the record.
    Json granted = text ? TryParseJson(*text).value_or(Json::array()) : Json::array();
    if (!granted.is_array()) granted = Json::array();
    // The newest goes last, so the 33rd entry pushes out the oldest.
    granted.push_back(transaction);
    // Only a purchase not yet confirmed can come again; the last few are plenty.
    while (granted.size() > kGrantedKept) granted.erase(granted.begin());
    store.SetString(kGrantedKey, JsonText(granted));
}

const ProductRecord* IAPManager::GetProduct(std::string_view productId) const {
    const auto found = _products.find(productId);
    return found != _products.end() ? &found->second : nullptr;
}

bool IAPManager::Buy(const cfbt_Stores& row) {
    const std::string productId = GoogleProductId(row.id);
    if (!_initialized || GetProduct(productId) == nullptr) return false;
    // Recorded before the native call, so that the pending row exists whenever the result comes; a
    // refusal undoes both this and the waiting.
    DB::GiftStalls->AddRecordStoreIndex(row.index);
    ads::AdvertisingMgr::I().EnableWaiting();
    const bool started =
        sdk::NativeInvoke::AsBool(sdk::NativeInvoke::CallStatic(kClass, "buy", {productId, row.productType}));
    if (started) return true;
    // The service refused it after all: nothing is pending.
    DB::GiftStalls->RemoveStoreIndex(row.index);
    ads::AdvertisingMgr::I().DisableWaiting();
    return false;
}

void IAPManager::Restore(const std::function<void()>& done) {
    if (done) done();
}

void IAPManager::AddInitSucceeded(const void* owner, std::function<void()> action) {
    if (_initialized) {
        if (action) action();
        return;
    }
    _initSucceeded.emplace_back(owner, std::move(action));
}

void IAPManager::RemoveInitSucceeded(const void* owner) {
    // The owner is only compared as an address, and all its entries go, however many it added.
    std::erase_if(_initSucceeded, [owner](const auto& entry) { return entry.first == owner; });
}

}  // namespace zindora::store
