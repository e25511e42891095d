/*
 * Counts the open batches in one shared record; a save postponed meanwhile runs once, when the
 * last batch closes.
 */
#include "player/SaveBatch.h"

#include "player/DataManager.h"

namespace {

struct OpenBatches : SingletonObject<OpenBatches> {
    int count = 0;
    bool isSaveDue = false;
};

} // namespace

SaveBatch::SaveBatch() {
    ++OpenBatches::Instance().count;
}

SaveBatch::~SaveBatch() {
    OpenBatches& batches = OpenBatches::Instance();
    // The count is already 0 here, so SaveGameData finds no batch to postpone to.
    if (--batches.count == 0 && std::exchange(batches.isSaveDue, false))
        DataManager::Instance().SaveGameData();
}

bool SaveBatch::Postpone() {
    OpenBatches& batches = OpenBatches::Instance();
    batches.isSaveDue = batches.count > 0;
    return batches.isSaveDue;
}
