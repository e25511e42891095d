/*
 * Runs the choice menu: it fills pooled buttons from the rows of a choice, slides them in, and
 * keeps a clock and a hint beside them. A tapped button moves the story on by itself, while this
 * class steps in when the time runs out. The lobby's spin-off questions share the buttons and
 * layout, but use neither clock nor hint.
 */
#include "story/choice/UIDistractor.h"

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "player/DataManager.h"
#include "player/NetworkManager.h"
#include "story/StoryManager.h"
#include "story/choice/UIDistractorSlot.h"
#include "story/choice/UIUpperBodyPopup.h"

#include <algorithm>

namespace {

constexpr int kLastEpisodeWithFreeHints = 2;
constexpr int kTextNoHint = 600075;

// The popup shows the character of the current line, or gets code 0 when there is no such line.
void OfferHints() {
    auto* popup = GameManager::Instance().GetObject<UIUpperBodyPopup>();
    if (!popup)
        return;
    const StoryManager& story = StoryManager::Instance();
    const EPISODE_DATA* line = story.GetEpisodeData(story.GetCurrentScriptIndex());
    popup->UpdateUI(kTextNoHint, line ? line->CHA_CODE : 0);
    popup->UpdateObtainItem(Constants::kITEM_HINT);
    popup->Show();
}

} // namespace

void UIDistractor::Initialization() {
    Y8Layer::Initialization();
    Hide();
}

void UIDistractor::DisposeObject() {
    GameManager::DisposeObjectList(m_ListSlot);
    Y8Layer::DisposeObject();
}

void UIDistractor::Hide() {
    GameManager::DisposeObjectList(m_ListSlot);
    Y8Layer::Hide();
}

// Gives null when the pool yields no button, so callers must check; only real buttons enter the
// list.
UIDistractorSlot* UIDistractor::AddSlot() {
    PoolManager::Instance().Create<UIDistractorSlot>();
    auto* slot = PoolManager::Instance().Pop<UIDistractorSlot>(&Object());
    if (slot)
        m_ListSlot.emplace_back(slot);
    return slot;
}

// Rebuilds the menu from scratch. One row with a time is enough to start the clock: times of 0, 10
// and 0 give ten seconds for the whole menu.
void UIDistractor::UpdateUI(const std::vector<SELECT_DATA>& rows) {
    GameManager::DisposeObjectList(m_ListSlot);
    m_fTime = 0;
    for (const SELECT_DATA& row : rows) {
        if (UIDistractorSlot* slot = AddSlot())
            slot->UpdateUI(row, Guarded([this](const SELECT_DATA& picked) { CheckWrongChoice(picked); }));
        if (row.TIME > 0)
            m_fTime = static_cast<float>(row.TIME);
    }
    m_fRemainTimeAttackSec = m_fTime;
    m_RootOfTimeAttack->SetActive(m_fTime > 0);
    m_SpriteGuage->SetFillAmount(1);

    // A priced option that leads to a line takes the hint away. The item's row, with index 0, does
    // not count even if it has a price.
    m_RootOfHint->SetActive(
        std::ranges::none_of(rows, [](const SELECT_DATA& row) { return row.INDEX != 0 && row.PRICE > 0; }));
    m_RootOfTip->SetActive(true);
    m_fRemainActiveTimeOfHint = kHINT_ACTIVE_TIME;

    Show();
    Sort();
}

// Call once per button and then UpdateSpinOffUI. Earlier buttons are not cleared here, so the menu
// must have been hidden before.
void UIDistractor::AddSpinOffSelectUI(int textCode, LobbyNotify notify, int costItemCode, int costCount) {
    if (UIDistractorSlot* slot = AddSlot())
        slot->UpdateSpinOffUI(textCode, notify, costItemCode, costCount);
}

void UIDistractor::UpdateSpinOffUI() {
    m_RootOfTimeAttack->SetActive(false);
    m_RootOfHint->SetActive(false);
    Show();
    Sort();
}

