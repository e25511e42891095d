/*
 * Shows one character's page at a time, or the puzzle in its place, and replays episodes.
 * m_CharCode decides the page: the pictures, their share marks and the taps on them all build a
 * DiaryPicture from it, so it must be set before they are updated. A finished picture opens in a
 * viewer and an unfinished one gives a hint. The puzzle clears the character and the tabs, and
 * choosing a tab brings a page back.
 */
#include "collection/diary/UIDiary.h"

#include "collection/diary/UIDiaryIllust.h"
#include "player/DataManager.h"
#include "story/StoryManager.h"

namespace {

constexpr std::string_view kAtlas = "Diary";
constexpr int kTextPageTitle = 80000;

/// A profile has four texts: 81011 to 81014 for the first character, and so on.
std::string ProfileText(int character, int line) {
    return BundleText(81000 + character * 10 + line);
}

} // namespace

void UIDiary::Initialization() {
    Y8Layer::Initialization();
    EscapeEvent = true;
    // The page is drawn before its tab is switched on. m_CharCode is then already 1, so a tab
    // event for the first character draws nothing twice.
    UpdateUI(1);
    if (!m_ToggleTab.empty())
        m_ToggleTab.front()->SetOn(true);
    const GAME_DATA& record = DataManager::Instance().GetGameData();
    // Either a completed true ending or a TRUE_ENDING of at least 2 shows the button; a value of 1
    // alone does not.
    m_RootOfTrueEnding->SetActive(record.COMPLETE_TRUE_ENDING != 0 || record.TRUE_ENDING >= 2);
}

void UIDiary::Notify(const Notification& notification) {
    switch (notification.As<kNOTIFY>()) {
    case kNOTIFY::RefreshAlarm: UpdateSharedAlarms(); break;
    case kNOTIFY::DisableCharTab: DisableCharTab(); break;
    }
}

void UIDiary::OnEscapeEvent() {
    PlayCancelSound();
    GameManager::Instance().Pop<UIDiary>();
}

void UIDiary::UpdateUI(int index) {
    // Choosing the current page again changes nothing. The puzzle sets m_CharCode to kNONE, so the
    // character shown before it gets past this test and its page returns.
    if (index == m_CharCode)
        return;
    m_CharCode = index;
    m_RootOfInfo->SetActive(true);
    m_DiaryPuzzle->Hide();

    ShowSprite(*m_SpriteOfProfilePhoto, "Portraits", Format("DIARY_PROFILE_{0}", index));
    m_LabelOfTitle->SetText(BundleText(kTextPageTitle, BundleText(index)));
    m_LabelOfName->SetText(ProfileText(index, 1));
    m_LabelOfAge->SetText(ProfileText(index, 2));
    m_LabelOfHeight->SetText(ProfileText(index, 3));
    m_LabelOfIntroduce->SetText(ProfileText(index, 4));

    UpdateIllust(*m_SpriteOfPatrol, kEPISODE_TYPE::Patrol);
    UpdateIllust(*m_SpriteOfNightWatch, kEPISODE_TYPE::NightWatch);
    UpdateIllust(*m_SpriteOfEnding, kEPISODE_TYPE::Ending);
    UpdateSharedAlarms();
}

// The diary closes first and stays closed even when the episode cannot start. The replay flag is
// set after the type is prepared and before the episode starts.
bool UIDiary::Replay(kEPISODE_TYPE type) {
    GameManager::Instance().Pop<UIDiary>();
    StoryManager& story = StoryManager::Instance();
    story.PrepareEpisode(type);
    story.SetIsReplay(true);
    if (!story.StartEpisode())
        return false;
    // The diary is opened from the map, whose prompt would otherwise lie over the stage.
    GameManager::Instance().Pop<UIMonologue>();
    return true;
}

void UIDiary::OnToggleTab(const std::string& name) {
    PlayConfirmSound();
    // The last digit of the code is the character, so a tab named 103 opens page 3. A name that is
    // not a number is ignored.
    if (const std::optional<int> charCode = ParseInt(name))
        UpdateUI(*charCode % 10);
}

void UIDiary::OnChangedToggle(Handle<Sprite> sprite, Handle<Toggle> toggle) {
    sprite->Object().SetActive(!toggle->IsOn());
}

void UIDiary::OnTouchTrueEnding() {
    PlayCancelSound();
    Replay(kEPISODE_TYPE::TrueEnding);
}

void UIDiary::OnTouchPuzzle() {
    PlayConfirmSound();
    // This must precede any return to a tab: with the old character still stored, UpdateUI would
    // stop early and leave the puzzle on screen.
    DisableCharTab();
    m_RootOfInfo->SetActive(false);
    m_DiaryPuzzle->UpdateUI();
    m_DiaryPuzzle->Show();
}

void UIDiary::UpdateIllust(Sprite& sprite, kEPISODE_TYPE type) const {
    ShowSprite(sprite, kAtlas, DiaryPicture{m_CharCode, type}.ButtonSprite());
}

void UIDiary::UpdateSharedAlarms() const {
    UpdateSharedAlarm(kEPISODE_TYPE::Patrol, *m_SpriteOfNewPatrol);
    UpdateSharedAlarm(kEPISODE_TYPE::NightWatch, *m_SpriteOfNewNightWatch);
    UpdateSharedAlarm(kEPISODE_TYPE::Ending, *m_SpriteOfNewEnding);
}

void UIDiary::UpdateSharedAlarm(kEPISODE_TYPE type, const Sprite& sprite) const {
    // The mark needs both an open picture and a share reward not yet taken, so a closed picture
    // never carries it.
    sprite.Object().SetActive(!IsLockIllust(type) && DiaryPicture{m_CharCode, type}.OffersShareReward());
}

void UIDiary::DisableCharTab() {
    // The character is cleared before the tabs are switched off, so whatever a tab's change sets
    // off already finds no page selected.
    m_CharCode = Constants::kNONE;
    for (const auto& tab : m_ToggleTab)
        tab->SetOn(false);
}

bool UIDiary::IsLockIllust(kEPISODE_TYPE type) const {
    return !DiaryPicture{m_CharCode, type}.IsOpen();
}

void UIDiary::OnTouchIllust(kEPISODE_TYPE type) {
    PlayConfirmSound();
    if (IsLockIllust(type))
        ShowToast(DiaryPicture{m_CharCode, type}.Hint());
    else
        ShowIllust(type);
}

void UIDiary::ShowIllust(kEPISODE_TYPE type) {
    // Character and type are copied into the callback, so turning the page during the fade cannot
    // change which picture opens. If the viewer cannot be pushed, nothing more happens.
    FadeThen(Guarded([character = m_CharCode, type] {
        if (auto* viewer = GameManager::Instance().PushAndGet<UIDiaryIllust>())
            viewer->UpdateUI(character, type);
    }));
}
