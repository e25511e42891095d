/*
 * Splits talk text for typing and looks up speaker names. SplitIntoTokens cuts off one token at a
 * time, with FirstTokenSize deciding how long each is.
 */
#include "story/talk/TalkText.h"

#include "engine/base/Unicode.h"
#include "framework/Shortcuts.h"
#include "player/DataManager.h"

namespace {

/// In bytes.
std::size_t FirstTokenSize(std::string_view text) {
    // Expects text that is not empty; the loop in SplitIntoTokens sees to that.
    if (!text.starts_with('['))
        return FirstCharacterSize(text);
    for (const std::string_view tag : {"[b]", "[i]", "[u]", "[s]", "[-]", "[/b]", "[/i]", "[/u]", "[/s]"}) {
        if (text.starts_with(tag))
            return tag.size();
    }

    constexpr std::size_t kDigits = 6;
    const bool isColour = text.size() > 1 + kDigits &&
                          text.substr(1, kDigits).find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
    // The character after the six digits closes the tag, so "[FF0000]Hi" gives 8. A bracket that
    // opens no known tag is typed alone, as 1.
    return isColour ? 1 + kDigits + FirstCharacterSize(text.substr(1 + kDigits)) : 1;
}

} // namespace

std::vector<std::string> SplitIntoTokens(std::string_view text) {
    std::vector<std::string> tokens;
    while (!text.empty()) {
        tokens.emplace_back(text.substr(0, FirstTokenSize(text)));
        // Joined together, the tokens give back the whole text.
        text.remove_prefix(tokens.back().size());
    }
    return tokens;
}

std::string SpeakerName(int nameCode) {
    const std::string& nick = DataManager::Instance().GetGameData().NICK;
    return nameCode == Constants::kREPLACE_USER_NICK && !nick.empty() ? nick : BundleText(nameCode);
}
