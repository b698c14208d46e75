#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/prop_id.h"
#include "framework/singletons/singleton.h"
#include "game/store/store_multiple_ctrl.h"
#include "game/store/store_types.h"

namespace zindora {
struct cfbt_Stores;
}  // namespace zindora

namespace zindora::store {

/// The game's one store manager (`Global::pStores()`). The catalogue is the design table
/// `cfbt_Stores`; what a purchase changes lives in the player's tables. It answers catalogue
/// queries, hands the catalogue to the payment service and writes its prices into the rows, takes
/// every purchase result and grants the goods by the row's purchase kind (the only road by which
/// bought goods are granted), and opens the store pop-up.
class StoresMgr : public Singleton<StoresMgr> {
public:
    StoresMgr();

    StoreMultipleCtrl storeMultipleCtrl;

    [[nodiscard]] static std::vector<cfbt_Stores> GetCfgs(BuySpotType type);
    [[nodiscard]] static std::vector<cfbt_Stores> GetCfgs(BuySpotType bType, GiftType gType);
    [[nodiscard]] static std::vector<cfbt_Stores> GetCfgsByTypeAndPropID(BuySpotType type, PropID propId);
    /// Null when no row carries that product id.
    [[nodiscard]] static const cfbt_Stores* GetStoreInfoByProductID(std::string_view productID);
    /// The text before the first "|" of a row's `id`.
    [[nodiscard]] static std::string ProductId(std::string_view id);

    [[nodiscard]] bool AdFree() const;
    void SetAdFree(bool value);
    [[nodiscard]] bool PayingUsers() const;
    void SetPayingUsers(bool value);

    /// Once per boot, after the design tables: the catalogue goes to the payment service.
    void Init();
    void InitCallBack(bool isSuc, const std::vector<std::string>& productIDs, const std::string& err);
    void BuyCallBack(bool isSuc, const std::string& productId, const std::string& transactionID,
                     const std::string& err);

    /// Opens "Templates/StorePopDialog"; closed without a counted purchase, it offers the gift pack of
    /// `type`.
    void PopStoreDialog(GiftTriggerType type, bool isPause, bool isHideBanner);

    /// Writes the prices the payment service reported into the catalogue rows again: after any
    /// reload of the table, which brings its shipped empty prices back.
    void CopyPrices();

    /// The rows' price fallback: "${0}" with the dollars.
    [[nodiscard]] static std::string DollarPrice(float usd);
    /// What the player reads as a row's name: its title in the player's language, or the name
    /// itself when the row has no title or the language lacks it.
    [[nodiscard]] static std::string Title(const cfbt_Stores& row);

private:
    void _deal(const std::string& transactionID, const cfbt_Stores& row);
    /// Grants the reward text; `doubled` tells whether the promotion's multiple applied.
    void _reward(const cfbt_Stores& row, const std::string& items, bool& doubled);

    /// The service's price text of each product id it reported.
    std::map<std::string, std::string, std::less<>> _prices;
};

}  // namespace zindora::store

namespace zindora::Global {

[[nodiscard]] store::StoresMgr& pStores();

}  // namespace zindora::Global
