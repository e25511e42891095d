#pragma once

/// Makes one save of all the saves of the player's record that are asked for while it lives, when the outermost batch
/// ends. A change in several steps then costs one write, and neither the record nor its backup can hold half of it.
///
/// Keep it in a local variable, and never across a co_await.
class SaveBatch {
public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    /// Hands a save to the open batch. False when there is none, and the caller must write it now.
    static bool Postpone();
};