// Centres the column on kSTART_Y until its foot would sink below kLOWEST_Y. With the default
// values, three buttons stand at -200, -300 and -400; eight start at 100 rather than 50, so that
// the last rests at -600. Each button sets off a little after the one above it.
void UIDistractor::Sort() const {
    const float height = kSPACE * (static_cast<float>(m_ListSlot.size()) - 1);
    const float top = std::max(kSTART_Y + height / 2, kLOWEST_Y + height);
    float place = 0;
    for (const Handle<UIDistractorSlot>& slot : m_ListSlot) {
        slot->SlideIn(top - kSPACE * place, kTWEEN_ANI_DURATION, kTWEEN_ANI_INTERVAL * place);
        ++place;
    }
}

// Under a clock, the row that carries the time is the right answer, and rows with time 0 are
// wrong.
void UIDistractor::CheckWrongChoice(const SELECT_DATA& picked) const {
    if (m_fTime > 0 && picked.TIME == 0)
        StoryManager::Instance().Notify(StoryManager::kNOTIFY::WrongChoice);
}

void UIDistractor::Update() {
    UpdateHintTip();
    UpdateTimeAttack();
}

void UIDistractor::UpdateHintTip() {
    if (!m_RootOfTip->IsActiveSelf())
        return;
    m_fRemainActiveTimeOfHint -= Time::Delta();
    m_RootOfTip->SetActive(m_fRemainActiveTimeOfHint > 0);
}

void UIDistractor::UpdateTimeAttack() {
    // Whatever opens over the menu stops the clock.
    if (!m_RootOfTimeAttack->IsActiveSelf() || !GameManager::Instance().IsTop<UIDistractor>())
        return;
    m_fRemainTimeAttackSec -= Time::Delta();
    m_SpriteGuage->SetFillAmount(Fraction(m_fRemainTimeAttackSec, m_fTime));
    if (m_fRemainTimeAttackSec > 0)
        return;

    // Running out of time counts as taking the first option whose time is 0, which is a wrong one.
    // If there is none, the menu stays open for the player.
    const auto tooLate = std::ranges::find(m_ListSlot, 0, [](const auto& slot) { return slot->GetData().TIME; });
    if (tooLate == m_ListSlot.end())
        return;
    // Read before hiding, because Hide gives the buttons back to the pool and their rows are
    // cleared.
    const int line = (*tooLate)->GetData().INDEX;
    Hide();
    StoryManager::Instance().Notify(StoryManager::kNOTIFY::WrongChoice);
    // The item's row has no line of its own. Taking it leaves the episode, which must not count as finishing it.
    if (line == 0)
        StoryManager::Instance().Notify(StoryManager::kNOTIFY::GiveUp);
    else
        StoryManager::Instance().MoveToNext(line);
}

// Early in the main story a hint costs nothing and needs no server call; a DLC never has free
// ones. Otherwise one hint item is spent, and the hint appears only after the server has answered.
// With none left, the player is offered more.
void UIDistractor::OnBtnHint() {
    PlaySound(kSOUND_EFFECT::Hint);
    const DataManager& data = DataManager::Instance();
    const kEPISODE_TYPE type = StoryManager::Instance().GetPreparedEpisodeType();
    const bool isDlc = type == kEPISODE_TYPE::DLC;
    if (!isDlc && data.GetNextEpisodeIndex() <= kLastEpisodeWithFreeHints) {
        Log::Info("[Hint] 免费提示（前两章）: nextEpisode={}", data.GetNextEpisodeIndex());
        ResUseHint();
        return;
    }

    Log::Info("[Hint] 使用提示 isDlc={} count={} episodeType={}", isDlc ? "True" : "False", data.Hint(),
              EnumName(type));
    if (data.Hint() > 0)
        NetworkManager::Instance().ReqUseItem(Constants::kITEM_HINT, 1, Guarded([this] { ResUseHint(); }));
    else
        OfferHints();
}

// Marks the option with the highest affection, the upper one on a tie. Removing the hint button
// keeps a second hint from being spent on the same menu.
void UIDistractor::ResUseHint() const {
    const auto best =
        std::ranges::max_element(m_ListSlot, {}, [](const auto& slot) { return slot->GetAffectionValue(); });
    if (best != m_ListSlot.end())
        (*best)->UpdateUIForHint();
    m_RootOfHint->SetActive(false);
}
