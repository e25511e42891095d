/*
 * Turns a template file into one plain JSON tree with no parameters, theme names or includes left
 * to resolve. File loads a source, settles its parameters and substitutes them throughout; Include
 * then replaces each including object with the piece it names, which comes from File again, one
 * level deeper. Merge lays the including object's own keys over that piece. Substitution has to
 * come first, so that "include", "with" and "if" may themselves hold parameters.
 */
#include "engine/templates/TemplateExpander.h"

#include "engine/base/Format.h"
#include "engine/json/JsonCursor.h"
#include "engine/json/JsonTree.h"

#include <fmt/core.h>

namespace Engine {
namespace {

constexpr std::string_view kTemplateRoot = "Prefabs/UI/";
// The outermost file has depth 0, so sixteen nested includes pass and the seventeenth is taken for
// a cycle.
constexpr int kDeepestInclude = 16;

bool IsLeftOut(const Json& value) {
    return value.is_object() && value.contains("if") && (value["if"].is_null() || value["if"] == false);
}

void Merge(Json& base, const Json& changes);

void MergeChildren(Json& children, const Json& changes) {
    // Later changes are matched against the inherited children alone, so two added children with
    // the same name both stay. With A and B inherited, changes to B and C give A, the merged B,
    // and C.
    const auto inherited = static_cast<std::ptrdiff_t>(children.size());
    for (const Json& change : changes) {
        // Worked out anew each time, because push_back may move the array and invalidate
        // iterators.
        const auto end = children.begin() + inherited;
        const auto same = std::find_if(children.begin(), end, [&](const Json& child) {
            return change.contains("name") && Member(child, "name") == change["name"];
        });
        if (same == end)
            children.push_back(change);
        else
            Merge(*same, change);
    }
}

/// Lays an including object over the piece that it includes.
void Merge(Json& base, const Json& changes) {
    for (const auto& [key, change] : changes.items()) {
        // Objects merge key by key: {"x": 5} over {"x": 1, "y": 2} gives {"x": 5, "y": 2}. Arrays
        // other than "children" are replaced whole. A null change keeps the included value, so it
        // cannot remove anything.
        Json& value = base[key];
        if (key == "children" && value.is_array() && change.is_array())
            MergeChildren(value, change);
        else if (value.is_object() && change.is_object())
            Merge(value, change);
        else if (!change.is_null())
            value = change;
    }
}

class Expander {
public:
    Expander(const TemplateLookup& lookup, const Json& theme) : m_Lookup(lookup), m_Theme(theme) {}

    Json File(std::string_view path, const Json& arguments, int depth) const {
        if (depth > kDeepestInclude)
            throw MappingError(fmt::format("{} includes itself", path));
        Json source = m_Lookup(path);
        if (!source.is_object())
            throw MappingError(fmt::format("{} is not an object", path));

        // The defaults are resolved with no parameters at hand: they may use the theme, but a
        // "$name" in them fails.
        Json parameters = Substitute(Member(source, "params"), {});
        source.erase("params");
        // The arguments were already substituted with the including file's parameters. One that
        // the piece does not declare is an error, which catches misspelt names.
        for (const auto& [name, value] : arguments.items()) {
            if (!parameters.contains(name))
                throw MappingError(fmt::format("{} has no parameter \"{}\"", path, name));
            parameters[name] = value;
        }
        return Include(Substitute(source, parameters), depth);
    }

private:
    Json Include(Json object, int depth) const {
        if (!object.is_object())
            return object;
        if (Member(object, "children").is_array()) {
            // These children belong to the same file, so their depth does not grow.
            for (Json& child : object["children"])
                child = Include(std::move(child), depth);
        }
        if (!Member(object, "include").is_string())
            return object;

        Json piece =
            File(std::string(kTemplateRoot) + object["include"].get<std::string>(), Member(object, "with"), depth + 1);
        // Both keys are spent, and must go before the merge or they would end up in the piece.
        object.erase("include");
        object.erase("with");
        Merge(piece, object);
        return piece;
    }

    Json Substitute(const Json& value, const Json& parameters) const {
        if (value.is_string())
            return Resolve(value.get_ref<const std::string&>(), parameters);
        if (!value.is_structured())
            return value;

        Json result = value.is_array() ? Json::array() : Json::object();
        if (value.is_object())
            result.get_ref<Json::object_t&>().reserve(value.size());
        for (const auto& [key, item] : value.items()) {
            Json done = Substitute(item, parameters);
            // Tested after substitution, so "if" may be a parameter. Includes are followed later,
            // so those inside an object dropped here are not loaded.
            if (IsLeftOut(done))
                continue;
            if (done.is_object())
                done.erase("if");
            (value.is_array() ? result.emplace_back() : result[key]) = std::move(done);
        }
        return result;
    }

    // Replaces whole strings only: "$title" becomes the parameter's value, of whatever JSON type,
    // while "My $title" stays as written. A lone "@" or "$" is ordinary text.
    Json Resolve(const std::string& text, const Json& parameters) const {
        if (text.size() > 1 && text.front() == '@')
            return Themed(std::string_view(text).substr(1));
        if (text.size() < 2 || text.front() != '$')
            return text;
        if (!parameters.contains(text.substr(1)))
            throw MappingError(fmt::format("unknown parameter \"{}\"", text));
        return parameters[text.substr(1)];
    }

    // The first group with a usable value wins. A percentage after the slash is appended as two
    // hex digits: 50 gives 50 * 255 / 100 = 127, so "7F". A value that is not text, or a
    // percentage outside 0 to 100, is passed over and ends in the error below if no other group
    // fits.
    Json Themed(std::string_view text) const {
        const std::size_t slash = text.find('/');
        for (const Json& group : m_Theme) {
            const Json& value = Member(group, text.substr(0, slash));
            if (value.is_null())
                continue;
            if (slash == std::string_view::npos)
                return value;
            const int percent = ParseInt(text.substr(slash + 1)).value_or(-1);
            if (value.is_string() && percent >= 0 && percent <= 100)
                return fmt::format("{}{:02X}", value.get_ref<const std::string&>(), percent * 255 / 100);
        }
        throw MappingError(fmt::format("the theme has no \"@{}\"", text));
    }

    const TemplateLookup& m_Lookup;
    const Json& m_Theme;
};

} // namespace

// The outermost file gets no arguments, so its parameters keep their defaults. The lookup and the
// theme are needed only during the call.
std::shared_ptr<Json> ExpandTemplate(std::string_view path, const TemplateLookup& lookup, const Json& theme) {
    return std::make_shared<Json>(Expander(lookup, theme).File(path, {}, 0));
}

} // namespace Engine
