/*
 * Tests the consent popup shown over the title: which ages may allow personal ads, how the age
 * list behaves, and that an answer is remembered. AskForConsent starts the question and passes a
 * callback that saves the consent and counts itself. The tests read that count together with the
 * stored settings.
 */
#include "SettingsTest.h"
#include "services/privacy/PrivacyManager.h"

namespace {

class PrivacyTest : public SettingsTest {
protected:
    // The callback also runs when no question is needed, so m_Answers counts finished checks and
    // not popups.
    void AskForConsent() {
        ReachTitle();
        PrivacyManager::Instance().CheckPrivacyPopup([this] {
            PrivacyManager::Instance().SavePrivacyConsentData();
            ++m_Answers;
        });
    }

    int m_Answers = 0;
};

// The age is the text on its slot and isTicked is what the player does. The last two are the
// values expected in the store.
struct Consent {
    const char* age;
    bool isTicked;
    bool isPersonalAd;
    bool isRestricted;
};

class ConsentTest : public PrivacyTest, public testing::WithParamInterface<Consent> {};

TEST_P(ConsentTest, CountsFromSixteen) {
    AskForConsent();
    Tap("UIPrivacyPopup.OnTouchAge");
    // The wanted ages may lie outside the visible part of the list, so it is dragged once, and
    // again if the slot can't be tapped yet. The waits let it come to rest.
    Drag({360, 520}, {360, 880});
    Wait(2);
    if (!CanTap("UIAgeSlot.OnTouchSlot", GetParam().age))
        Drag({360, 520}, {360, 880});
    Wait(2);
    Tap("UIAgeSlot.OnTouchSlot", GetParam().age);
    if (GetParam().isTicked)
        Tap("UIPrivacyPopup.OnTouchPersonalAd");
    Tap("UIPrivacyPopup.OnTouchContinue");

    EXPECT_EQ(m_Answers, 1);
    EXPECT_TRUE(SavedSettings().IS_CHECK_POLICY);
    EXPECT_EQ(SavedSettings().IS_PERSONAL_AD, GetParam().isPersonalAd);
    EXPECT_EQ(SavedSettings().IS_AGE_RESTRICTED_USER, GetParam().isRestricted);
}

// At 15 the tick is overruled and the user is restricted. At 16 the tick decides, and the user is
// unrestricted either way.
INSTANTIATE_TEST_SUITE_P(Ages, ConsentTest,
                         testing::Values(Consent{"15", true, false, true}, Consent{"16", true, true, false},
                                         Consent{"16", false, false, false}));

TEST_F(PrivacyTest, ItWaitsForAnAgeAndTheListReopensAtTheChosenOne) {
    AskForConsent();
    Tap("UIPrivacyPopup.OnTouchContinue");
    EXPECT_TRUE(Sees("choose your age"));
    Tap("UIPrivacyPopup.OnTouchAge");
    Back();
    EXPECT_FALSE(IsShown("UIAgePopup"));
    Back(); // It falls through to the title, which asks whether to quit.
    Tap("UIPopup.OnBtnCancel");
    EXPECT_TRUE(IsShown("UIPrivacyPopup"));
    EXPECT_EQ(m_Answers, 0);

    Tap("UIPrivacyPopup.OnTouchAge");
    Tap("UIAgeSlot.OnTouchSlot", "24");
    Tap("UIPrivacyPopup.OnTouchAge");
    // With 24 chosen, 24 and 28 are in reach but 22 is not, so the list opens at the choice and
    // not at its beginning.
    EXPECT_TRUE(CanTap("UIAgeSlot.OnTouchSlot", "24"));
    EXPECT_TRUE(CanTap("UIAgeSlot.OnTouchSlot", "28"));
    EXPECT_FALSE(CanTap("UIAgeSlot.OnTouchSlot", "22"));

    Tap("UIAgeSlot.OnTouchSlot", "28");
    Tap("UIPrivacyPopup.OnTouchContinue");
    EXPECT_EQ(m_Answers, 1);
    // Once answered, it is not asked again, even after a restart.
    Restart();
    // The count belongs to the test and survives the restart, so it goes from 1 to 2 without a
    // tap.
    AskForConsent();
    EXPECT_EQ(m_Answers, 2) << "at once";
    EXPECT_FALSE(IsShown("UIPrivacyPopup"));
}

} // namespace
