#pragma once

#include "chat/DMStoryData.h"
#include "framework/text/LocalizationSettings.h"

#include <memory>

namespace Engine {
class Picture;
class Sprite;
} // namespace Engine

/// Where the chat screens find their art.
namespace DMAssets {

inline constexpr std::string_view kPORTRAIT_ATLAS = "Portraits";
inline constexpr std::string_view kBUNDLE_ILLUST_PATH = "Textures/DM/";
inline constexpr std::string_view kCHARACTER_IMAGE_NAME = "dm_tap_{:02}";

/// Chats are written in four languages; whoever has another reads English.
SystemLanguage Language();

void ShowPortrait(Sprite& sprite, int charCode);

/// These two log a picture that is missing, and give null.
std::shared_ptr<const Picture> LoadIllust(const std::string& name);
/// A localized picture falls back on the English one, and then on the one for all languages.
std::shared_ptr<const Picture> LoadMessagePicture(const DMIllustData& illust);

} // namespace DMAssets
