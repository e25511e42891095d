#pragma once

#include "framework/Screen.h"
#include "support/WholeGameTest.h"

/// The whole game, with the settings opened from the title.
class SettingsTest : public Testing::WholeGameTest {
protected:
    void OpenSettings(Testing::Where where = Testing::Where::current()) {
        ReachTitle(where);
        Tap("UITitle.OnTouchConfig", where);
    }
    /// Until the restart that the last tap began has reached the title.
    void AwaitRestart(Testing::Where where = Testing::Where::current()) {
        WaitFor("UIValidClient", kPatienceSeconds, where);
        ReachTitle(where);
    }

    CONFIG_DATA SavedSettings() { return Testing::StoredSettings(Store()); }
    const std::vector<std::string>& OpenedLinks() { return Platform().GetDevice().openedLinks; }
};
