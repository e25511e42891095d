/*
 * Turns one line of text into one JSON answer by running a command on an open driver. RunCommand
 * passes the line to Dispatch, which takes the first word as the command's name and hands the rest
 * to that command's function. Functions that parse arguments do so before they act, so a usage
 * failure means that nothing was played or stored. Each returns either a Failure or the members to
 * stand beside "ok". The get and put commands go past the driver, straight to the store of the
 * running App.
 */
#include "playtest/Commands.h"

#include "engine/base/Format.h"
#include "engine/json/JsonTree.h"
#include "engine/storage/KeyValueStore.h"
#include "playtest/Driver.h"

#include <charconv>

namespace Playtest {
namespace {

using namespace Engine;

/// The members of an answer besides "ok". Null will do for none.
using Answer = Result<Json>;

// Upper limits, themselves allowed. The first two are in seconds; the last holds on both sides of
// zero.
constexpr double kLongestWait = 1e6;
constexpr double kLongestAway = 1e10;
constexpr double kFarthestPosition = 1e5;

/// Takes the first word off the text, and the one space after it.
std::string_view TakeWord(std::string_view& text) {
    // When only blanks are left, the search gives npos, and min turns that into the whole length,
    // so the text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    // After the last word there is no blank to take, hence the min. Only one blank goes: "type  a"
    // with two spaces leaves " a", so the second one is typed.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// Exactly that many numbers, all within the range.
template <std::size_t kCount>
std::optional<std::array<double, kCount>> ParseNumbers(std::string_view text, double least, double most) {
    std::array<double, kCount> numbers{};
    for (double& number : numbers) {
        const std::string_view word = TakeWord(text);
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // Too few numbers end here as well, because an empty word does not parse. "5x" fails since
        // parsing stops before the x. The range test is written as a negation so that "nan", which
        // from_chars accepts, is refused too.
        if (error != std::errc{} || end != word.data() + word.size() || !(number >= least && number <= most))
            return std::nullopt;
    }
    // Anything left over is refused, so three numbers do not pass as a point of two.
    return Trim(text).empty() ? std::optional(numbers) : std::nullopt;
}

Vec2 Point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Success becomes a null answer, to which RunCommand adds no members.
Answer From(const Status& status) {
    return status ? Answer(Json()) : Answer(Failure{status.Error()});
}

Answer Wait(Driver& driver, std::string_view arguments) {
    const auto seconds = ParseNumbers<1>(arguments, 0, kLongestWait);
    if (!seconds)
        return Failure{"usage: wait SECONDS"};
    driver.Wait(seconds->front());
    return Json();
}

Answer Away(Driver& driver, std::string_view arguments) {
    const auto seconds = ParseNumbers<1>(arguments, 0, kLongestAway);
    if (!seconds)
        return Failure{"usage: away SECONDS"};
    driver.Away(seconds->front());
    return Json();
}

Answer Tap(Driver& driver, std::string_view arguments) {
    const auto numbers = ParseNumbers<2>(arguments, -kFarthestPosition, kFarthestPosition);
    if (!numbers)
        return Failure{"usage: tap X Y"};
    const auto [x, y] = *numbers;
    driver.Tap(Point(x, y));
    return Json();
}

Answer Drag(Driver& driver, std::string_view arguments) {
    const auto numbers = ParseNumbers<4>(arguments, -kFarthestPosition, kFarthestPosition);
    if (!numbers)
        return Failure{"usage: drag X1 Y1 X2 Y2"};
    const auto [x1, y1, x2, y2] = *numbers;
    driver.Drag(Point(x1, y1), Point(x2, y2));
    return Json();
}

Answer PressKey(Driver& driver, std::string_view arguments) {
    static const std::map<std::string_view, Key> kKeys{
        {"back", Key::Back}, {"left", Key::Left},   {"right", Key::Right},
        {"home", Key::Home}, {"enter", Key::Enter}, {"backspace", Key::Backspace},
    };
    // Trimmed, then matched whole and by case: "Back" is not a key.
    const auto key = kKeys.find(Trim(arguments));
    if (key == kKeys.end())
        return Failure{"usage: key back|left|right|home|enter|backspace"};
    driver.Press(key->second);
    return Json();
}

// The text goes on untrimmed, since blanks at either end may be meant.
Answer Type(Driver& driver, std::string_view arguments) {
    return From(driver.Type(std::string(arguments)));
}

Json Describe(const std::vector<Inspection::Control>& controls) {
    Json list = Json::array();
    for (const Inspection::Control& control : controls) {
        // The new entry is null until a member is set, which makes it an object. A control without
        // a handler therefore lists only x and y, rounded to whole numbers.
        Json& entry = list.emplace_back();
        if (!control.handler.empty())
            entry = {{"handler", control.handler}, {"text", control.text}};
        entry["x"] = std::lround(control.position.x);
        entry["y"] = std::lround(control.position.y);
    }
    return list;
}

Answer Look(Driver& driver, std::string_view arguments) {
    if (!Trim(arguments).empty())
        return Failure{"usage: look"};
    const Sight sight = driver.Look();
    return Json{{"running", sight.running},
                {"errors", sight.errors},
                {"screens", sight.screens},
                {"labels", sight.labels},
                {"buttons", Describe(sight.buttons)},
                {"inputs", Describe(sight.inputs)},
                {"flaws", sight.flaws}};
}

Answer Get(Driver& /*driver*/, std::string_view arguments) {
    const std::string_view key = Trim(arguments);
    if (key.empty())
        return Failure{"usage: get KEY"};
    const KeyValueStore::Value* value = App().Store().Find(key);
    // A key that is not in the store is no failure: it answers ok with a null value. Otherwise
    // visit turns whichever type is held into its JSON form.
    return Json{{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Answer Put(Driver& /*driver*/, std::string_view arguments) {
    const std::string_view key = TakeWord(arguments);
    const auto value = ParseJson(arguments);
    KeyValueStore& store = App().Store();
    // An integer is tried first, then a JSON string: 5 is stored as a number and "5" in quotes as
    // text. Other JSON, such as true or a list, ends in the usage.
    if (const std::optional<int> number = ParseInt(Trim(arguments)))
        store.SetInt(key, *number);
    else if (value && (*value)->is_string())
        store.SetString(key, (*value)->get<std::string>());
    else
        return Failure{"usage: put KEY VALUE, where VALUE is a JSON string or a 32-bit integer"};

    // The answer is ok only once the flush has succeeded.
    if (!store.Flush())
        return Failure{"the store could not be flushed"};
    return Json();
}

Answer Shot(Driver& driver, std::string_view arguments) {
    const std::filesystem::path file = Trim(arguments);
    // Refuses an empty argument and a path that ends in a slash, neither of which names a file.
    if (!file.has_filename())
        return Failure{"usage: shot FILE"};
    return From(driver.Shot(file));
}

Answer Dispatch(Driver& driver, std::string_view line) {
    static const std::map<std::string_view, Answer (*)(Driver&, std::string_view)> kCommands{
        {"wait", Wait}, {"tap", Tap},   {"drag", Drag}, {"key", PressKey}, {"type", Type},
        {"away", Away}, {"look", Look}, {"get", Get},   {"put", Put},      {"shot", Shot},
    };
    // This also shortens the line, so what the command receives below is its arguments alone. An
    // empty line gives an empty name, which is reported as unknown.
    const std::string_view name = TakeWord(line);
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
        return Failure{"unknown command \"" + std::string(name) + '"'};
    return command->second(driver, line);
}

} // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    // Lines ending in CR LF keep their CR after being split at the LF, and it would otherwise
    // become part of the last argument.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const Answer answer = Dispatch(driver, line);

    // A null answer has nothing to merge, so the reply is then just "ok". The object check keeps
    // update from being given a null.
    Json reply{{"ok", static_cast<bool>(answer)}};
    if (!answer)
        reply["error"] = answer.Error();
    else if (answer->is_object())
        reply.update(*answer);
    return WriteJson(reply);
}

} // namespace Playtest
