#pragma once

#include "pack/Sources.h"

namespace Pack {

inline constexpr std::string_view kShapesFolder = "art/shapes/";

using Parameters = std::map<std::string, std::string>;

/// Makes a plain SVG of an authored one, by two rules:
///  - `<include src="a/b" skin="#C98"/>` becomes the inside of the shape art/shapes/a/b.svg. The other attributes are
///    parameters, which nested includes inherit; `data-NAME` attributes on a file's root are defaults for them.
///  - `{{name}}` becomes the parameter of that name, or else the theme's colour.
/// A failure names the file and line.
Engine::Result<std::string> ComposeSvg(const SourceFile& file, const Sources& sources, const Parameters& colors);

} // namespace Pack
