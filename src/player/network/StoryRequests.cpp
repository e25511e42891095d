// What happens inside a story and at its end.

#include "player/network/Requests.h"

using namespace Constants;
using namespace Requests;

namespace {

/// Names the next element of a list in the save; nothing for the index 0.
void AddListEntry(UpdatePacket& packet, const std::string& field, const std::vector<int>& list, int index) {
    // The key is the position that the entry will take: with three entries held, it is "3". The
    // packet must therefore be built before an apply step extends the list.
    packet.AddJsonObject(field, CreateJsonObject(Key(list.size()), index));
}

// Matches UpdatePacket::AddRandomBox, which also takes 0 as no box.
void RecordRandomBox(int rndBoxCode) {
    if (rndBoxCode != 0)
        Record().RND_BOX_LIST.push_back(rndBoxCode);
}

} // namespace

void NetworkManager::ReqFinishedEpisode(kEPISODE_TYPE type, int episodeIndex, const ItemCounts& preferenceDegree,
                                        int rndBoxCode, Reward rewardItem, const Action& callback) {
    // Read once, before the step adds the finished episode, so that the packet and the record get
    // the same number.
    const int reached = Player().GetNextEpisodeIndex();
    // Other episode types earn no rubies, and a negative table value counts as 0. At 0 the packet
    // gets neither a ruby total nor a log, and the AddItem in the step does nothing.
    const int rubies = type == kEPISODE_TYPE::Episode ? std::max(Tables().GetValue(kIVALUE_EPISODE_REWARD), 0) : 0;

    UpdatePacket packet{{"LAST_EPISODE_INDEX", reached}};
    // Preference is held as item counts, so it goes through the same totals as other items.
    packet.AddJsonNode(preferenceDegree);
    packet.AddJsonNode(rewardItem);
    if (rubies > 0) {
        packet.AddJsonNode(Rubies(rubies));
        packet.AddLogJson(kLOG::ObtainStoryReward, kITEM_RUBY, rubies);
    }
    AddListEntry(packet, "ENDING_LIST", Record().ENDING_LIST, episodeIndex);
    packet.AddRandomBox(rndBoxCode);

    // Repeats on the record what the packet announces, since UpdateUserData does not read these
    // sections.
    ReqUpdateUserData(packet, [&] {
        RecordRandomBox(rndBoxCode);
        Player().AddFinishedEpisode(episodeIndex);
        Player().SetLastEpisodeIndex(reached);
        AddItem(preferenceDegree, false);
        AddItem(rewardItem);
        AddItem(Rubies(rubies));
        Invoke(callback);
    });
}

void NetworkManager::ReqFinishedCritical(int episodeIndex, const ItemCounts& preferenceDegree, int rndBoxCode,
                                         Reward reward, const Action& callback) {
    // As in ReqFinishedEpisode, read once for both the packet and the record. A critical earns no
    // rubies and does not count as a finished episode.
    const int reached = Player().GetNextEpisodeIndex();

    UpdatePacket packet{{"LAST_EPISODE_INDEX", reached}};
    packet.AddJsonNode(preferenceDegree);
    packet.AddJsonNode(reward);
    packet.AddRandomBox(rndBoxCode);
    AddListEntry(packet, "CRITICAL_LIST", Record().CRITICAL_LIST, episodeIndex);

    ReqUpdateUserData(packet, [&] {
        RecordRandomBox(rndBoxCode);
        Player().SetLastEpisodeIndex(reached);
        AddItem(preferenceDegree, false);
        AddItem(reward);
        Invoke(callback);
    });
}

// Index 0 stands for a reset, any other for a real ending. Both clear the character counts, but a
// reset continues from kPROL_INDEX and a real ending from 0.
void NetworkManager::ReqFinishedEnding(int episodeIndex, int rndBoxCode, Reward reward, const Action& callback) {
    // After an ending the prologue is played again; a reset skips it.
    const int reached = episodeIndex == 0 ? kPROL_INDEX : 0;

    // A null marks a field as cleared. The nickname is copied to PREV_NICK in the same packet that
    // clears NICK.
    UpdatePacket packet{{"LAST_EPISODE_INDEX", reached},
                        {"CRITICAL_LIST", nullptr},
                        {"GIFTS", nullptr},
                        {"NICK", nullptr},
                        {"PREV_NICK", Record().NICK}};
    // A reset does not count as a round; a real ending in round 2 writes 3.
    if (episodeIndex != 0)
        packet["ROUND_OF_EPISODE"] = Record().ROUND_OF_EPISODE + 1;
    for (const int charCode : kCharacterCodes)
        packet.SetItemCount(charCode, 0);
    packet.AddJsonNode(reward);
    packet.AddRandomBox(rndBoxCode);
    AddListEntry(packet, "ENDING_LIST", Record().ENDING_LIST, episodeIndex);

    // The nickname and the passed criticals stay for the next round, though the packet names them.
    ReqUpdateUserData(packet, [&] {
        RecordRandomBox(rndBoxCode);
        Player().AddFinishedEpisode(episodeIndex);
        Player().SetLastEpisodeIndex(reached);
        // Has to come before the reward is added: if the reward were a character's own item,
        // clearing afterwards would wipe it out.
        for (const int charCode : kCharacterCodes)
            SetItem(charCode, 0);
        AddItem(reward);
        Invoke(callback);
    });
}

