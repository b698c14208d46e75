/*
 * Runs a simulated payment service from set-up to confirmation. Initialize builds the product
 * list, Buy opens a sheet, and the sheet's Answer turns the tap into a stored result, which Tick
 * sends once it is due and Confirm removes. All of it works on one static state, of which the
 * counts and unconfirmed results are also written to a file when one is set. Nothing can be bought
 * or handed on before Initialize, and one sheet at most is open at a time.
 */
#include "standins/billing/billing_standin.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include <nlohmann/json.hpp>

#include "data/design/data_cfg.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/singletons/g_utils.h"
#include "game/store/iap_manager.h"
#include "standins/billing/billing_sheet.h"
#include "standins/native/focus_hold.h"

namespace zindora::standins {
namespace {

using store::IAPManager;

/// One purchase's result, kept until the game confirms it.
struct Result {
    std::string token;
    std::string productId;
    std::string transactionId;
    bool ok = false;
    std::string error;
    /// The frame from which it may be handed on.
    std::int64_t dueFrame = 0;
    // Kept out of the file, so a result read back at the next start counts as not yet sent.
    bool sent = false;
};

struct Product {
    // The converted id from GoogleProductId, not the catalogue's whole id.
    std::string id;
    std::string name;
    float usd = 0.0f;
};

struct ServiceState {
    BillingMode mode = BillingMode::ask;
    bool initialized = false;
    std::vector<Product> products;
    std::vector<Result> results;
    /// The sheet's purchase: the product bought now, empty when none.
    std::string buying;
    /// Purchases begun and paid for, ever: each result's token and transaction id are its own.
    std::int64_t count = 0;
    // Rises for paid purchases alone, while the count above rises for cancelled ones too.
    std::int64_t bought = 0;
    /// Where the results and the counts are kept; none in tests of the service alone.
    std::filesystem::path file;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Without a clock the frame is 0, and a result due at frame 0 passes Tick's test at once.
std::int64_t FrameNow() {
    return Clock::Exists() ? Clock::Get().Frame() : 0;
}

// A missing or non-text argument becomes empty text, which matches nothing later: Initialize lists
// no product with an empty id, and stored results have a token.
std::string TextArg(const std::vector<sdk::NativeArg>& args, std::size_t index) {
    if (index >= args.size()) return {};
    const auto* text = std::get_if<std::string>(&args[index]);
    return text != nullptr ? *text : std::string();
}

// The pointer leads into the product list and is good only until the next Initialize clears that
// list.
const Product* FindProduct(std::string_view id) {
    const auto& products = State().products;
    const auto found =
        std::find_if(products.begin(), products.end(), [id](const Product& p) { return p.id == id; });
    return found != products.end() ? &*found : nullptr;
}

/// A result as the service hands it on and as its file keeps it.
Json ResultJson(const Result& result) {
    // The due frame and the sent flag are left out, as they mean something only within the running
    // process.
    Json json = Json::object();
    json["token"] = result.token;
    json["productId"] = result.productId;
    json["transactionId"] = result.transactionId;
    json["ok"] = result.ok;
    json["error"] = result.error;
    return json;
}

/// The service's file, replaced whole so that a kill leaves the last state or the new one.
void Keep() {
    const ServiceState& state = State();
    if (state.file.empty()) return;
    Json kept = Json::object();
    kept["count"] = state.count;
    kept["bought"] = state.bought;
    Json results = Json::array();
    for (const Result& result : state.results) results.push_back(ResultJson(result));
    kept["results"] = std::move(results);
    // A failed write is only logged; the results stay in memory and the next Keep writes them all
    // again.
    if (!ReplaceFile(state.file, JsonText(kept)))
        Log::Error("the simulated payment service cannot write {}", state.file.string());
}

std::string TextMember(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    // A member of the wrong type reads as if it were absent, so a damaged entry cannot make the
    // load throw here.
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::int64_t WholeMember(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_number_integer() ? found->get<std::int64_t>() : 0;
}

void Send(const std::string& message, const Json& payload) {
    sdk::NativeInvoke::Send(std::string(IAPManager::kReceiver), message, JsonText(payload));
}

/// The products that the console of this desktop's service lists: those of the game's catalogue
/// with a price in dollars. The set-up list carries only ids and kinds, as a phone's does.
void Initialize(const std::vector<sdk::NativeArg>& args) {
    ServiceState& state = State();
    state.products.clear();
    Json wanted;
    if (!args.empty()) {
        // A missing or unreadable argument leaves the wanted list null; the set-up then still
        // succeeds, with no products.
        if (const auto* object = std::get_if<sdk::NativeObject>(&args[0]); object != nullptr && object->json)
            wanted = TryParseJson(*object->json).value_or(Json());
    }
    Json found = Json::array();
    if (wanted.is_object() && wanted.contains("products") && wanted["products"].is_array()) {
        for (const auto& entry : wanted["products"]) {
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
            const std::string whole = entry["id"].get<std::string>();
            const std::string id = IAPManager::GoogleProductId(whole);
            // Two entries that convert to the same id give one product, the first.
            if (id.empty() || FindProduct(id) != nullptr) continue;
            for (const auto& row : DataCfg::cfbt_Storess) {
                // The catalogue is searched by the whole id, but the product is listed and
                // announced under the converted one, which is what Buy looks up.
                if (row.id != whole || row.usd <= 0.0f) continue;
                state.products.push_back(Product{id, row.name, row.usd});
                Json record = Json::object();
                record["id"] = id;
                // Two decimals are always written, so 4.5 becomes "$4.50".
                record["price"] = Format("${0:F2}", row.usd);
                found.push_back(std::move(record));
                break;
            }
        }
    }
    state.initialized = true;
    Json answer = Json::object();
    answer["ok"] = true;
    answer["products"] = std::move(found);
    answer["error"] = "";
    Send("OnSetupFinished", answer);
    // What was bought while the game was away comes after the set-up, as it does on a phone.
    for (auto& result : state.results) {
        result.sent = false;
        // Frame 0 is already past, so even a late result still waiting for its frames goes out on
        // the next Tick.
        result.dueFrame = 0;
    }
}

bool Buy(const std::string& productId) {
    ServiceState& state = State();
    const Product* product = FindProduct(productId);
    // Refuses a purchase before the set-up, of an unlisted product, or while another sheet is
    // open; a refusal leaves no result behind.
    if (!state.initialized || product == nullptr || !state.buying.empty()) return false;
    BillingSheet* sheet = nullptr;
    try {
        sheet = &BillingSheet::Open(product->id, product->name, Format("${0:F2}", product->usd));
    } catch (const std::exception& error) {
        Log::Error("the simulated purchase sheet could not open: {}", error.what());
        return false;
    }
    // Set only after the sheet has opened, so a failed opening does not block later purchases, and
    // before the clicks below, because Answer ignores a product that is not being bought.
    state.buying = productId;
    FocusHold::Take();
    // The player who answers without looking does so once the sheet is up.
    if (state.mode == BillingMode::ok || state.mode == BillingMode::late) sheet->ClickBuy();
    if (state.mode == BillingMode::cancel) sheet->ClickCancel();
    // True says that the sheet opened, not that anything was paid. In the modes that click at
    // once, Answer has already run by now, yet the result still waits for Tick.
    return true;
}

void Confirm(const std::string& token) {
    // An unknown or repeated token removes nothing, and the file is then not rewritten.
    if (std::erase_if(State().results, [&token](const Result& result) { return result.token == token; }) > 0)
        Keep();
}

}  // namespace

ZINDORA_COMPONENT(BillingTicker);

void BillingTicker::Declare([[maybe_unused]] Declaration<BillingTicker>& declare) {}

void BillingTicker::Update() {
    BillingStandin::Tick();
}

void BillingStandin::KeepIn(const std::filesystem::path& file) {
    ServiceState& state = State();
    // The path is taken even if nothing can be read from it, so the next Keep writes there all the
    // same.
    state.file = file;
    const auto text = ReadFile(file);
    if (!text) return;
    const auto kept = TryParseJson(*text);
    if (!kept || !kept->is_object()) {
        Log::Error("the simulated payment service cannot read {}; it starts without its purchases",
                   file.string());
        return;
    }
    // The count must carry on from the last run: after 7 the next token is "sim-token-8". Starting
    // again from 0 could repeat the token of an unconfirmed result, and one Confirm would remove
    // both.
    state.count = WholeMember(*kept, "count");
    state.bought = WholeMember(*kept, "bought");
    state.results.clear();
    const auto results = kept->find("results");
    if (results == kept->end() || !results->is_array()) return;
    for (const Json& entry : *results) {
        if (!entry.is_object()) continue;
        Result result;
        result.token = TextMember(entry, "token");
        result.productId = TextMember(entry, "productId");
        result.transactionId = TextMember(entry, "transactionId");
        const auto ok = entry.find("ok");
        result.ok = ok != entry.end() && ok->is_boolean() && ok->get<bool>();
        result.error = TextMember(entry, "error");
        // An entry without a token is dropped, since results are confirmed by token.
        if (!result.token.empty()) state.results.push_back(std::move(result));
    }
}

void BillingStandin::SetMode(BillingMode mode) {
    State().mode = mode;
}

BillingMode BillingStandin::Mode() {
    return State().mode;
}

sdk::NativeResult BillingStandin::Invoke(std::string_view method, const std::vector<sdk::NativeArg>& args) {
    // Purchase results leave only through Tick, which this component drives, so it is asked for
    // before any call is handled.
    GUtils::GetDontDestroyObjectWithMono<BillingTicker>();
    if (method == "initialize") {
        Initialize(args);
    } else if (method == "buy") {
        return Buy(TextArg(args, 0));
    } else if (method == "confirmPurchase") {
        Confirm(TextArg(args, 0));
    }
    return {};
}

void BillingStandin::Answer(const std::string& productId, bool bought) {
    ServiceState& state = State();
    // Reset empties the current purchase, so a sheet that goes away after it is ignored here and
    // adds no cancelled result.
    if (state.buying != productId) return;
    state.buying.clear();
    FocusHold::Release();
    Result result;
    // Raised before use, and for cancellations as well: a count of 41 gives "sim-token-42".
    result.token = Format("sim-token-{0}", ++state.count);
    result.productId = productId;
    result.ok = bought;
    if (bought) {
        const std::int64_t now =
            (DateTime::UtcNow().Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
        // The time is in milliseconds since 1970 and the count is padded to four digits, so the
        // 42nd ends in "-0042".
        result.transactionId = Format("SIM.{0}-{1:D4}", now, state.count);
    } else {
        result.error = "the player cancelled the purchase";
    }
    const bool late = bought && state.mode == BillingMode::late;
    // A late purchase answered at frame 100 is due at frame 130; the others are due in the frame
    // of the answer and wait only for the next Tick.
    result.dueFrame = FrameNow() + (late ? kLateFrames : 0);
    state.results.push_back(std::move(result));
    if (bought) ++state.bought;
    // Comes after the result and both counts have changed, so that one write holds them all.
    Keep();
}

void BillingStandin::Tick() {
    ServiceState& state = State();
    if (!state.initialized) return;
    const std::int64_t frame = FrameNow();
    for (auto& result : state.results) {
        if (result.sent || result.dueFrame > frame) continue;
        // Marked and not removed: the result stays listed until Confirm, and Initialize clears the
        // mark to send it again.
        result.sent = true;
        Send("OnPurchaseFinished", ResultJson(result));
    }
}

void BillingStandin::Reset() {
    ServiceState& state = State();
    // Holds Tick back until the next Initialize, so the new game hears of its set-up before any
    // old purchase.
    state.initialized = false;
    state.buying.clear();
    // Whatever the last game did not confirm comes again after its next set-up.
    for (auto& result : state.results) result.sent = false;
}

}  // namespace zindora::standins
