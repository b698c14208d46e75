#include "game/store/iap_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/design/store_rows.h"
#include "data/player/db.h"
#include "engine/core/log.h"
#include "game/ads/advertising_mgr.h"
#include "services/sdk/native_invoke.h"

namespace zindora::store {
namespace {

std::string Text(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool Truth(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace

std::string IAPManager::GoogleProductId(std::string_view id) {
    return std::string(id.substr(0, id.find('|')));
}

void IAPManager::Wire() {
    auto& receiver = sdk::NativeReceiver::Ensure(kReceiver);
    receiver.On("OnSetupFinished", [](const std::string& payload) {
        if (Exists()) I().OnSetup(payload);
    });
    receiver.On("OnPurchaseFinished", [](const std::string& payload) {
        if (Exists()) I().OnPurchase(payload);
    });
}

void IAPManager::Init(const std::vector<Product>& products, InitResult onInit, BuyResult onBuy) {
    _onInit = std::move(onInit);
    _onBuy = std::move(onBuy);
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
            if (record.id.empty()) continue;
            found.push_back(record.id);
            _products[record.id] = std::move(record);
        }
    }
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
    // Handed on once: the service keeps a result until it is confirmed.
    const std::string token = Text(*json, "token");
    if (!token.empty()) sdk::NativeInvoke::CallStatic(kClass, "confirmPurchase", {token});
    if (_onBuy)
        _onBuy(Truth(*json, "ok"), Text(*json, "productId"), Text(*json, "transactionId"),
               Text(*json, "error"));
}

const ProductRecord* IAPManager::GetProduct(std::string_view productId) const {
    const auto found = _products.find(productId);
    return found != _products.end() ? &found->second : nullptr;
}

bool IAPManager::Buy(const cfbt_Stores& row) {
    const std::string productId = GoogleProductId(row.id);
    if (!_initialized || GetProduct(productId) == nullptr) return false;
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
    std::erase_if(_initSucceeded, [owner](const auto& entry) { return entry.first == owner; });
}

}  // namespace zindora::store
