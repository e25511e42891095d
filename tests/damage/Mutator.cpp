/*
 * Makes repeatable damage from one random generator, on raw bytes or on parsed JSON. Bytes works
 * blindly. Values and Numbers keep to values of the same type so that a reader still accepts the
 * text, while Shape breaks that on purpose. Anyhow draws one of these four. Since every choice
 * uses up the generator's next number, adding or moving a draw changes all the damage that follows
 * for a given seed.
 */
#include "Mutator.h"

#include "engine/json/JsonTree.h"

#include <array>

namespace Testing {
namespace {

using Engine::Json;
using Int = std::numeric_limits<int>;
using Wide = std::numeric_limits<std::int64_t>;

// All of these fit into an int. Zero and the largest int stand twice, so each comes up in 2 of 12
// draws.
constexpr std::array<std::int64_t, 12> kNumbers{0,     0,      1,       -1,         2,          7,
                                                1'000, -1'000, 1 << 30, Int::max(), Int::max(), Int::min()};
// These need 64 bits. The third still fits, and fits just barely once multiplied by 1,000.
constexpr std::array<std::int64_t, 4> kWideNumbers{Wide::max(), Wide::min(), Wide::max() / 1'000, -(1LL << 50)};
// The last two lie close to the limits of a float, so doubling them there overflows.
constexpr std::array kFractions{0.0, -1.5, 1e-30, 1e9, 3e38, -3e38};
// Each is a complete JSON text, since Shape parses it or pastes it in as it is.
constexpr std::array kStrangers{
    "null",   "true", "-1", "0.5",  "1e308",  "18446744073709551615", R"("")",
    R"("x")", "[]",   "{}", "[[]]", "[null]", R"({"": {}})",          "9223372036854775807"};
// The last two are not valid UTF-8: 0xFF occurs in no character, and the other is a three-byte
// character without its last byte.
constexpr std::array kScraps{"[b]",
                             "[/b]",
                             "[i]",
                             "[/i]",
                             "[u]",
                             "[/u]",
                             "[s]",
                             "[/s]",
                             "[-]",
                             "[FF8800]",
                             "[FF",
                             "[",
                             "]",
                             "[]",
                             "[/",
                             "{0}",
                             "{1}",
                             "{9}",
                             "{-1}",
                             "{0:N0}",
                             "{",
                             "}",
                             "{{",
                             "{0:",
                             "%s%n",
                             "\n",
                             "\\n",
                             "\t",
                             " ",
                             "../",
                             "_",
                             ",",
                             ";",
                             "word",
                             "潮汐",
                             "。",
                             "e\u0301",
                             "\u202E",
                             "\u200D",
                             "\U0001F30A",
                             "{0:D2000000000}",
                             "{0,2000000000}",
                             "{99999999999}",
                             "-2147483648",
                             "\xFF",
                             "\xE6\xBD"};

} // namespace

std::string Mutator::Bytes(const std::string& bytes) {
    constexpr std::size_t kHeader = 128;
    std::string result = bytes;
    for (std::size_t count = 1 + Below(4); count > 0 && !result.empty(); --count) {
        // Half of the draws stay within the first 128 bytes, or within the whole text if it is
        // shorter.
        const std::size_t depth = Below(OneIn(2) ? std::min(kHeader, result.size()) : result.size());
        // One in three is counted from the end: with 10 bytes, depth 0 gives position 9. The
        // position stays below the size, so at least one byte is left to work on.
        const std::size_t at = OneIn(3) ? result.size() - 1 - depth : depth;
        const std::size_t length = std::min(1 + Below(OneIn(4) ? 4096 : 8), result.size() - at);
        // Cutting off, erasing, repeating and overwriting get one chance in eight each, and
        // flipping a single bit gets the other four.
        switch (Below(8)) {
        case 0: result.resize(at); break;
        case 1: result.erase(at, length); break;
        case 2: result.insert(at, result.substr(at, length)); break;
        case 3: result.replace(at, length, length, OneIn(2) ? '\0' : '\xFF'); break;
        default: result[at] = static_cast<char>(result[at] ^ (1 << Below(8))); break;
        }
    }
    // Rounds can cancel out, as when the same bit is flipped twice, and an empty text goes through
    // no round. The added character then makes the difference.
    return result == bytes ? result + '?' : result;
}

std::string Mutator::Values(const std::string& json, std::size_t rarity) {
    const Json original = Json::parse(json);
    Json changed = original;
    // The original stays untouched beside the changed copy, so values borrowed from it are sound
    // ones.
    ChangeValues(changed, original, rarity);
    // Text() may have put in broken UTF-8, on which dump() throws by default. Numbers adds no text
    // and can use dump().
    return Engine::WriteJson(changed);
}

std::string Mutator::Numbers(const std::string& json, std::size_t rarity) {
    const Json original = Json::parse(json);
    // Changes the numbers as the parser hands them over. Returning true keeps the node, so the
    // shape stays as it was.
    return Json::parse(json,
                       [&](int /*depth*/, Json::parse_event_t /*event*/, Json& node) {
                           if (node.is_number() && OneIn(rarity))
                               ChangeValue(node, original);
                           return true;
                       })
        .dump();
}

// Replaces one value by a stranger, which in one case of 20 is the whole document. An object may
// instead get one of its top keys a second time.
std::string Mutator::Shape(const std::string& json) {
    Json document = Json::parse(json);
    const std::string stranger = Pick(kStrangers);
    if (OneIn(5) && document.is_object() && !document.empty()) {
        // No tree can hold a key twice, so it goes into the text.
        const Json key = std::next(document.begin(), static_cast<int>(Below(document.size()))).key();
        std::string text = document.dump();
        return text.insert(text.size() - 1, "," + key.dump() + ":" + stranger);
    }
    (OneIn(20) ? document : Somewhere(document)) = Json::parse(stranger);
    return document.dump();
}

// Values gets two chances in five and the others one each. The input has to be valid JSON, since
// three of the four parse it.
std::string Mutator::Anyhow(const std::string& json, std::size_t rarity) {
    switch (Below(5)) {
    case 0: return Bytes(json);
    case 1: return Shape(json);
    // Numbers strikes more often: a rarity of 6 becomes 1 + 6 / 4 = 2. The added one keeps it from
    // becoming zero, by which Below would divide.
    case 2: return Numbers(json, 1 + rarity / 4);
    default: return Values(json, rarity);
    }
}

std::string Mutator::Text() {
    std::string text;
    for (std::size_t count = Below(12); count > 0; --count) {
        const std::string_view scrap = Pick(kScraps);
        // One scrap in 30 is repeated 200 times, which gives very long texts and deeply nested
        // tags.
        for (std::size_t times = OneIn(30) ? 200 : 1; times > 0; --times)
            text += scrap;
    }
    return text;
}

std::int64_t Mutator::Number(bool isWide) {
    // A wide request still gets a small number one time in three.
    return isWide && !OneIn(3) ? Pick(kWideNumbers) : Pick(kNumbers);
}

// Goes through the children first and then decides on the node itself. Erasing or inserting rows
// during the loop would spoil its iterators.
void Mutator::ChangeValues(Json& node, const Json& document, std::size_t rarity) {
    if (node.is_structured()) {
        for (Json& child : node)
            ChangeValues(child, document, rarity);
    }
    if (OneIn(rarity))
        ChangeValue(node, document);
}

void Mutator::ChangeValue(Json& node, const Json& document) {
    if (node.is_structured() && !node.empty()) {
        const auto any = [&] { return std::next(node.begin(), static_cast<int>(Below(node.size()))); };
        const auto chosen = any();
        // An object loses a key. For a list the four outcomes are equally likely: 1/4 erases a
        // row, 3/4 * 1/3 clears the list, and the remaining half is shared between swapping two
        // rows and repeating one.
        if (node.is_object() || OneIn(4))
            node.erase(chosen);
        else if (OneIn(3))
            node.clear();
        else if (OneIn(2))
            chosen->swap(*any());
        else
            node.insert(chosen, Json(*chosen));
    } else if (const Json& other = Somewhere(document); other.type() == node.type() && OneIn(2)) {
        // Same type, so the reader still accepts it, but taken from another place in the document.
        node = other;
    } else if (node.is_number_float()) {
        node = Pick(kFractions);
    } else if (node.is_number()) {
        // Only a value that needs 64 bits shows that its field has them.
        const auto value = node.get<std::int64_t>();
        // One in four moves by one, such as 7 to 6 or 8, to catch limits that are off by one. A
        // value like 1800000000000 asks for wide numbers, while 7 does not.
        node = OneIn(4) ? value + Pick(std::array{-1, 1}) : Number(value > Int::max());
    } else if (node.is_string()) {
        node = OneIn(2) ? Text() : node.get<std::string>() + Text();
    } else if (node.is_boolean()) {
        node = !node.get<bool>();
    }
}

template <class Node>
Node& Mutator::Somewhere(Node& node) {
    // A plain or empty node ends the descent. Otherwise a random child is taken, with one chance
    // in five of stopping there, so a root that has children is not itself returned.
    if (!node.is_structured() || node.empty())
        return node;
    Node& child = *std::next(node.begin(), static_cast<int>(Below(node.size())));
    return OneIn(5) ? child : Somewhere(child);
}

} // namespace Testing
