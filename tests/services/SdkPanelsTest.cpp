/*
 * Starts the whole game and checks the SDK's toast and dialog as the player sees them. SetUp waits
 * until UIPopup is registered, so the tests begin only when the panels can be used.
 */
#include "framework/Shortcuts.h"
#include "framework/core/GameManager.h"
#include "support/StandInSdk.h"
#include "support/WholeGameTest.h"

namespace {

class SdkPanelsTest : public Testing::WholeGameTest {
protected:
    void SetUp() override {
        Start();
        WaitForPanels();
    }

    void WaitForPanels() {
        WaitUntil([] { return GameManager::Instance().HasKey<UIPopup>(); });
    }
};

TEST_F(SdkPanelsTest, TheToastSaysThatNoVideoIsReadyAndLeavesAgain) {
    Testing::StandInSdk::Install(Testing::StandInSdk::Video::IsNotReady);
    // The second round shows that a toast that has left can appear again.
    for (int round = 0; round < 2; ++round) {
        ZovSDKManager::Instance().ShowReward({});
        Wait(0.5);
        EXPECT_TRUE(Sees("no video"));
        Shot("sdk_toast");
        Wait(3);
        EXPECT_FALSE(Sees("no video"));
    }
}

TEST_F(SdkPanelsTest, TheDialogAnswersOnceForEachButtonAlsoAfterARestart) {
    // The dialog is opened only after the restarted game has run a few frames.
    RestartGame();
    RunFrames(3);
    std::vector<bool> answers;
    // Agree and confirm answer true, cancel answers false. Answers are appended, so a button that
    // answered twice would lengthen the list.
    for (const char* button : {"ZovCustomDialog.onAgree", "ZovCustomDialog.onCancel", "ZovCustomDialog.onConfirm"}) {
        ZovSDKManager::ShowZovCutomDialog(ZovSDK::ZovCustomDialog::ZovCutomDialogData{},
                                          [&](bool answer) { answers.push_back(answer); });
        Wait(0.5);
        Shot("sdk_dialog");
        Tap(button);
        EXPECT_FALSE(CanTap(button));
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false, true));
}

} // namespace
