#pragma once

#include "PlayerTest.h"

namespace Testing {

/// One request, and all that it may change.
struct RequestCase {
    using Edit = std::function<void(GAME_DATA&)>;

    const char* name;
    std::function<void(NetworkManager&, const Action& done)> request;
    /// Turns the record from before the request into the one that must be stored after it.
    Edit effect;
    /// The packet's kind, the callback and the calls to the service fronts, in order.
    std::vector<std::string> heard;
    /// How the record differs from the usual player's to begin with.
    Edit given;
};

/// Runs each case on a freshly loaded player and compares the whole stored record.
class RequestTest : public PlayerTest {
protected:
    void Check(const std::vector<RequestCase>& cases);

    /// These two describe an effect. Pay also counts towards the total spent.
    static void Gain(GAME_DATA& record, const std::vector<ITEM_DATA>& changes);
    static void Pay(GAME_DATA& record, int itemCode, int qty);
};

} // namespace Testing
