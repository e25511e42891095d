#pragma once

// As much of XML as composing needs. The renderer is the one that checks the rest.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pack {

/// An opening or self-closing tag.
struct XmlTag {
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    std::size_t end = 0; ///< Just past the closing bracket.
    bool isSelfClosing = false;

    std::optional<std::string_view> Attribute(std::string_view name) const;
};

/// Reads the tag whose "<" is at `start`. Nothing when it is malformed or `start` is beyond the text.
std::optional<XmlTag> ReadXmlTag(std::string_view text, std::size_t start);

/// Leaves only the line breaks of each comment, so that line numbers still hold.
std::string WithoutXmlComments(std::string_view text);

} // namespace Pack
