/*
 * Turns a purchase request into an event and keeps the receipts that come of it. ReqPurchase
 * raises OnPurchaseComplete with a new transaction id, and the receipt is written only when a
 * listener calls confirm. Purchase limits and counts are worked out from that same ledger, so an
 * unconfirmed purchase uses up no limit.
 */
#include "player/IAPManager.h"

#include "engine/runtime/Time.h"
#include "framework/util/UtilManager.h"
#include "player/NetworkManager.h"
#include "player/Rows.h"

namespace {

/// Receipts are dated by the device's clock, as a store would, and not by the game's.
std::int64_t DeviceTime() {
    return NetworkManager::GetCurrentUTCTime(Time::UtcMilliseconds());
}

} // namespace

void IAPManager::DisposeObject() {
    OnConnect.Clear();
    OnRestore.Clear();
    OnPurchaseComplete.Clear();
    Clear();
    SingletonSceneObject::DisposeObject();
}

void IAPManager::ReqPurchase(const std::string& productID) {
    const std::string transactionID = UtilManager::GetNewGuid();
    // The ids are captured by value, so confirm does not depend on this call's locals. It reads
    // the clock again, so the receipt carries the time of confirmation, not the time sent with the
    // event.
    OnPurchaseComplete.Raise(productID, transactionID, DeviceTime(), [productID, transactionID] {
        Instance().AddReceipt(productID, transactionID, DeviceTime());
    });
}

void IAPManager::AddReceipt(const std::string& productID, const IAPData& data) {
    // Duplicates are looked for under this product only; the same transaction id under another
    // product is still added.
    if (!data.TransactionID.empty() && HasReceipt(productID, data.TransactionID))
        return;
    if (Product* product = Rows::Find(m_PurcaseReceipt, &Product::id, productID))
        product->receipts.push_back(data);
    else
        m_PurcaseReceipt.push_back({productID, {data}});
}

void IAPManager::AddReceipt(const std::string& productID, const std::vector<IAPData>& receipts) {
    for (const IAPData& receipt : receipts)
        AddReceipt(productID, receipt);
}

void IAPManager::AddReceipt(const std::string& productID, const std::string& transactionID, std::int64_t dt) {
    AddReceipt(productID, IAPData{dt, transactionID});
}

bool IAPManager::HasReceipt(const std::string& productID, const std::string& transactionID) const {
    const std::vector<IAPData> receipts = GetReceipts(productID);
    return Rows::Find(receipts, &IAPData::TransactionID, transactionID) != nullptr;
}

bool IAPManager::IsValidProduct(int productID, int maxPurchase, int dailyMaxPurchase, std::int64_t dt) const {
    const std::vector<IAPData> receipts = GetReceipts(std::to_string(productID));
    // A product without receipts passes before either limit is looked at.
    if (receipts.empty() || (maxPurchase == 0 && dailyMaxPurchase == 0))
        return true;
    if (maxPurchase != 0)
        return std::ssize(receipts) < maxPurchase;
    const auto isOfThatDay = [dt](const IAPData& receipt) { return !UtilManager::IsDifferentDay(receipt.DT, dt); };
    // Only receipts from the same day as dt count, so a daily limit of 1 allows another purchase
    // the next day.
    return std::ranges::count_if(receipts, isOfThatDay) < dailyMaxPurchase;
}

int IAPManager::GetPurchasedCount() const {
    std::size_t count = 0;
    for (const Product& product : m_PurcaseReceipt)
        count += product.receipts.size();
    return static_cast<int>(count);
}

int IAPManager::GetPurchasedCount(const std::string& productID) const {
    return static_cast<int>(GetReceipts(productID).size());
}

std::vector<std::string> IAPManager::GetPurchasedID() const {
    std::vector<std::string> ids;
    std::ranges::transform(m_PurcaseReceipt, std::back_inserter(ids), &Product::id);
    return ids;
}

std::vector<IAPData> IAPManager::GetReceipts(const std::string& productID) const {
    const Product* product = Rows::Find(m_PurcaseReceipt, &Product::id, productID);
    // Returns a copy, which later additions to the ledger do not change.
    return product ? product->receipts : std::vector<IAPData>{};
}
