/*
 * One button of the choice menu, serving either a story option or a spin-off question, depending
 * on which update filled it last. A tap on a story option first settles whether it is free, owned,
 * bought or paid for with a video. Then the affection is added, its effect plays, the menu closes
 * and the story jumps to the option's line. The buttons are pooled, so each update must set every
 * part that the other kind of use may have changed.
 */
#include "story/choice/UIDistractorSlot.h"

#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "rewards/UIPreferenceDegreeEffect.h"
#include "services/ads/RewardedVideo.h"
#include "story/StoryManager.h"
#include "story/choice/ChoiceAchievements.h"

namespace {

// Chosen by the affection gained: 20, 15 and 0 have their own sounds, and other values share the
// plain one.
kSOUND_EFFECT SoundOfAnswer(int affection) {
    switch (affection) {
    case kPaidAnswerValue: return kSOUND_EFFECT::PurchaseRuby;
    case kBestAnswerValue: return kSOUND_EFFECT::ChoiceSuccess;
    case 0: return kSOUND_EFFECT::ChoiceFail;
    default: return kSOUND_EFFECT::ChoiceConfirm;
    }
}

} // namespace

// Row and callbacks are dropped before the button returns to the pool, so that its next use cannot
// trigger the old ones.
void UIDistractorSlot::DisposeObject() {
    m_SelectData = {};
    m_Action = nullptr;
    m_SelectCallback = nullptr;
    PoolManager::Instance().Push(*this);
}

void UIDistractorSlot::UpdateUI(const SELECT_DATA& row, SelectCallback onSelect) {
    m_SelectData = row;
    m_SelectCallback = std::move(onSelect);
    m_Action = Guarded([this] { OnBtnSelect(); });
    m_RootOfHint->SetActive(false);
    ShowOption();
}

// An owned option keeps its charge mark but shows no price. The video mark appears only on options
// without a price, as a price takes precedence.
void UIDistractorSlot::ShowOption() const {
    const bool hasPrice = m_SelectData.PRICE > 0;
    m_RootOfCharge->SetActive(hasPrice);
    ShowPrice(hasPrice && !IsOwned() ? Constants::kITEM_RUBY : 0, m_SelectData.PRICE);
    m_RootOfAd->SetActive(m_SelectData.ADVERTISEMENT && !hasPrice);
    m_LabelOfText->SetText(
        DataManager::Instance().ReplaceUserNick(StoryManager::Instance().GetScript(m_SelectData.INDEX_BUTTON)));
}

void UIDistractorSlot::UpdateSpinOffUI(int textCode, LobbyNotify notify, int costItemCode, int costCount) {
    m_EnumOfSpinOff = notify;
    m_Action = Guarded([this] { OnBtnSpinOff(); });
    m_RootOfHint->SetActive(false);
    m_RootOfCharge->SetActive(false);
    m_RootOfAd->SetActive(false);
    ShowPrice(costItemCode, costCount);
    m_LabelOfText->SetText(BundleText(textCode));
}

// Item code 0 hides icon and number alike. Any other code that is not the ticket gets the ruby
// icon.
void UIDistractorSlot::ShowPrice(int itemCode, int count) const {
    const bool isTicket = itemCode == Constants::kITEM_TICKET;
    m_RootOfTicket->SetActive(isTicket);
    m_RootOfRuby->SetActive(itemCode != 0 && !isTicket);
    m_LabelOfPrice->Object().SetActive(itemCode != 0);
    m_LabelOfPrice->SetText(Format("{0:N0}", count));
}

void UIDistractorSlot::SlideIn(float y, float seconds, float delay) {
    const Vec2 outside{GameManager::Instance().GameScreenSize().x, y};
    // Moved beyond the right edge before it is shown; otherwise a pooled button would be seen at
    // its old place during the delay.
    Object().SetPosition(outside);
    Show();
    m_Slide->SetDuration(seconds);
    m_Slide->SetDelay(delay);
    m_Slide->Play(outside, {0, y});
}

