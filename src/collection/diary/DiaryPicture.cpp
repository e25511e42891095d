/*
 * Derives all that the diary shows about a picture from its character and type. NamingOf supplies
 * the letter and text ids, while EpisodeIndex finds the ending whose record tells whether the
 * picture is open and where it has been shared.
 */
#include "collection/diary/DiaryPicture.h"

#include "framework/Shortcuts.h"
#include "player/DataManager.h"
#include "player/EpisodeCatalogue.h"

namespace {

struct Naming {
    const char* letter;
    int title;
    int hint;
};

// Every type other than NightWatch and Patrol, Ending included, takes the last entry.
Naming NamingOf(kEPISODE_TYPE type) {
    switch (type) {
    case kEPISODE_TYPE::NightWatch: return {"A", 600073, 600197};
    case kEPISODE_TYPE::Patrol: return {"B", 600220, 600196};
    default: return {"C", 600221, 600094};
    }
}

int EpisodeIndex(const DiaryPicture& picture) {
    // The catalogue is asked by character code, so character 2 is looked up as 102.
    return EpisodeCatalogue::Instance().GetEndingIndex(picture.CharCode(), picture.type);
}

} // namespace

bool DiaryPicture::IsOpen() const {
    return DataManager::Instance().HasAnEnding(EpisodeIndex(*this));
}

bool DiaryPicture::OffersShareReward() const {
    if (character == Constants::kCHAR_INDEX_ZE && type == kEPISODE_TYPE::Ending)
        return false;
    const DataManager& player = DataManager::Instance();
    const int episode = EpisodeIndex(*this);
    // One network not yet used is enough; the answer is false only after sharing on both.
    return !player.HasSharedTwitterIllu(episode) || !player.HasSharedInstagramIllu(episode);
}

std::string DiaryPicture::Title() const {
    return BundleText(NamingOf(type).title, BundleText(character));
}

std::string DiaryPicture::Hint() const {
    return BundleText(NamingOf(type).hint, BundleText(character));
}

std::string DiaryPicture::ButtonSprite() const {
    // Character 2 on patrol gives DIARY_2B_OPEN once finished and DIARY_2B_CLOSE before.
    return Format("DIARY_{0}{1}_{2}", character, NamingOf(type).letter, IsOpen() ? "OPEN" : "CLOSE");
}

std::string DiaryPicture::FileName() const {
    return Format("cha_{0}_{1}.png", character, EnumName(type));
}
