// The chat room over the lobby, with 200 bubbles of every kind, scrolled without a rest.

#include "Measuring.h"

#include "app/Game.h"
#include "chat/room/UIDMChatRoom.h"
#include "player/ScriptTable.h"

namespace Bench {
namespace {

constexpr int kBubbles = 200;

/// Repeats a real conversation that has narration and a picture.
bool Fill(UIDMChatRoom& room) {
    std::vector<DMStoryData> lines = ReadScriptTable<DMStoryData>("Scripts/DM/chat_odile_2");
    std::erase_if(lines, [](const DMStoryData& line) { return line.SCRIPT.TYPE == DMScriptData::kTYPE::Button; });
    if (lines.empty())
        return false;
    for (int i = 0; i < kBubbles; ++i) {
        const DMStoryData& line = lines[i % lines.size()];
        room.UpdateScript(line.ILLUST, line.SCRIPT, {});
    }
    return true;
}

void ChatScrolling(benchmark::State& state) {
    Playtest::Driver driver(DescribeGame(), FreshDataFolder());
    if (!OpenLobby(state, driver))
        return;
    GameManager::Instance().Push<UIDMList>();
    auto* room = GameManager::Instance().PushAndGet<UIDMChatRoom>();
    if (!room || !Fill(*room)) {
        state.SkipWithError("The room cannot be filled");
        return;
    }
    driver.Wait(2);

    // As a finger would: back through the whole conversation.
    ScrollView& view = *room->Object().GetComponentInChildren<ScrollView>();
    MeasureFrames(state, driver, [&](int /*frame*/) { view.Drag({0, -40}); });
}

BENCHMARK(ChatScrolling)->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
