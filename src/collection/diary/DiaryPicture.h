#pragma once

#include "player/scenario/EpisodeType.h"

#include <string>

/// The illustration of one character's patrol, night watch or ending.
struct DiaryPicture {
    /// From 1 to 5. It is also the text id of the character's name.
    int character = 0;
    kEPISODE_TYPE type = kEPISODE_TYPE::None;

    int CharCode() const { return character + 100; }
    /// Its episode has been finished.
    bool IsOpen() const;
    /// Sharing it on some network would still pay.
    bool OffersShareReward() const;

    std::string Title() const;
    /// What the player is told while it is closed.
    std::string Hint() const;
    std::string ButtonSprite() const;
    /// The same in the folders of illustrations and of share pictures.
    std::string FileName() const;
};
