#pragma once

#include "app/ServiceWiring.h"
#include "player/EpisodeCatalogue.h"
#include "player/PlayerTest.h"

/// The fronts, wired as in the game, with the tables and texts but without any screen.
class ServicesTest : public Testing::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        EpisodeCatalogue::Instance().Load();
        StartServices();
    }
};
