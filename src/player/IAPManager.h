#pragma once

#include "engine/base/Event.h"
#include "framework/core/Singletons.h"

#include <cstdint>
#include <string>
#include <vector>

/// One receipt.
struct IAPData {
    std::int64_t DT = 0;
    std::string TransactionID;
};

/// The purchase front and its ledger of receipts. There is no store behind it: a purchase completes at once, and the
/// ledger lasts until the next sign-in.
class IAPManager : public SingletonSceneObject<IAPManager> {
public:
    /// A product with its receipts, oldest first.
    struct Product {
        std::string id;
        std::vector<IAPData> receipts;
    };

    /// Carries whether the store is being talked to.
    Event<bool> OnConnect;
    /// Carries (the restore has ended, product id, transaction id).
    Event<bool, const std::string&, const std::string&> OnRestore;
    /// Carries (product id, transaction id, time, confirm). The listener grants the goods and calls confirm, which
    /// writes the receipt.
    Event<const std::string&, const std::string&, std::int64_t, const Action&> OnPurchaseComplete;

    void DisposeObject() override;

    void ReqPurchase(const std::string& productID);
    void ReqPurchase(int productID) { ReqPurchase(std::to_string(productID)); }
    void RestoreTransaction() {}
    void ExecuteConnectedCallback(bool connected) const { OnConnect.Raise(connected); }
    static std::string GetProductPriceString(const std::string& /*productID*/) { return "Get"; }

    /// A receipt whose transaction id is already listed is ignored, unless that id is empty.
    void AddReceipt(const std::string& productID, const IAPData& data);
    void AddReceipt(const std::string& productID, const std::vector<IAPData>& receipts);
    void AddReceipt(const std::string& productID, const std::string& transactionID, std::int64_t dt);
    void Clear() { m_PurcaseReceipt.clear(); }

    bool HasReceipt(const std::string& productID, const std::string& transactionID) const;
    /// Whether it may still be bought. A limit of 0 is none, and the overall limit wins over the daily one.
    bool IsValidProduct(int productID, int maxPurchase, int dailyMaxPurchase, std::int64_t dt) const;
    int GetPurchasedCount() const;
    int GetPurchasedCount(const std::string& productID) const;
    int GetPurchasedCount(int productID) const { return GetPurchasedCount(std::to_string(productID)); }
    std::vector<std::string> GetPurchasedID() const;
    std::vector<IAPData> GetReceipts(const std::string& productID) const;
    const std::vector<Product>& GetPurchasedDatas() const { return m_PurcaseReceipt; }

private:
    std::vector<Product> m_PurcaseReceipt;
};
