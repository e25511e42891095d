#pragma once

/// How often each shop row was bought. Unlike the ledger's receipts, these counts outlast a restart.
namespace PurchaseCounters {

int Get(int shopCode);
/// Gives the new count, which reaches the disk with the next save.
int Raise(int shopCode);
void Forget(int shopCode);

} // namespace PurchaseCounters