bool UIDistractorSlot::IsOwned() const {
    return DataManager::Instance().HasItem(m_SelectData.SELECT_CODE, 1);
}

void UIDistractorSlot::OnBtnSpinOff() const {
    PlaySound(kSOUND_EFFECT::ChoiceSuccess);
    GameManager::Instance().Notify<UILobby>(m_EnumOfSpinOff);
}

void UIDistractorSlot::OnBtnSelect() {
    // The item's row has no line to jump to, so taking it gives up the episode.
    if (m_SelectData.INDEX == 0) {
        PlaySound(kSOUND_EFFECT::Caution);
        StoryManager::Instance().Notify(StoryManager::kNOTIFY::GiveUp);
        return;
    }
    // Not yet paid for: the purchase or the video is under way, and its answer carries on from
    // here.
    if (!IsValied()) {
        PlaySound(kSOUND_EFFECT::ChoiceSuccess);
        return;
    }
    PlaySound(SoundOfAnswer(m_SelectData.VALUE));
    CountAnswerStreak(m_SelectData);
    // The menu must hear of the pick before the move, since closing the menu clears this callback
    // and the row.
    Invoke(m_SelectCallback, m_SelectData);
    MoveToNext();
}

// True when the option can be taken right now. Otherwise it starts the payment itself and returns
// false, so it is more than a query. With too few rubies nothing is requested.
bool UIDistractorSlot::IsValied() {
    if ((m_SelectData.PRICE <= 0 && !m_SelectData.ADVERTISEMENT) || IsOwned())
        return true;
    // A copy, because the purchase may close the menu before it is done with the row.
    const SELECT_DATA row = m_SelectData;
    if (row.PRICE <= 0)
        AskForVideo();
    else if (DataManager::Instance().HasRuby(row.PRICE, true))
        NetworkManager::Instance().ReqBuyDistractor(row, Guarded([this] { ResBuyDistractor(); }));
    return false;
}

void UIDistractorSlot::AskForVideo() {
    WatchRewardedVideo(Guarded([this] {
        NetworkManager::Instance().ReqAdCompleteRvCount();
        MoveToNext();
    }));
}

// An option with a target is only redrawn as owned, and the player must tap it again to take it.
// One without a target moves on at once.
void UIDistractorSlot::ResBuyDistractor() {
    PlaySound(kSOUND_EFFECT::PurchaseRuby);
    GameManager::Instance().Notify<UIAsset>(AssetNotify::UpdateRuby);
    ReportBoughtOption(m_SelectData);
    if (m_SelectData.TARGET != 0)
        ShowOption();
    else
        MoveToNext();
}

void UIDistractorSlot::MoveToNext() {
    GameManager& screens = GameManager::Instance();
    // A video may answer after another option has been taken.
    if (screens.HasKey<UIPreferenceDegreeEffect>())
        return;

    StoryManager& story = StoryManager::Instance();
    // Added before the effect is opened, so that the total handed to the effect already includes
    // this answer.
    story.AddPreferenceDegree(m_SelectData.TARGET, m_SelectData.VALUE);
    // Without a gain, or when the effect cannot be opened, the story moves on immediately.
    auto* effect = m_SelectData.VALUE != 0 ? screens.PushAndGet<UIPreferenceDegreeEffect>() : nullptr;
    if (effect)
        effect->UpdateUI(m_SelectData.TARGET, m_SelectData.VALUE, Guarded([this] { EndEffect(); }),
                         story.GetPreferenceDegree(m_SelectData.TARGET));
    else
        EndEffect();
}

void UIDistractorSlot::EndEffect() const {
    // The menu goes first, and this button with it: the line may open the next choice.
    const int line = m_SelectData.INDEX;
    // Hiding the menu disposes of this button and clears its row, so from here on only the copied
    // line number may be used.
    GameManager::Instance().Hide<UIDistractor>();
    StoryManager::Instance().MoveToNext(line);
}