void NetworkManager::ReqEnableTrueEnding(Reward reward, const Action& callback) {
    // A stored 0 or a value above 1 becomes 1, and a stored 1 becomes 0. It is worked out before
    // the packet, so that the packet and the step agree.
    const int switched = Record().TRUE_ENDING == 0 || Record().TRUE_ENDING > 1 ? 1 : 0;
    UpdatePacket packet{{"TRUE_ENDING", switched}, {"COMPLETE_TRUE_ENDING", 1}};
    packet.AddJsonNode(reward);
    ReqUpdateUserData(packet, [&] {
        Record().TRUE_ENDING = switched;
        if (switched == 0)
            Record().COMPLETE_TRUE_ENDING = 1;
        AddItem(reward);
        Invoke(callback);
    });
}

void NetworkManager::ReqFinishedDLC(int dlcIndex, const Action& callback) {
    UpdatePacket packet;
    // The packet keeps the time of completion under the story's index, while the record lists just
    // the index.
    packet["DLC"][Key(dlcIndex)] = Key(Now());
    ReqUpdateUserData(packet, [&] {
        Record().DLC.push_back(dlcIndex);
        Invoke(callback);
    });
}

void NetworkManager::ReqObtainItem(int rndBoxCode, ITEM_DATA data, const Action& callback) {
    UpdatePacket packet;
    packet.AddJsonNode(data);
    // A code of 0 adds no entry, so an item that does not come from a box can use the same
    // request.
    packet.AddRandomBox(rndBoxCode);
    packet.AddLogJson(kLOG::ObtainItem, data.ITEM_CODE, data.QTY);
    ReqUpdateUserData(packet, [&] {
        RecordRandomBox(rndBoxCode);
        AddItem(data);
        Invoke(callback);
    });
}

void NetworkManager::ReqUseItem(int itemCode, int itemCount, const Action& callback) {
    const ITEM_DATA price{itemCode, itemCount};
    UpdatePacket packet;
    // Writes the lowered count and the raised used total, the same two changes that Spend makes to
    // the record in the step.
    packet.AddSpending(price);
    // Has to be built while the record still holds the old count. Using 2 of an item with 1 held
    // sets IS_BAN in the packet, and UpdateUserData copies that into the record before the step
    // runs.
    packet.AddLogJson(kLOG::SpendItem, 0, 0, price);
    ReqUpdateUserData(packet, [&] {
        Spend(price);
        Invoke(callback);
    });
}

void NetworkManager::ReqBuyDistractor(const SELECT_DATA& data, const Action& callback) {
    const ITEM_DATA price = Rubies(data.PRICE);
    UpdatePacket packet;
    packet.SetItemCount(data.SELECT_CODE, 1);
    packet.AddSpending(price);
    packet.AddLogJson(kLOG::BuyObjectOrSelect, data.SELECT_CODE, 1, price);
    ReqUpdateUserData(packet, [&] {
        AddItem(data.SELECT_CODE, 1);
        Spend(price);
        Invoke(callback);
        // Raised last, when the rubies are already spent and the callback has run.
        Services().OnRubyUsed.Raise(kUSE_RUBY_TYPE::select);
    });
}

void NetworkManager::ReqBuySpinOff(int index, const Action& callback) {
    // The price is one ticket whatever the index, so the ruby event is not raised here.
    const ITEM_DATA price{kITEM_TICKET, 1};
    UpdatePacket packet;
    packet.AddSpending(price);
    AddListEntry(packet, "SPINOFF", Record().SPINOFF, index);
    packet.AddLogJson(kLOG::BuySpinOff, index, 1, price);
    ReqUpdateUserData(packet, [&] {
        Spend(price);
        Invoke(callback);
    });
}
