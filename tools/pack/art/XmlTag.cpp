/*
 * Scans text for the attributes of one tag and for comments, without building a tree. The names
 * and values from ReadXmlTag are views, so the text must outlive the tag.
 */
#include "pack/art/XmlTag.h"

#include "engine/base/Format.h"

#include <algorithm>

namespace Pack {

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

} // namespace

std::optional<std::string_view> XmlTag::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

std::optional<XmlTag> ReadXmlTag(std::string_view text, std::size_t start) {
    XmlTag tag;
    // A start of npos gives npos here and then no mark, so callers can pass the result of a find
    // unchecked.
    std::size_t at = text.find_first_of(" \t\r\n/>", start);
    while (true) {
        const std::size_t mark = text.find_first_of("=<>", at);
        if (mark == kNotFound || text[mark] == '<')
            return std::nullopt;
        if (text[mark] == '>') {
            tag.end = mark + 1;
            // In "<a/>" the mark is 3 and the slash is at 2. The search began after the "<", so
            // there is a character before the mark.
            tag.isSelfClosing = text[mark - 1] == '/';
            return tag;
        }

        const std::size_t open = text.find_first_not_of(" \t\r\n", mark + 1);
        const bool isQuoted = open != kNotFound && (text[open] == '"' || text[open] == '\'');
        // The value runs to the same kind of quote that opened it, so it may hold ">", "=" or the
        // other quote.
        const std::size_t close = isQuoted ? text.find(text[open], open + 1) : kNotFound;
        if (close == kNotFound)
            return std::nullopt;
        tag.attributes.emplace_back(Engine::Trim(text.substr(at, mark - at)), text.substr(open + 1, close - open - 1));
        at = close + 1;
    }
}

std::string WithoutXmlComments(std::string_view text) {
    std::string kept;
    while (true) {
        const std::size_t start = text.find("<!--");
        // Without a "<!--" this search starts at npos and fails too, so text with no comment or an
        // unclosed one is kept to its end.
        const std::size_t end = text.find("-->", start);
        if (end == kNotFound)
            return kept.append(text);
        kept += text.substr(0, start);
        kept.append(std::ranges::count(text.substr(start, end - start), '\n'), '\n');
        text.remove_prefix(end + 3);
    }
}

} // namespace Pack
