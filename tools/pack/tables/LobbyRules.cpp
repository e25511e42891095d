/*
 * Checks what the lobby shows: banners, DLC stories, memories, achievements and tutorial steps.
 * CheckLobby runs each group in turn and all complaints go through the Inspector. Several rules
 * tie a row to its position or to a picture whose path is built from the row's fields, so moving a
 * row or changing a title id can break them.
 */
#include "pack/tables/Rules.h"

namespace Pack::Tables {
namespace {

constexpr std::size_t kAchievements = 21;

void CheckBanners(const Design& design, Inspector& inspect) {
    // Positions count from 1, so the third row must have TYPE 3.
    for (int position = 1; const LobbyBannerData& banner : design.banners) {
        const Place place = design.banners.At(banner);
        // The rotation takes a banner's TYPE as the position of the next.
        inspect.That(static_cast<int>(banner.TYPE) == position, place, "by its place in the table its TYPE is {}",
                     position);
        inspect.That(banner.TIME > 0, place, "TIME must be above 0");
        for (const std::string& language : inspect.Languages()) {
            // Korean and the languages whose names start with "Chinese" have folders of their own.
            // The others share the English pictures, so a banner missing there is reported once
            // for each of them.
            const bool hasOwnFolder = language == "Korean" || language.starts_with("Chinese");
            inspect.Picture(place, "Textures/Lobby/Banner/{}/{}", hasOwnFolder ? language : "English",
                            banner.IMAGE_NAME);
        }
        ++position;
    }
    inspect.That(std::ranges::count(design.banners, true, &LobbyBannerData::DEFAULT) == 1, design.banners.place,
                 "one banner must be the DEFAULT");
}

void CheckDlc(const Design& design, Inspector& inspect) {
    // front() needs a row, so this must not run on a table that ReadDesign reported as missing or
    // empty.
    inspect.That(design.dlc.front().OPEN_DT == 0, design.dlc.At(design.dlc.front()),
                 "the first story is selected unasked, so its OPEN_DT is 0");
    for (const DLCTableData& story : design.dlc) {
        const Place place = design.dlc.At(story);
        const int type = static_cast<int>(story.TYPE);
        inspect.Keeper(story.CHARACTER, place);
        inspect.Picture(place, "Atlas/DLC/type_{}", type);
        // The title's text id also names the story's pictures.
        inspect.Picture(place, "DLC/Thumbnail/English/{}", story.STRING_TITLE);
        inspect.Picture(place, "DLC/Illust/{}", story.STRING_TITLE);
        for (const char* state : {"on", "off"}) {
            inspect.Picture(place, "Atlas/DLC/tab_{}_{}_{}", type, story.CHARACTER, state);
            inspect.Picture(place, "DLC/IllustThumbnail/{}_{}", story.STRING_TITLE, state);
        }
    }
}

} // namespace

void CheckLobby(const Design& design, Inspector& inspect) {
    CheckBanners(design, inspect);
    CheckDlc(design, inspect);
    inspect.RowForEachKeeper(design.memories, &MEMORY_DATA::CHAR_CODE, CHAR_101);
    inspect.That(design.achievements.size() == kAchievements, design.achievements.place,
                 "there must be one row for each of the game's {} achievements", kAchievements);
    for (const TUTORIAL_DATA& step : design.lobbyTutorial)
        inspect.Text(step.SCRIPT, design.lobbyTutorial.At(step));
}

} // namespace Pack::Tables
