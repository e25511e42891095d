/*
 * Keeps one integer per shop code in the key-value store; every function reaches it through KeyOf,
 * so they share one entry.
 */
#include "player/PurchaseCounters.h"

#include "engine/runtime/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/Namespaces.h"
#include "player/Counts.h"

namespace PurchaseCounters {
namespace {

std::string KeyOf(int shopCode) {
    return "IvroBuyPackage" + std::to_string(shopCode);
}

} // namespace

int Get(int shopCode) {
    return App().Store().GetInt(KeyOf(shopCode));
}

int Raise(int shopCode) {
    // Added in 64 bits, so a count at the int limit cannot overflow before ClampToInt.
    const int count = ClampToInt(std::int64_t{Get(shopCode)} + 1);
    App().Store().SetInt(KeyOf(shopCode), count);
    return count;
}

void Forget(int shopCode) {
    App().Store().DeleteKey(KeyOf(shopCode));
}

} // namespace PurchaseCounters
