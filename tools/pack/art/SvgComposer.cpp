/*
 * Expands an SVG with includes and placeholders into plain SVG by recursion. Each Expansion holds
 * one file and its parameters; AppendTo collects the root's defaults, Expand copies the text
 * between includes through Filled, and Include starts another Expansion one level deeper that
 * appends to the same string. A problem at any depth is thrown as a ComposeError, which ComposeSvg
 * turns into a failure.
 */
#include "pack/art/SvgComposer.h"

#include "pack/art/XmlTag.h"

#include <stdexcept>

namespace Pack {

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;
constexpr std::string_view kDefaultPrefix = "data-";
constexpr int kDeepestInclude = 32;

struct ComposeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Expands one file with one set of parameters.
class Expansion {
public:
    // The file is copied without its comments, and the views used below point into that copy.
    Expansion(const SourceFile& file, const Sources& sources, const Parameters& colors, Parameters parameters,
              int depth)
        : m_File{file.path, file.origin, WithoutXmlComments(file.bytes)}, m_Sources(sources), m_Colors(colors),
          m_Parameters(std::move(parameters)), m_Depth(depth) {}

    /// A picture keeps its root element; a shape gives only what is inside it.
    void AppendTo(std::string& svg) {
        const std::string_view text = m_File.bytes;
        const std::optional<XmlTag> root = ReadXmlTag(text, text.find("<svg"));
        // A self-closing root ends where its tag ends, so as a shape it adds nothing. Otherwise
        // the last </svg> counts, which leaves nested <svg> elements whole.
        const std::size_t close = root && root->isSelfClosing ? root->end : text.rfind("</svg>");
        if (!root || close == kNotFound || close < root->end)
            Fail(text, "there is no complete <svg> element");

        // Defaults must be known before the text is expanded. They are added in order, so
        // data-b="{{a}}" can use an earlier data-a.
        for (const auto& [name, value] : root->attributes) {
            if (name.starts_with(kDefaultPrefix))
                AddDefault(std::string(name.substr(kDefaultPrefix.size())), value);
        }
        Expand(m_Depth == 0 ? text : text.substr(root->end, close - root->end), svg);
    }

private:
    void AddDefault(const std::string& name, std::string_view value) {
        // A value handed down by an include wins: with skin="#C98" on the include, the shape's
        // data-skin is ignored and not even filled in.
        if (!m_Parameters.contains(name))
            m_Parameters.emplace(name, Filled(value));
    }

    // Each piece between includes is filled by itself, so a {{ must be closed before the next
    // include begins.
    void Expand(std::string_view text, std::string& svg) const {
        for (std::size_t start = 0; (start = text.find("<include")) != kNotFound;) {
            svg += Filled(text.substr(0, start));
            text.remove_prefix(start);
            text.remove_prefix(Include(text, svg));
        }
        svg += Filled(text);
    }

    /// Expands the include that the text begins with, and gives its length.
    std::size_t Include(std::string_view text, std::string& svg) const {
        const std::optional<XmlTag> tag = ReadXmlTag(text, 0);
        const std::optional<std::string_view> source = tag ? tag->Attribute("src") : std::nullopt;
        if (!source || !tag->isSelfClosing)
            Fail(text, R"(an include is written <include src="..."/>)");
        // The authored file has depth 0, so a chain of 32 includes works and one more fails. This
        // limit is what ends a cycle of shapes.
        if (m_Depth == kDeepestInclude)
            Fail(text, "the shape includes itself");

        const std::string path = fmt::format("{}{}.svg", kShapesFolder, Filled(*source));
        const SourceFile* shape = m_Sources.Find(path);
        if (!shape)
            Fail(text, "there is no shape " + path);

        // A copy, so that what one include sets does not reach its siblings. It also holds this
        // file's defaults, which therefore win over those of the shape.
        Parameters parameters = m_Parameters;
        for (const auto& [name, value] : tag->attributes) {
            if (name != "src")
                parameters[std::string(name)] = Filled(value);
        }
        Expansion(*shape, m_Sources, m_Colors, std::move(parameters), m_Depth + 1).AppendTo(svg);
        return tag->end;
    }

    // In "a{{x}}b", start is 1 and end is 4, so the name is the one character at 3, and "b"
    // remains. An inserted value is not scanned again, so braces inside it stay as they are.
    std::string Filled(std::string_view text) const {
        std::string filled;
        for (std::size_t start = 0; (start = text.find("{{")) != kNotFound;) {
            const std::size_t end = text.find("}}", start);
            if (end == kNotFound)
                Fail(text.substr(start), "{{ is never closed");
            filled += text.substr(0, start);
            filled += ValueOf(text.substr(start + 2, end - start - 2));
            text.remove_prefix(end + 2);
        }
        return filled.append(text);
    }

    const std::string& ValueOf(std::string_view name) const {
        // Parameters are searched first, so one can hide a theme colour of the same name. Spaces
        // count: "{{ x }}" looks for " x ".
        for (const Parameters* values : {&m_Parameters, &m_Colors}) {
            if (const auto found = values->find(std::string(name)); found != values->end())
                return found->second;
        }
        Fail(name, fmt::format(R"("{}" is neither a parameter nor a colour of the theme)", name));
    }

    /// `where` is a view into the file's text.
    [[noreturn]] void Fail(std::string_view where, const std::string& problem) const {
        // Shortening a view leaves it pointing into the same text, so the distance between the
        // pointers is the offset in the file.
        throw ComposeError(m_File.AtOffset(where.data() - m_File.bytes.data()).ToString() + ": " + problem);
    }

    SourceFile m_File;
    const Sources& m_Sources;
    const Parameters& m_Colors;
    Parameters m_Parameters;
    int m_Depth;
};

} // namespace

Engine::Result<std::string> ComposeSvg(const SourceFile& file, const Sources& sources, const Parameters& colors) {
    try {
        std::string svg;
        Expansion(file, sources, colors, {}, 0).AppendTo(svg);
        return svg;
    } catch (const ComposeError& error) {
        // The message already names the file with the problem, which may be a nested shape; this
        // adds the picture that led to it.
        return Engine::Failure{fmt::format("{} (while composing {})", error.what(), file.path)};
    }
}

} // namespace Pack
