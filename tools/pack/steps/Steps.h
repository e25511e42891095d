#pragma once

// The general steps of packing. Packer.cpp holds their order.

namespace Pack {

struct Packing;

/// Takes the palette, the fonts, the languages and the bundles' root from the theme and the settings assets.
void ReadSettings(Packing& packing);

/// Packs what needs no conversion: templates, scenes, settings, tables, sounds and films.
void CopyFiles(Packing& packing);

/// Reads the authored texts into the two tables.
void GatherTexts(Packing& packing);

/// Renders every SVG into a picture or a sprite of an atlas.
void RenderArt(Packing& packing);

/// Compiles the scenarios and chats, and derives the episode catalogue and the choice tables from them; see story/.
void CompileStories(Packing& packing);

/// Holds the design tables to what the game takes for granted, the compiled stories included; see tables/.
void CheckTables(Packing& packing);

/// Packs the two text tables, which must be complete in every language.
void WriteTextTables(Packing& packing);

} // namespace Pack
